// Prints, for tones across the voices' band at the usual sound-card rates, how much of the tone
// the load-time converter keeps and how far below it the mirror images stay (above the
// recording's 5.5 kHz top; for tones from 5 kHz up, from 6 kHz up), and how long converting the
// game's 28 sounds takes at 44.1 and 48 kHz. A figure to read, not a test.
//
//     poo-converter-images SOUND_FOLDER
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sound/resampler.h"
#include "tools/sound/image_level.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: poo-converter-images SOUND_FOLDER\n");
        return 2;
    }
    constexpr int kDevices[] = {22050, 44100, 48000};
    std::printf("%-8s", "tone Hz");
    for (int device : kDevices) {
        std::printf(" %16d Hz", device);
    }
    std::printf("   (gain dB / dB from the tone down to the loudest image)\n");
    double worst = 1e9;
    double flattest = 0.0;
    for (double tone : {200.0, 1000.0, 2000.0, 3000.0, 4000.0, 4500.0, 4800.0, 5000.0}) {
        std::printf("%-8.0f", tone);
        for (int device : kDevices) {
            const ToneThrough through =
                ConvertTone(device, tone, tone >= 5000.0 ? 6000.0 : kRecordedTop);
            worst = std::min(worst, through.imagesDownDb);
            flattest = std::max(flattest, std::abs(through.gainDb));
            std::printf(" %9.2f / %6.1f", through.gainDb, through.imagesDownDb);
        }
        std::printf("\n");
    }
    std::printf("gain within %.2f dB of flat up to 5 kHz; images at least %.1f dB below the tone\n",
                flattest, worst);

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
    for (int device : {44100, 48000}) {
        for (int round = 0; round < 3; ++round) {
            const auto begin = std::chrono::steady_clock::now();
            size_t frames = 0;
            for (const auto& sound : sounds) {
                frames +=
                    ResampleToSigned16(sound.data(), sound.size(), kRecordedHertz, device).size();
            }
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - begin;
            std::printf("%zu sounds, %zu frames at %d Hz: %.1f ms\n", sounds.size(), frames, device,
                        took.count());
        }
    }
    return 0;
}
