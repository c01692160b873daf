#include "sim/game_runner.h"

#include <algorithm>
#include <stdexcept>

#include "app/settings_file.h"
#include "core/settings.h"
#include "platform/platform.h"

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

bool GameRunner::StartAsPoo(const std::string& programFolder, uint32_t seed) {
    Reset(programFolder);
    LoadSettings();
    HeadlessSetSeed(seed);
    try {
        Start();
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

int GameRunner::Finish() {
    started = false;
    return FinishProgram();
}

void GameRunner::SetFrameMilliseconds(uint64_t numerator, uint64_t denominator) {
    frameNumerator = numerator;
    frameDenominator = denominator;
}

void GameRunner::SetFramePattern(const std::vector<uint32_t>& lengths) {
    patternStarts.assign(1, 0);
    for (uint32_t length : lengths) {
        patternStarts.push_back(patternStarts.back() + length);
    }
}

uint64_t GameRunner::StartOf(uint64_t pass) const {
    if (patternStarts.size() > 1) {
        const uint64_t count = patternStarts.size() - 1;
        return pass / count * patternStarts.back() + patternStarts[pass % count] + awayMilliseconds;
    }
    return pass * frameNumerator / frameDenominator + awayMilliseconds;
}

void GameRunner::AdvanceTime() {
    passStart = StartOf(static_cast<uint64_t>(frame));
    // The millisecond clock wraps round after 49 days, as the machine's does.
    HeadlessSetTime(static_cast<uint32_t>(passStart));
    ++frame;
}

bool GameRunner::RunPass(const std::vector<uint8_t>& keys) {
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

bool GameRunner::Away(uint64_t milliseconds) {
    const uint64_t from = StartOf(static_cast<uint64_t>(frame));
    HeadlessSetWindowActive(false);
    HeadlessReleaseAllKeys();
    bool running = true;
    for (uint64_t pass = 0; running; ++pass) {
        const uint64_t passed = pass * frameNumerator / frameDenominator;
        if (passed >= milliseconds) {
            break;
        }
        HeadlessSetTime(static_cast<uint32_t>(from + passed));
        running = RunMessageLoopPass();
    }
    HeadlessTakeVoicesStarted();
    HeadlessSetWindowActive(true);
    awayMilliseconds += milliseconds;
    return running;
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
    Finish();
    if (passes == 10) {
        throw std::runtime_error("the loop ran on ten passes after the window was closed");
    }
}

std::vector<uint16_t> GameRunner::Screen() const {
    const uint16_t* pixels = HeadlessFrame();
    return std::vector<uint16_t>(pixels, pixels + kScreenWidth * kScreenHeight);
}
