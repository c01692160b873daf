// The game's command line: how the window starts, where the scores are kept, help and version.
#pragma once

#include <string>

struct CommandLine {
    bool help = false;
    bool version = false;
    bool fullScreen = true;
    bool screenChosen = false;  // --window or --fullscreen given, over the kept setting
    bool verbose = false;       // say how the picture is shown
    std::string dataFolder;     // empty: the player's data folder
    std::string replayFile;     // a replay to watch; empty: play
};

// False for an unknown option or a missing value, with one line naming it in 'error'.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

std::string UsageText();
std::string VersionText();

// Does what the command line asks and gives the exit code: 2 for a bad command line.
int RunCommandLine(int argc, const char* const* argv);
