// One frame of play at full load, through the frame driver on the headless backend: four cops in
// the restaurant and all 48 food slots full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "app/frame_driver.h"
#include "app/game_state.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "play/play_loop.h"

namespace {

uint32_t g_benchFrame = 0;

void NextFrame() {
    HeadlessSetTime(g_benchFrame * 1000 / 60);
    ++g_benchFrame;
    RunFrame();
}

// Food on every free floor tile until all 48 slots are taken.
void FillFoodSlots() {
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            int16_t slot = FirstFreeFoodSlot();
            if (slot < 0) {
                return;
            }
            if (!g_map->IsBlocked(x, y) && !g_map->HasFood(x, y)) {
                g_foods[slot] = new Food(static_cast<int16_t>(slot % kFoodKinds), x, y, slot);
            }
        }
    }
}

int FoodCount() {
    int count = 0;
    for (const Food* food : g_foods) {
        count += food != nullptr ? 1 : 0;
    }
    return count;
}

// A game under way with all four cops let in through the door.
void OpenRestaurant() {
    HeadlessReset();
    InitializeGame();
    NextFrame();
    g_gameMode = ModeGameStart;
    NextFrame();
    while (g_modeState == PhaseGetReady) {
        NextFrame();
    }
    g_clockMinutes = kCopCount;
    HeadlessSetKey(DIK_LEFT, true);
    for (int i = 0; i < 30; ++i) {
        NextFrame();
    }
    HeadlessReleaseAllKeys();
    for (int i = 0; i < 600 && g_activeCops < kCopCount; ++i) {
        g_poo->stomach = kStomachMax;
        NextFrame();
    }
    FillFoodSlots();
}

void BM_PlayFrameAtFullLoad(benchmark::State& state) {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("poo-play-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    OpenRestaurant();
    if (g_activeCops < kCopCount || FoodCount() < kMaxFoods) {
        state.SkipWithError("the restaurant did not fill up");
    }
    for (auto _ : state) {
        g_poo->stomach = kStomachMax;
        NextFrame();
        if (FoodCount() < kMaxFoods) {
            state.PauseTiming();
            FillFoodSlots();
            state.ResumeTiming();
        }
    }
    state.counters["cops"] = g_activeCops;
    state.counters["foods"] = FoodCount();
    ShutdownGame();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_PlayFrameAtFullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
