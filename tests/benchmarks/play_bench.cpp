// One frame of play through the game's own loop on the headless backend, at full load (four cops
// and 48 dishes on the floor) and over a table of loads.
//
// Every timed frame is one of play: before each frame Poo's stomach is filled and the clock is
// held at the start of the minute that lets exactly the wanted number of cops in, dishes he eats
// are put back with the timer stopped, and when a cop catches him the timer stops while the game is
// left with Escape and a new one is begun and filled up again. The "restarts" counter tells how
// often.
#include <benchmark/benchmark.h>

#include "actors/cop.h"
#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "tests/support/put_food.h"
#include "tests/support/scratch_run.h"

namespace {

// Dishes on the first free floor tiles until there are that many; extra ones are taken away.
void SetDishes(int dishes) {
    for (int16_t slot = kMaxFoods - 1; slot >= 0 && FoodCount() > dishes; --slot) {
        DestroyFood(slot);
    }
    for (int16_t y = 0; y < kMapRows && FoodCount() < dishes; ++y) {
        for (int16_t x = 0; x < kMapColumns && FoodCount() < dishes; ++x) {
            if (!g_map->IsBlocked(x, y) && !g_map->HasFood(x, y)) {
                PutFood(static_cast<int16_t>(FirstFreeFoodSlot() % kDishKinds), x, y);
            }
        }
    }
}

// The clock stands at the start of the minute that lets that many cops in, and no later one.
void HoldClock(int cops) {
    g_clockMinutes = static_cast<int16_t>(cops);
    g_clockSeconds = 0;
}

bool PooIsFree() {
    return g_gameMode == ModePlay && g_modeState == PhasePlaying && g_poo->finished == 0;
}

// A new game from the title screen, brought to that many cops and dishes. False when a cop
// caught Poo before the last one came in.
bool TryOpenRestaurant(ScratchRun& game, int cops, int dishes) {
    g_gameMode = ModeGameStart;
    game.Pass();
    while (g_modeState == PhaseGetReady) {
        game.Pass();
    }
    // Poo starts in the doorway; he steps aside so that the cops can come in.
    game.Passes(30, {DIK_LEFT});
    for (int i = 0; i < 600 && g_activeCops < cops && PooIsFree(); ++i) {
        g_poo->stomach = kStomachMax;
        HoldClock(cops);
        game.Pass();
    }
    SetDishes(dishes);
    return PooIsFree() && g_activeCops == cops;
}

void OpenRestaurant(ScratchRun& game, int cops, int dishes) {
    while (!TryOpenRestaurant(game, cops, dishes)) {
        game.Pass({DIK_ESCAPE});
    }
}

void PlayFrames(benchmark::State& state, int cops, int dishes) {
    ScratchRun game;
    game.StartAtTheTitle();
    OpenRestaurant(game, cops, dishes);
    int restarts = 0;
    for (auto _ : state) {
        g_poo->stomach = kStomachMax;
        HoldClock(cops);
        game.Pass();
        if (!PooIsFree()) {
            state.PauseTiming();
            game.Pass({DIK_ESCAPE});
            OpenRestaurant(game, cops, dishes);
            ++restarts;
            state.ResumeTiming();
        } else if (FoodCount() != dishes) {
            state.PauseTiming();
            SetDishes(dishes);
            state.ResumeTiming();
        }
    }
    state.counters["cops"] = g_activeCops;
    state.counters["dishes"] = FoodCount();
    state.counters["restarts"] = restarts;
}

void BM_PlayFrameAtFullLoad(benchmark::State& state) {
    PlayFrames(state, kCopCount, kMaxFoods);
}

// How a frame grows with the cops and the dishes on the floor.
void BM_PlayFrame(benchmark::State& state) {
    PlayFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

BENCHMARK(BM_PlayFrameAtFullLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrame)
    ->ArgsProduct({{0, 1, kCopCount}, {0, kMaxFoods / 2, kMaxFoods}})
    ->ArgNames({"cops", "dishes"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
