// The simulator's key lookup for 20,000 frames, with scripts of ten lines and of a million: the
// two figures side by side show whether the lookup grows with the script.
#include <benchmark/benchmark.h>

#include <string>

#include "sim/key_script.h"

namespace {

void KeyLookUp(benchmark::State& state) {
    std::string text;
    for (int64_t line = 0; line < state.range(0); ++line) {
        text += std::to_string(line * 3) + "-" + std::to_string(line * 3 + 1) + " RIGHT\n";
    }
    KeyScript script;
    std::string error;
    script.Parse(text, error);
    for (auto _ : state) {
        size_t held = 0;
        for (uint64_t frame = 0; frame < 20000; ++frame) {
            held += script.KeysAt(frame).size();
        }
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(KeyLookUp)->Arg(10)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
