// A kept game: everything the game needs to play it again exactly, and the few lines a person
// reads first. The text is the same on every platform; HACKING.md describes it line by line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

constexpr int kReplayFormat = 1;
// Far beyond any game: ten hours of frames, and the file and lines that could hold them.
constexpr size_t kMostReplayFrames = 60 * 60 * 60 * 10;
constexpr size_t kMostReplayBytes = 16 << 20;
constexpr size_t kMostReplayLine = 4096;

// The keys held for a number of frames in a row.
struct KeyRun {
    uint32_t frames = 0;
    std::vector<uint8_t> codes;
    bool operator==(const KeyRun&) const = default;
};

// Text typed through the system's text input in one frame ('\b' for Backspace).
struct TypedInFrame {
    uint32_t frame = 0;
    std::u32string text;
    bool operator==(const TypedInFrame&) const = default;
};

// The shared state a game starts from, besides what every game start sets.
struct ReplayStart {
    uint32_t randomState = 1;
    int32_t stepAccumulator = 0;
    int32_t secondElapsed = 0;
    uint8_t keyLatch = 0;
    bool operator==(const ReplayStart&) const = default;
};

struct Replay {
    std::string game;  // the version of the game that played it
    std::string date;
    std::string name;   // the name entered; empty when none was
    int32_t score = 0;  // what the game reached
    int32_t entry = 0;  // its place in the table, 1 to 10, when it entered it; else 0
    ReplayStart start;
    // The keys of play in force (the player's own from poo.cfg, or the game's).
    std::array<std::vector<uint8_t>, kPlayActionCount> controls{};
    std::vector<uint32_t> frameDeltas;  // each frame's time step, g_frameDelta
    std::vector<KeyRun> keys;           // as many frames in all as frameDeltas
    std::vector<TypedInFrame> typed;    // in order of frame
    bool operator==(const Replay&) const = default;
};

std::string FormatReplay(const Replay& replay);
// False, with one line in 'error' naming what is wrong (and where), for anything but a whole
// replay of this format; the version of the game is the caller's to judge.
bool ParseReplay(std::string_view text, Replay& replay, std::string& error);

// The keys held in each frame, unrolled from the runs.
std::vector<std::vector<uint8_t>> KeysByFrame(const Replay& replay);
