// How far below a tone the load-time converter leaves the mirror images above the recording's
// 5.5 kHz top: a window of the converted tone, Blackman-Harris shaped so that the tone's own
// skirts sit far below the images, compared bin by bin. Shared by the converter's test and the
// figure printed by poo-converter-images.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sdl/resampler.h"

constexpr int kRecordedHertz = 11025;

// A tone at 80 % of full scale, recorded as the game's sounds are: 8-bit unsigned at 11025 Hz.
inline std::vector<uint8_t> RecordedTone(double hertz, double seconds) {
    std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRecordedHertz));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = 0.8 * std::sin(2 * std::numbers::pi * hertz * i / kRecordedHertz);
        samples[i] = static_cast<uint8_t>(std::lround(128 + 127 * v));
    }
    return samples;
}

// Decibels from the tone down to the loudest image, once converted to the device's rate.
inline double ImagesBelowTone(int deviceHertz, double toneHertz) {
    constexpr size_t kWindow = 4096;
    const std::vector<uint8_t> tone = RecordedTone(toneHertz, 0.5);
    const std::vector<int16_t> out =
        ResampleToSigned16(tone.data(), tone.size(), kRecordedHertz, deviceHertz);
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
        } else if (hertz > kRecordedHertz / 2.0) {
            image = std::max(image, std::abs(sum));
        }
    }
    return 20 * std::log10(signal / image);
}
