// Prints how far below a tone the load-time converter leaves the mirror images above the
// recording's 5.5 kHz top, for tones across the band at the usual sound-card rates, and how long
// converting the game's 28 sounds takes. A figure to read, not a test.
//
//     poo-converter-images SOUND_FOLDER
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/resampler.h"
#include "tools/sound/image_level.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: poo-converter-images SOUND_FOLDER\n");
        return 2;
    }
    std::printf("%-8s", "tone Hz");
    for (int device : {22050, 44100, 48000}) {
        std::printf(" %9d Hz", device);
    }
    std::printf("   (dB from the tone down to the loudest image)\n");
    double worst = 1e9;
    for (double tone : {200.0, 1000.0, 2000.0, 3000.0, 4000.0, 4500.0}) {
        std::printf("%-8.0f", tone);
        for (int device : {22050, 44100, 48000}) {
            const double down = ImagesBelowTone(device, tone);
            worst = std::min(worst, down);
            std::printf(" %12.1f", down);
        }
        std::printf("\n");
    }
    std::printf("images at least %.1f dB below the tone\n", worst);

    std::vector<std::vector<uint8_t>> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        constexpr size_t kHeader = 44;  // our generator writes the plain 44-byte header
        if (bytes.size() > kHeader) {
            sounds.emplace_back(bytes.begin() + kHeader, bytes.end());
        }
    }
    for (int round = 0; round < 3; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        size_t frames = 0;
        for (const auto& sound : sounds) {
            frames += ResampleToSigned16(sound.data(), sound.size(), kRecordedHertz, 44100).size();
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        std::printf("%zu sounds, %zu frames at 44100 Hz: %.1f ms\n", sounds.size(), frames,
                    took.count());
    }
    return 0;
}
