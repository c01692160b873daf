// What the desktop window is drawn again in, over the real game of tests/replay/high_score.keys:
// the rows that changed from one picture to the next, the rows of one band from the first
// changed row to the last, and the changed rectangles (as rows' worth of pixels). Counters, a
// sum over the game's pictures: "changed", "band" and "rectangles" rows, "pictures" that
// changed at all.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/picture/changed_areas.h"
#include "sim/key_script.h"
#include "tests/support/scratch_run.h"

namespace {

constexpr uint64_t kFrames = 6000;
constexpr uint32_t kSeed = 3;

KeyScript HighScoreGame() {
    std::ifstream file(POO_SOURCE_DIR "/tests/replay/high_score.keys");
    std::stringstream text;
    text << file.rdbuf();
    KeyScript script;
    std::string error;
    script.Parse(text.str(), error);
    return script;
}

struct Sent {
    double changed = 0;
    double band = 0;
    double rectangles = 0;
    double pictures = 0;
};

void Count(const std::vector<uint16_t>& picture, const std::vector<uint16_t>& shown, Sent& sent) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth;
        if (std::memcmp(&picture[at], &shown[at], kScreenWidth * sizeof(uint16_t)) != 0) {
            first = first < 0 ? y : first;
            last = y;
            ++sent.changed;
        }
    }
    if (first < 0) {
        return;
    }
    ++sent.pictures;
    sent.band += last - first + 1;
    for (const PictureArea& area : ChangedAreas(picture.data(), shown.data())) {
        sent.rectangles += static_cast<double>(area.Pixels()) / kScreenWidth;
    }
}

void BM_PresentAreasOverAGame(benchmark::State& state) {
    const KeyScript script = HighScoreGame();
    Sent sent;
    for (auto _ : state) {
        sent = Sent{};
        ScratchRun game;
        HeadlessSetSeed(kSeed);
        game.Start();
        std::vector<uint16_t> shown = game.Screen();
        for (uint64_t frame = 0; frame < kFrames && game.Pass(script.KeysAt(frame)); ++frame) {
            std::vector<uint16_t> picture = game.Screen();
            Count(picture, shown, sent);
            shown.swap(picture);
        }
    }
    state.counters["changed"] = sent.changed;
    state.counters["band"] = sent.band;
    state.counters["rectangles"] = sent.rectangles;
    state.counters["pictures"] = sent.pictures;
}

BENCHMARK(BM_PresentAreasOverAGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
