// The floor under the cost of a frame, in the plainest code: a 320x240 background copied into the
// picture and 60 sprites of 16x16 colour-keyed over it; and, for a frame of the simulator, the
// background copied and six points moved, as many as the restaurant has people. They run in the
// same binary as the game's figures, so their ratios hold on a shared, noisy machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kSprite = 16;
constexpr int kSprites = 60;

// A picture of pixels that are neither black nor alike.
std::vector<uint16_t> Background() {
    std::vector<uint16_t> background(kWidth * kHeight);
    for (size_t i = 0; i < background.size(); ++i) {
        background[i] = static_cast<uint16_t>(i * 2654435761u >> 16 | 1);
    }
    return background;
}

void BM_MemoryKernel(benchmark::State& state) {
    const std::vector<uint16_t> background = Background();
    // A round sprite: its corners are the transparent 0, as in the game's art.
    std::vector<uint16_t> sprite(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            int dx = 2 * x - 15;
            int dy = 2 * y - 15;
            sprite[y * kSprite + x] =
                dx * dx + dy * dy < 256 ? static_cast<uint16_t>(0x07e0 + x) : 0;
        }
    }
    std::vector<uint16_t> picture(kWidth * kHeight);
    for (auto _ : state) {
        std::memcpy(picture.data(), background.data(), picture.size() * sizeof(uint16_t));
        for (int i = 0; i < kSprites; ++i) {
            int left = (i % 10) * 30 + 7;
            int top = (i / 10) * 38 + 5;
            for (int y = 0; y < kSprite; ++y) {
                const uint16_t* from = &sprite[y * kSprite];
                uint16_t* to = &picture[(top + y) * kWidth + left];
                for (int x = 0; x < kSprite; ++x) {
                    to[x] = from[x] != 0 ? from[x] : to[x];
                }
            }
        }
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MemoryKernel)->Unit(benchmark::kMicrosecond);

void BM_SixPointsKernel(benchmark::State& state) {
    const std::vector<uint16_t> background = Background();
    std::vector<uint16_t> picture(kWidth * kHeight);
    struct Point {
        int x, y, dx, dy;
    };
    Point points[6] = {{10, 10, 1, 0},    {50, 40, 0, 1},   {90, 70, -1, 0},
                       {130, 100, 0, -1}, {170, 130, 1, 1}, {210, 160, -1, -1}};
    for (auto _ : state) {
        std::memcpy(picture.data(), background.data(), picture.size() * sizeof(uint16_t));
        for (Point& point : points) {
            point.x = (point.x + point.dx + kWidth) % kWidth;
            point.y = (point.y + point.dy + kHeight) % kHeight;
            picture[point.y * kWidth + point.x] = 0xffff;
        }
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_SixPointsKernel)->Unit(benchmark::kMicrosecond);

}  // namespace
