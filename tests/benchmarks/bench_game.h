// The whole game on the headless backend for the benchmarks: started the game's own way, in a
// folder of its own so that no high-score file is touched, and driven frame by frame on a
// virtual 60 Hz clock.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/frame_driver.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "play/play_loop.h"
#include "screens/main_menu.h"

class BenchGame {
   public:
    // Loads everything and stops at the title screen.
    BenchGame()
        : previous_(std::filesystem::current_path()),
          folder_(std::filesystem::temp_directory_path() /
                  ("poo-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        HeadlessReset();
        ResetMenu();
        ResetPlay();
        InitializeGame();
        Frame();
    }

    ~BenchGame() {
        ShutdownGame();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void Frame() {
        HeadlessSetTime(static_cast<uint32_t>(frame_ * 1000 / 60));
        ++frame_;
        RunFrame();
    }

    // One frame with this key held, as a player taps it.
    void Tap(uint8_t key) {
        HeadlessSetKey(key, true);
        Frame();
        HeadlessReleaseAllKeys();
    }

   private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
    uint64_t frame_ = 0;
};
