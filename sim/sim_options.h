// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Shot {
    uint64_t frame;
    std::string path;
};

// Before frame F the window loses the focus for MS virtual milliseconds.
struct FocusLoss {
    uint64_t frame;
    uint64_t milliseconds;
};

// In frame F the player types TEXT through the system's text input.
struct TypedText {
    uint64_t frame;
    std::string text;
};

struct SimOptions {
    uint64_t frames = 0;
    bool framesGiven = false;  // --frames was given, 0 included
    uint32_t seed = 1;
    // Virtual milliseconds per frame as a fraction, so the default 1000/60 is exact.
    uint64_t frameMsNumerator = 1000;
    uint64_t frameMsDenominator = 60;
    // Or frames of these whole milliseconds in turn, as a real window's frames vary.
    std::vector<uint32_t> framePattern;
    // A replay to play and check instead of a run of frames and keys.
    std::string replayFile;
    std::string dir;
    std::string keysFile;
    bool interactive = false;
    std::string traceFile;
    std::vector<Shot> shots;
    std::vector<FocusLoss> focusLosses;
    std::vector<TypedText> typed;
    bool help = false;     // --help: the usage, and nothing run
    bool version = false;  // --version: the version, and nothing run
};

// What --help prints: the usage line and each option.
const char* SimHelp();

// A whole number of decimal digits only, at most limit.
bool ParseWholeNumber(const std::string& text, uint64_t limit, uint64_t& value);

// False with a one-line message for anything it cannot take.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);
