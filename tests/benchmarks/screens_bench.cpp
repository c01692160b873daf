// One frame of the title screen once its intro is over, and one frame of the get-ready pictures
// before play, through the game's own loop on the headless backend.
#include <benchmark/benchmark.h>

#include "play/game_start.h"
#include "tests/support/scratch_run.h"

namespace {

// The title screen as the player sees it once the curtain is gone and the panel has settled; it
// stays so for as long as nobody presses a key.
void BM_MenuFrame(benchmark::State& state) {
    ScratchRun game;
    game.StartAtTheTitle();
    for (int i = 0; i < 2000 && g_curtainOffset > -320; ++i) {
        game.Pass();
    }
    for (int i = 0; i < 600; ++i) {
        game.Pass();
    }
    if (g_gameMode != ModeMenu || g_curtainOffset > -320) {
        state.SkipWithError("the intro did not end");
    }
    for (auto _ : state) {
        game.Pass();
    }
}

// The floor with READY? or Begin! over it. When play would begin, the timer stops while the
// pictures are started over with the game's own reset.
void BM_GetReadyFrame(benchmark::State& state) {
    ScratchRun game;
    game.StartAtTheTitle();
    g_gameMode = ModeGameStart;
    game.Pass();
    for (auto _ : state) {
        game.Pass();
        if (g_modeState != PhaseGetReady) {
            state.PauseTiming();
            ResetGameStart();
            g_modeState = PhaseGetReady;
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetReadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
