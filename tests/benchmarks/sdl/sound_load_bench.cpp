// The game's 28 sounds read and made ready for the real mixer, as the loading screen does it, and
// each converted to the mixer's format as it starts, on SDL's silent audio driver so that no sound
// card is needed.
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

// All 28 sounds started one after the other, each stopped at once: a sound's start is its
// conversion.
void BM_EverySoundStarted(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (InitSound() == 0) {
        state.SkipWithError("no mixer");
        return;
    }
    LoadAllSounds();
    for (auto _ : state) {
        for (int slot = 0; slot < kSoundCount; ++slot) {
            PlaySoundEffect(slot);
            StopSound(slot);
        }
    }
    ShutdownSound();
}

BENCHMARK(BM_EverySoundStarted)->Unit(benchmark::kMillisecond);

}  // namespace
