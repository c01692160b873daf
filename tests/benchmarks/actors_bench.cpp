// One logic step of everyone in the restaurant: Poo, the Chef, four cops on the floor and all 48
// food slots full.
#include <benchmark/benchmark.h>

#include <cstring>

#include "actors/chef.h"
#include "actors/cop.h"
#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "core/game_state.h"
#include "core/random.h"
#include "input/keyboard.h"

namespace {

void Claim(Actor* actor, int16_t x, int16_t y) {
    g_map->SetBlocked(x, y);
    g_map->SetOccupant(actor, x, y);
}

// A restaurant in full swing: every cop already patrols, food on every free corridor tile.
void OpenRestaurant() {
    // Foods go first, while the map they were placed on still exists.
    DestroyAllFoods();
    delete g_map;
    g_map = new RestaurantMap(kRestaurantLayout);
    // The same seed each time, so that every reopening starts from the same random numbers.
    game::srand(1);
    g_modeState = PhasePlaying;
    g_frameDelta = 16;
    g_poo->Reset();
    g_poo->SetStart(1, 11);
    Claim(g_poo, 1, 11);
    g_chef->Reset();
    g_chef->SetStart(13, 7);
    Claim(g_chef, 13, 7);
    const int16_t copTiles[kCopCount][2] = {{3, 0}, {15, 4}, {1, 4}, {9, 2}};
    for (int16_t i = 0; i < kCopCount; ++i) {
        g_cops[i]->Reset();
        // A cop's start is given both as a tile and in pixels, and the two must agree: the tile
        // times kTileSize.
        g_cops[i]->SetStart(copTiles[i][0], copTiles[i][1],
                            static_cast<int16_t>(copTiles[i][0] * kTileSize),
                            static_cast<int16_t>(copTiles[i][1] * kTileSize));
        Claim(g_cops[i], copTiles[i][0], copTiles[i][1]);
    }
    int16_t slot = 0;
    for (int16_t y = 0; y < kMapRows && slot < kMaxFoods; ++y) {
        for (int16_t x = 0; x < kMapColumns && slot < kMaxFoods; ++x) {
            // The actors' tiles were claimed above and count as blocked, so no food lands on them.
            // Filling goes row by row and stops at kMaxFoods, or earlier if the free tiles run
            // out.
            if (!g_map->IsBlocked(x, y)) {
                g_foods[slot] = new Food(static_cast<int16_t>(slot % 11), x, y, slot);
                ++slot;
            }
        }
    }
}

void BM_OneLogicStepOfEveryone(benchmark::State& state) {
    g_poo = new Poo();
    g_chef = new Chef();
    for (int16_t i = 0; i < kCopCount; ++i) {
        g_cops[i] = new Cop(i);
    }
    OpenRestaurant();
    // No key is held, so ReadInput gives Poo no steering.
    std::memset(KeyState, 0, sizeof(KeyState));
    for (auto _ : state) {
        // With Poo finished or eating, the steps would no longer measure the full scene, so it is
        // built anew while the timer stands.
        if (g_poo->finished != 0 || g_poo->IsEating()) {
            state.PauseTiming();
            OpenRestaurant();
            state.ResumeTiming();
        }
        g_poo->ReadInput();
        g_poo->AddTime(16);
        g_poo->Update();
        if (g_poo->cloudActive != 0) {
            g_poo->CloudStep();
        }
        g_chef->AddTime(16);
        g_chef->Update();
        for (Cop* cop : g_cops) {
            cop->AddTime(16);
            cop->Update();
        }
        for (Food* item : g_foods) {
            if (item != nullptr) {
                item->AddTime(16);
                item->BounceStep();
            }
        }
        benchmark::DoNotOptimize(g_map);
    }
    DestroyAllFoods();
    delete g_map;
    // The benchmark library may call this function several times, and OpenRestaurant begins by
    // deleting g_map, so a stale pointer left here would be freed twice.
    g_map = nullptr;
    delete g_poo;
    delete g_chef;
    // Taken by reference, so that the entries of g_cops themselves become null.
    for (Cop*& cop : g_cops) {
        delete cop;
        cop = nullptr;
    }
    g_poo = nullptr;
    g_chef = nullptr;
}

BENCHMARK(BM_OneLogicStepOfEveryone);

}  // namespace
