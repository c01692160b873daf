// A whole game on the headless runner: started through the game's own start-up, past the loading
// screen to the menu, with the steps of a game that play tests need.
#pragma once

#include <vector>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "play/game_over.h"
#include "play/game_start.h"
#include "tests/support/game_run.h"
#include "tests/support/put_food.h"

class PlayTest : public GameRun {
   protected:
    void SetUp() override {
        GameRun::SetUp();
        Start();
        Pass();  // the loading screen
        ASSERT_EQ(g_gameMode, ModeMenu);
    }

   public:
    // From the menu to the first frame of play, in the get-ready phase.
    void StartGame() {
        g_gameMode = ModeGameStart;
        Pass();
        ASSERT_EQ(g_gameMode, ModePlay);
        ASSERT_EQ(g_modeState, PhaseGetReady);
    }

    // A game past its READY? and Begin! pictures, in its first frame of play.
    void StartPlaying() {
        StartGame();
        while (g_modeState == PhaseGetReady) {
            Pass();
        }
        ASSERT_EQ(g_modeState, PhasePlaying);
    }

    // Caught: Poo's next step finishes him.
    void LoseGame() {
        g_poo->finished = 1;
        Pass();
        ASSERT_EQ(g_modeState, PhaseLost);
    }

    // Enter after "You lost!", then the pause until the game-over picture.
    void ReachNameEntry() {
        LoseGame();
        Pass({DIK_RETURN});
        ASSERT_EQ(g_modeState, PhaseGameOverPause);
        for (int i = 0; i < 200 && g_modeState == PhaseGameOverPause; ++i) {
            Pass();
        }
        ASSERT_EQ(g_modeState, PhaseNameEntry);
    }
};
