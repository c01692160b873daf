#include "tests/support/game_run.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

void GameRun::SetUp() {
    HeadlessReset();
    HeadlessSetProgramFolder(ProgramFolder());
    ResetMenu();
    ResetPlay();
    g_highScoresLoaded = false;
}

void GameRun::TearDown() {
    if (started) {
        Finish();
    }
    HeadlessSetProgramFolder(std::string(POO_BINARY_DIR) + "/");
}

std::string GameRun::ProgramFolder() {
    return std::string(POO_BINARY_DIR) + "/";
}

void GameRun::Start() {
    ASSERT_TRUE(StartProgram());
    started = true;
}

int GameRun::Finish() {
    started = false;
    return FinishProgram();
}

void GameRun::AdvanceTime() {
    // The millisecond clock wraps round after 49 days, as the machine's does.
    const double start = std::floor(static_cast<double>(frame) * frameMilliseconds);
    HeadlessSetTime(static_cast<uint32_t>(static_cast<uint64_t>(start)));
    ++frame;
}

bool GameRun::RunPass(const std::vector<uint8_t>& keys) {
    HeadlessReleaseAllKeys();
    for (uint8_t key : keys) {
        HeadlessSetKey(key, true);
    }
    const bool running = RunMessageLoopPass();
    sounds = HeadlessTakeVoicesStarted();
    return running;
}

bool GameRun::Pass(const std::vector<uint8_t>& keys) {
    AdvanceTime();
    return RunPass(keys);
}

void GameRun::Passes(int count, const std::vector<uint8_t>& keys) {
    for (int i = 0; i < count; ++i) {
        Pass(keys);
    }
}

bool GameRun::Played(int sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

void GameRun::SkipIntro() {
    Start();
    Pass();
    while (g_curtainOffset > -320) {
        Pass();
    }
}

void GameRun::Choose(MenuItem item) {
    Pass();
    for (int i = 0; i < item; ++i) {
        Pass({DIK_DOWN});
        Pass();
    }
    Pass({DIK_RETURN});
}

void GameRun::CloseWindowAndFinish() {
    HeadlessPostClose();
    int passes = 0;
    while (Pass() && passes < 10) {
        ++passes;
    }
    EXPECT_LT(passes, 10);
    Finish();
}

std::vector<uint16_t> GameRun::Screen() const {
    const uint16_t* pixels = HeadlessFrame();
    return std::vector<uint16_t>(pixels, pixels + kScreenWidth * kScreenHeight);
}

bool Shows(const Surface* sprite, int32_t x, int32_t y) {
    const uint16_t* picture = HeadlessFrame();
    bool opaque = false;
    for (int32_t row = 0; row < sprite->height; ++row) {
        for (int32_t column = 0; column < sprite->width; ++column) {
            const uint16_t pixel = sprite->pixels[row * sprite->width + column];
            if (pixel == 0) {
                continue;
            }
            opaque = true;
            if (picture[(y + row) * kScreenWidth + x + column] != pixel) {
                return false;
            }
        }
    }
    return opaque;
}
