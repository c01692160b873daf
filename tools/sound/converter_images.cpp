// Prints how far below a tone the load-time converter leaves the mirror images above the
// recording's 5.5 kHz top, for tones across the band at the usual sound-card rates, and how long
// converting the game's 28 sounds takes. A figure to read, not a test.
//
//     poo-converter-images SOUND_FOLDER
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "platform/sdl/resampler.h"

namespace {

constexpr int kRecorded = 11025;
constexpr size_t kWindow = 4096;

double ImagesBelowTone(int deviceHertz, double toneHertz) {
    std::vector<uint8_t> tone(kRecorded / 2);
    for (size_t i = 0; i < tone.size(); ++i) {
        const double v = 0.8 * std::sin(2 * std::numbers::pi * toneHertz * i / kRecorded);
        tone[i] = static_cast<uint8_t>(std::lround(128 + 127 * v));
    }
    const std::vector<int16_t> out =
        ResampleToSigned16(tone.data(), tone.size(), kRecorded, deviceHertz);
    const size_t start = out.size() / 2 - kWindow / 2;
    std::vector<double> shaped(kWindow);
    for (size_t i = 0; i < kWindow; ++i) {
        const double a = 2 * std::numbers::pi * i / (kWindow - 1);
        shaped[i] = out[start + i] * (0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) -
                                      0.01168 * std::cos(3 * a));
    }
    const double binHertz = static_cast<double>(deviceHertz) / kWindow;
    double signal = 0.0;
    double image = 0.0;
    for (size_t k = 0; k <= kWindow / 2; ++k) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * k / kWindow);
        std::complex<double> at = 1.0;
        std::complex<double> sum = 0.0;
        for (size_t i = 0; i < kWindow; ++i) {
            sum += shaped[i] * at;
            at *= turn;
        }
        const double hertz = k * binHertz;
        if (std::abs(hertz - toneHertz) < 4 * binHertz) {
            signal = std::max(signal, std::abs(sum));
        } else if (hertz > kRecorded / 2.0) {
            image = std::max(image, std::abs(sum));
        }
    }
    return 20 * std::log10(signal / image);
}

}  // namespace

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
            frames += ResampleToSigned16(sound.data(), sound.size(), kRecorded, 44100).size();
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        std::printf("%zu sounds, %zu frames at 44100 Hz: %.1f ms\n", sounds.size(), frames,
                    took.count());
    }
    return 0;
}
