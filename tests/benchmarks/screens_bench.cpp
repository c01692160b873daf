// One frame of the title screen once its intro is over, and one frame of the get-ready pictures
// before play, through the frame driver on the headless backend.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "play/game_start.h"

namespace {

// The title screen as the player sees it once the curtain is gone and the panel has settled; it
// stays so for as long as nobody presses a key.
void BM_MenuFrame(benchmark::State& state) {
    BenchGame game;
    for (int i = 0; i < 2000 && g_curtainOffset > -320; ++i) {
        game.Frame();
    }
    for (int i = 0; i < 600; ++i) {
        game.Frame();
    }
    if (g_gameMode != ModeMenu || g_curtainOffset > -320) {
        state.SkipWithError("the intro did not end");
    }
    for (auto _ : state) {
        game.Frame();
    }
}

// The floor with READY? or Begin! over it. When play would begin, the timer stops while the
// pictures are started over with the game's own reset.
void BM_GetReadyFrame(benchmark::State& state) {
    BenchGame game;
    g_gameMode = ModeGameStart;
    game.Frame();
    for (auto _ : state) {
        game.Frame();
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
