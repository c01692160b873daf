// How the load-time converter treats a tone: how far below it the mirror images above the
// recording's 5.5 kHz top stay, and how much of the tone itself comes through. A window of the
// converted tone, Blackman-Harris shaped so that the tone's own skirts sit far below the images,
// compared bin by bin. Shared by the converter's test and the figures of poo-converter-images.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sound/resampler.h"

constexpr int kRecordedHertz = 11025;
constexpr double kRecordedTop = kRecordedHertz / 2.0;
constexpr double kToneLevel = 0.8;  // of full scale

// A tone at 80 % of full scale, recorded as the game's sounds are: 8-bit unsigned at 11025 Hz.
inline std::vector<uint8_t> RecordedTone(double hertz, double seconds) {
    std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRecordedHertz));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = kToneLevel * std::sin(2 * std::numbers::pi * hertz * i / kRecordedHertz);
        samples[i] = static_cast<uint8_t>(std::lround(128 + 127 * v));
    }
    return samples;
}

struct ToneThrough {
    double gainDb;        // the converted tone against the recorded one
    double imagesDownDb;  // from the tone down to the loudest image at or above imagesFrom
};

// The tone converted to the device's rate; images are looked for from imagesFrom Hz up.
inline ToneThrough ConvertTone(int deviceHertz, double toneHertz,
                               double imagesFrom = kRecordedTop) {
    constexpr size_t kWindow = 4096;
    const std::vector<uint8_t> tone = RecordedTone(toneHertz, 0.5);
    const std::vector<int16_t> out =
        ResampleToSigned16(tone.data(), tone.size(), kRecordedHertz, deviceHertz);
    const size_t start = out.size() / 2 - kWindow / 2;
    std::vector<double> shaped(kWindow);
    double windowSum = 0.0;
    for (size_t i = 0; i < kWindow; ++i) {
        const double a = 2 * std::numbers::pi * i / (kWindow - 1);
        const double w =
            0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
        shaped[i] = out[start + i] * w;
        windowSum += w;
    }
    const double binHertz = static_cast<double>(deviceHertz) / kWindow;
    double image = 0.0;
    auto at = [&](double hertz) {
        const std::complex<double> turn =
            std::polar(1.0, -2 * std::numbers::pi * hertz / deviceHertz);
        std::complex<double> phase = 1.0;
        std::complex<double> sum = 0.0;
        for (size_t i = 0; i < kWindow; ++i) {
            sum += shaped[i] * phase;
            phase *= turn;
        }
        return std::abs(sum);
    };
    for (size_t k = 0; k <= kWindow / 2; ++k) {
        const double hertz = k * binHertz;
        if (hertz >= imagesFrom && std::abs(hertz - toneHertz) >= 4 * binHertz) {
            image = std::max(image, at(hertz));
        }
    }
    // The tone's own level, read at its very frequency: a window's sum of a unit sine is half
    // the window's sum.
    const double signal = at(toneHertz);
    const double recorded = kToneLevel * 127 * 256 * windowSum / 2;
    return {20 * std::log10(signal / recorded), 20 * std::log10(signal / image)};
}
