/*
 * Drives the whole program without a window or a real clock. Reset puts the globals back, Start
 * opens the program, and a pass then sets the clock, sets the keys, runs the message loop once and
 * collects the sounds it started. The pass counter behind the clock belongs to the runner and is
 * not touched by Reset, so time carries on across resets.
 */
#include "tests/support/game_runner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/settings.h"
#include "platform/platform.h"

std::string BuildFolder() {
    return std::string(POO_BINARY_DIR) + "/";
}

// The body runs before folder_ is destroyed, so the program still shuts down inside its scratch
// folder.
GameRunner::~GameRunner() {
    if (started) {
        Finish();
    }
}

void GameRunner::Reset(const std::string& programFolder) {
    HeadlessReset();
    HeadlessSetProgramFolder(programFolder);
    // The settings a program starts with, before it reads poo.cfg, whatever an earlier run of
    // this process left in them.
    g_settings = Settings{};
    ResetMenu();
    ResetPlay();
    g_highScoresLoaded = false;
}

void GameRunner::Start() {
    if (!StartProgram()) {
        throw std::runtime_error("the program did not start");
    }
    started = true;
}

int GameRunner::Finish() {
    // Cleared first, so the destructor does not finish the same run again.
    started = false;
    return FinishProgram();
}

void GameRunner::StartAtTheTitle() {
    Reset(BuildFolder());
    Start();
    Pass();
}

void GameRunner::AdvanceTime() {
    // The millisecond clock wraps round after 49 days, as the machine's does.
    const double start = std::floor(static_cast<double>(frame) * frameMilliseconds);
    // The step through 64 bits makes the wrap well defined; a double too large for uint32_t may
    // not be converted to it directly.
    HeadlessSetTime(static_cast<uint32_t>(static_cast<uint64_t>(start)));
    ++frame;
}

bool GameRunner::RunPass(const std::vector<uint8_t>& keys) {
    // Keys of the pass before are let go first, so a key stays down only while it is listed again.
    HeadlessReleaseAllKeys();
    for (uint8_t key : keys) {
        HeadlessSetKey(key, true);
    }
    const bool running = RunMessageLoopPass();
    sounds = HeadlessTakeVoicesStarted();
    return running;
}

bool GameRunner::Pass(const std::vector<uint8_t>& keys) {
    AdvanceTime();
    return RunPass(keys);
}

void GameRunner::Passes(int count, const std::vector<uint8_t>& keys) {
    for (int i = 0; i < count; ++i) {
        Pass(keys);
    }
}

bool GameRunner::Played(int sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

void GameRunner::SkipIntro() {
    Start();
    Pass();
    while (g_curtainOffset > -320) {
        Pass();
    }
}

void GameRunner::Choose(MenuItem item) {
    Pass();
    for (int i = 0; i < item; ++i) {
        Pass({DIK_DOWN});
        // A pass without keys separates the presses, so two steps down are not one long hold. The
        // item's value is the number of steps.
        Pass();
    }
    Pass({DIK_RETURN});
}

void GameRunner::CloseWindowAndFinish() {
    HeadlessPostClose();
    int passes = 0;
    while (Pass() && passes < 10) {
        ++passes;
    }
    // Shut down before the throw, so a loop that would not end still leaves the program finished.
    Finish();
    if (passes == 10) {
        throw std::runtime_error("the loop ran on ten passes after the window was closed");
    }
}

std::vector<uint16_t> GameRunner::Screen() const {
    const uint16_t* pixels = HeadlessFrame();
    return std::vector<uint16_t>(pixels, pixels + kScreenWidth * kScreenHeight);
}

bool Shows(const Surface* sprite, int32_t x, int32_t y) {
    const uint16_t* picture = HeadlessFrame();
    bool opaque = false;
    for (int32_t row = 0; row < sprite->height; ++row) {
        for (int32_t column = 0; column < sprite->width; ++column) {
            const uint16_t pixel = sprite->pixels[row * sprite->width + column];
            // Zero marks a see-through pixel, so whatever the picture holds there is accepted.
            if (pixel == 0) {
                continue;
            }
            opaque = true;
            // Nothing is clipped here: the sprite must lie wholly inside the picture at (x, y).
            if (picture[(y + row) * kScreenWidth + x + column] != pixel) {
                return false;
            }
        }
    }
    // A sprite without a single opaque pixel counts as not shown.
    return opaque;
}
