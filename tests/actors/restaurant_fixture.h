// A real restaurant for the actor tests, made by the game's own loading and game start: the map,
// Poo, the Chef, the four cops and empty food slots, with rand seeded so every run is the same.
#pragma once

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
#include "play/game_start.h"
#include "play/play_loop.h"
#include "tests/support/game_run.h"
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

class RestaurantTest : public GameRun {
   protected:
    static constexpr uint32_t kFrameMs = 16;

    // The actors need no sound: the program's folder is the scratch folder, with no sound/ or
    // music/ to load at every new game.
    std::string ProgramFolder() override { return folder_.Path(); }

    // The restaurant the game's own loading and game start make.
    void SetUp() override {
        GameRun::SetUp();
        Start();
        Pass();  // the loading screen makes Poo, the Chef and the cops
        NewGame();
    }

    // The game start makes the map and puts everybody at the start; the floor is then cleared for
    // the test to place whom it needs: nobody stands on a tile, and the game is in play.
    void NewGame() {
        RunGameStart();
        for (const Actor* actor : std::initializer_list<const Actor*>{g_poo, g_chef}) {
            g_map->ClearBlocked(actor->tileX, actor->tileY);
            g_map->ClearOccupant(actor->tileX, actor->tileY);
        }
        game::srand(1);
        std::memset(KeyState, 0, sizeof(KeyState));
        g_modeState = PhasePlaying;
        g_frameDelta = kFrameMs;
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

    // A case of a table starts from a restaurant of its own, as a new game after the last does.
    void FreshRestaurant() {
        EndGame(kCopCount);
        NewGame();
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
