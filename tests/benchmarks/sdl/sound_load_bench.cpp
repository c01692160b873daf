// The game's 28 sounds read and converted for the real mixer, as the loading screen does it, on
// SDL's silent audio driver so that no sound card is needed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "audio/sound.h"

namespace {

void BM_SoundConversionAtLoad(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (InitSound() == 0) {
        state.SkipWithError("no mixer");
        return;
    }
    for (auto _ : state) {
        LoadAllSounds();
        state.PauseTiming();
        InitSound();
        state.ResumeTiming();
    }
    ShutdownSound();
}

BENCHMARK(BM_SoundConversionAtLoad)->Unit(benchmark::kMillisecond);

}  // namespace
