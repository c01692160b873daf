// A whole game on the headless backend: started through the game's own start-up, driven frame by
// frame with virtual time and keys, shut down after each test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "app/frame_driver.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "play/game_over.h"
#include "play/play_loop.h"
#include "screens/game_start.h"
#include "screens/high_score_file.h"
#include "screens/main_menu.h"
#include "video/display.h"

class PlayTest : public testing::Test {
   protected:
    void SetUp() override {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() /
                  ("poo-play-" + std::to_string(getpid()) + "-" + test);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        HeadlessReset();
        HeadlessSetProgramFolder(ProgramFolder());
        ResetMenu();
        ResetPlay();
        InitializeGame();
        Frame();  // the loading screen
        ASSERT_EQ(g_gameMode, ModeMenu);
    }

    void TearDown() override {
        ShutdownGame();
        HeadlessSetProgramFolder(std::string(POO_BINARY_DIR) + "/");
        std::filesystem::current_path(previousFolder_);
        std::filesystem::remove_all(folder_);
    }

    // Where sound/ and music/ are found; a test may offer a folder without music.
    virtual std::string ProgramFolder() { return std::string(POO_BINARY_DIR) + "/"; }

   public:
    // The virtual clock at the start of the next frame.
    void AdvanceTime() {
        HeadlessSetTime(static_cast<uint32_t>(frame_ * 1000 / 60));
        ++frame_;
    }

    // One frame, its time already set, with exactly these keys held; returns the sounds it
    // started.
    std::vector<int> RunWithKeys(const std::vector<uint8_t>& keys) {
        HeadlessReleaseAllKeys();
        for (uint8_t key : keys) {
            HeadlessSetKey(key, true);
        }
        RunFrame();
        return HeadlessTakeVoicesStarted();
    }

    std::vector<int> Frame(const std::vector<uint8_t>& keys) {
        AdvanceTime();
        return RunWithKeys(keys);
    }

    std::vector<int> Frame(std::initializer_list<uint8_t> keys = {}) {
        return Frame(std::vector<uint8_t>(keys));
    }

    void Frames(int count, std::initializer_list<uint8_t> keys = {}) {
        for (int i = 0; i < count; ++i) {
            Frame(keys);
        }
    }

    // From the menu to the first frame of play, in the get-ready phase.
    void StartGame() {
        g_gameMode = ModeGameStart;
        Frame();
        ASSERT_EQ(g_gameMode, ModePlay);
        ASSERT_EQ(g_modeState, PhaseGetReady);
    }

    // A game past its READY? and Begin! pictures, in its first frame of play.
    void StartPlaying() {
        StartGame();
        while (g_modeState == PhaseGetReady) {
            Frame();
        }
        ASSERT_EQ(g_modeState, PhasePlaying);
    }

    // Caught: Poo's next step finishes him.
    void LoseGame() {
        g_poo->finished = 1;
        Frame();
        ASSERT_EQ(g_modeState, PhaseLost);
    }

    // Enter after "You lost!", then the pause until the game-over picture.
    void ReachNameEntry() {
        LoseGame();
        Frame({DIK_RETURN});
        ASSERT_EQ(g_modeState, PhaseGameOverPause);
        for (int i = 0; i < 200 && g_modeState == PhaseGameOverPause; ++i) {
            Frame();
        }
        ASSERT_EQ(g_modeState, PhaseNameEntry);
    }

    // A food item put down as the Chef does, in the first free slot.
    Food* PutFood(int16_t kind, int16_t x, int16_t y) {
        int16_t slot = FirstFreeFoodSlot();
        g_foods[slot] = new Food(kind, x, y, slot);
        return g_foods[slot];
    }

    int FoodCount() const {
        int count = 0;
        for (const Food* food : g_foods) {
            count += food != nullptr ? 1 : 0;
        }
        return count;
    }

    static bool Contains(const std::vector<int>& sounds, int sound) {
        for (int s : sounds) {
            if (s == sound) {
                return true;
            }
        }
        return false;
    }

    std::vector<uint16_t> Screen() const {
        const uint16_t* pixels = HeadlessFrame();
        return std::vector<uint16_t>(pixels, pixels + 320 * 240);
    }

   protected:
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
    long frame_ = 0;
};
