// A whole run of the game on the headless machine, frame by frame, in a folder of its own where
// HIGHSCORE.DAT is read and written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "play/play_loop.h"
#include "screens/high_score_file.h"
#include "screens/main_menu.h"
#include "video/display.h"

// A fresh empty folder that is the current directory while the object lives.
class ScratchFolder {
   public:
    ScratchFolder() {
        char pattern[] = "/tmp/poo-screens-XXXXXX";
        path_ = mkdtemp(pattern);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

   private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// Whether the last picture shown holds the sprite's opaque pixels at (x, y).
inline bool Shows(const Surface* sprite, int32_t x, int32_t y) {
    const uint16_t* picture = HeadlessFrame();
    bool opaque = false;
    for (int32_t row = 0; row < sprite->height; ++row) {
        for (int32_t column = 0; column < sprite->width; ++column) {
            uint16_t pixel = sprite->pixels[row * sprite->width + column];
            if (pixel == 0) {
                continue;
            }
            opaque = true;
            if (picture[(y + row) * 320 + x + column] != pixel) {
                return false;
            }
        }
    }
    return opaque;
}

class ScreenRun : public ::testing::Test {
   protected:
    void SetUp() override {
        HeadlessReset();
        HeadlessSetProgramFolder(std::string(POO_BINARY_DIR) + "/");
        ResetMenu();
        ResetPlay();
        g_highScoresLoaded = false;
    }

    void TearDown() override {
        if (started_) {
            FinishProgram();
        }
    }

    void Start() {
        ASSERT_TRUE(StartProgram());
        started_ = true;
    }

    // One pass of the main loop with exactly these keys held; false once the loop has ended.
    bool Pass(std::initializer_list<uint8_t> keys = {}) {
        HeadlessReleaseAllKeys();
        for (uint8_t key : keys) {
            HeadlessSetKey(key, true);
        }
        HeadlessSetTime(static_cast<uint32_t>(frame_ * 1000 / 60));
        ++frame_;
        bool running = RunMessageLoopPass();
        sounds_ = HeadlessTakeVoicesStarted();
        return running;
    }

    // The loading frame and the menu's intro, up to the curtain's stop above the screen.
    void SkipIntro() {
        Start();
        Pass();
        while (g_curtainOffset > -320) {
            Pass();
        }
    }

    // From the menu: walk down to the entry with single presses, then press Enter.
    void Choose(MenuItem item) {
        Pass();
        for (int i = 0; i < item; ++i) {
            Pass({DIK_DOWN});
            Pass();
        }
        Pass({DIK_RETURN});
    }

    // The player closes the window; the loop ends within a few passes and the run shuts down.
    void CloseWindowAndFinish() {
        HeadlessPostClose();
        int passes = 0;
        while (Pass() && passes < 10) {
            ++passes;
        }
        EXPECT_LT(passes, 10);
        FinishProgram();
        started_ = false;
    }

    bool Played(int sound) const {
        for (int started : sounds_) {
            if (started == sound) {
                return true;
            }
        }
        return false;
    }

    ScratchFolder folder_;
    int64_t frame_ = 0;
    bool started_ = false;
    std::vector<int> sounds_;
};
