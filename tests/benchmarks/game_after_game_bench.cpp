// A frame of the whole game as the simulator runs it, averaged over 100,000 frames of game after
// game: Enter on the title and after each game, six walks with and without belching in between,
// every screen a player meets (mostly play). Set beside the kernels of memory_kernel_bench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "sim/key_script.h"
#include "tests/support/scratch_run.h"

namespace {

constexpr uint64_t kFrames = 100000;

KeyScript GameAfterGame() {
    KeyScript script;
    std::string error;
    script.Parse(GameAfterGameKeys(kFrames, false), error);
    return script;
}

void BM_GameAfterGameFrame(benchmark::State& state) {
    const KeyScript script = GameAfterGame();
    uint64_t frames = 0;
    for (auto _ : state) {
        ScratchRun game;
        HeadlessSetSeed(1);
        game.Start();
        for (uint64_t frame = 0; frame < kFrames && game.Pass(script.KeysAt(frame)); ++frame) {
            ++frames;
        }
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_GameAfterGameFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
