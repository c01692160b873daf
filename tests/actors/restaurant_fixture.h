// A real restaurant for the actor tests: the game's map, Poo, the Chef, the four cops and empty
// food slots, with rand seeded so every run is the same.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "actors/chef.h"
#include "actors/cop.h"
#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "core/game_state.h"
#include "core/random.h"
#include "input/keyboard.h"
#include "play/play_loop.h"
#include "tests/support/put_food.h"

// A look down a line: the watcher on (x, y) looking along facing, Poo on (pooX, pooY) and,
// unless blockerX is -1, another actor standing on (blockerX, blockerY).
struct SightCase {
    const char* what;
    int16_t x, y, facing;
    int16_t pooX, pooY;
    int16_t blockerX, blockerY;
    bool seen;
};

class RestaurantTest : public ::testing::Test {
   protected:
    static constexpr uint32_t kFrameMs = 16;

    void SetUp() override {
        game::srand(1);
        std::memset(KeyState, 0, sizeof(KeyState));
        g_modeState = PhasePlaying;
        g_frameDelta = kFrameMs;
        g_pointsPopup = PointsPopup{};
        g_secretTimer = 0;
        g_activeCops = 0;
        g_clockMinutes = 0;
        g_map = new RestaurantMap(kRestaurantLayout);
        g_poo = new Poo();
        g_chef = new Chef();
        for (int16_t i = 0; i < kCopCount; ++i) {
            g_cops[i] = new Cop(i);
        }
    }

    void TearDown() override {
        DestroyAllFoods();
        delete g_map;
        g_map = nullptr;
        delete g_poo;
        g_poo = nullptr;
        delete g_chef;
        g_chef = nullptr;
        for (Cop*& cop : g_cops) {
            delete cop;
            cop = nullptr;
        }
        std::memset(KeyState, 0, sizeof(KeyState));
    }

    static void PlacePoo(int16_t x, int16_t y) {
        g_poo->SetStart(x, y);
        g_poo->ClaimTile(x, y);
    }

    static void PlaceChef(int16_t x, int16_t y, int16_t facing) {
        g_chef->SetStart(x, y);
        g_chef->facing = facing;
        g_chef->ClaimTile(x, y);
    }

    static Cop* PlaceCop(int16_t index, int16_t x, int16_t y, int16_t facing) {
        Cop* cop = g_cops[index];
        cop->SetStart(x, y, static_cast<int16_t>(x * kTileSize),
                      static_cast<int16_t>(y * kTileSize));
        cop->facing = facing;
        cop->ClaimTile(x, y);
        return cop;
    }

    // A case of a table starts from a restaurant of its own, as a test does.
    void FreshRestaurant() {
        TearDown();
        SetUp();
    }

    static void HoldKeys(std::initializer_list<uint8_t> keys) {
        std::memset(KeyState, 0, sizeof(KeyState));
        for (uint8_t key : keys) {
            KeyState[key] = 0x80;
        }
    }

    // One play frame of Poo alone with these keys held: input, clock, logic step.
    static void PooFrame(std::initializer_list<uint8_t> keys = {}) {
        HoldKeys(keys);
        g_poo->ReadInput();
        g_poo->AddTime(kFrameMs);
        g_poo->Update();
        if (g_poo->cloudActive != 0) {
            g_poo->CloudStep();
        }
    }

    // Exactly one move tick of the Chef or a cop.
    static void Tick(Actor* actor) {
        actor->AddTime(actor->moveInterval + 1);
        actor->Update();
    }
};
