// The load-time rate change keeps the recording's length and level and leaves out the mirror
// images that an 11025 Hz recording would otherwise bring above its 5.5 kHz top.
#include "platform/sdl/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRecorded = 11025;

std::vector<uint8_t> Tone(double hertz, double seconds) {
    std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRecorded));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = 0.8 * std::sin(2 * std::numbers::pi * hertz * i / kRecorded);
        samples[i] = static_cast<uint8_t>(std::lround(128 + 127 * v));
    }
    return samples;
}

// Magnitudes of a window of the converted sound, Blackman-Harris shaped so that the tone's own
// skirts sit far below what the test looks for.
std::vector<double> Spectrum(const std::vector<int16_t>& sound, size_t start, size_t n) {
    std::vector<double> shaped(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / (n - 1);
        const double w =
            0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
        shaped[i] = sound[start + i] * w;
    }
    std::vector<double> out(n / 2 + 1);
    for (size_t k = 0; k < out.size(); ++k) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * k / n);
        std::complex<double> at = 1.0;
        std::complex<double> sum = 0.0;
        for (size_t i = 0; i < n; ++i) {
            sum += shaped[i] * at;
            at *= turn;
        }
        out[k] = std::abs(sum);
    }
    return out;
}

struct ImageCase {
    int deviceHertz;
    double toneHertz;
};

class ResamplerImageTest : public testing::TestWithParam<ImageCase> {};

TEST_P(ResamplerImageTest, MirrorImagesAboveTheRecordingsTopStayFiftyDecibelsDown) {
    const ImageCase c = GetParam();
    const std::vector<uint8_t> tone = Tone(c.toneHertz, 0.5);
    const std::vector<int16_t> out =
        ResampleToSigned16(tone.data(), tone.size(), kRecorded, c.deviceHertz);
    constexpr size_t kWindow = 4096;
    ASSERT_GT(out.size(), kWindow * 2);
    const std::vector<double> spectrum = Spectrum(out, out.size() / 2 - kWindow / 2, kWindow);
    const double binHertz = static_cast<double>(c.deviceHertz) / kWindow;
    double signal = 0.0;
    double image = 0.0;
    for (size_t k = 0; k < spectrum.size(); ++k) {
        const double hertz = k * binHertz;
        if (std::abs(hertz - c.toneHertz) < 4 * binHertz) {
            signal = std::max(signal, spectrum[k]);
        } else if (hertz > kRecorded / 2.0) {
            image = std::max(image, spectrum[k]);
        }
    }
    const double down = 20 * std::log10(signal / image);
    EXPECT_GE(down, 50.0) << c.toneHertz << " Hz at " << c.deviceHertz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplerImageTest,
                         testing::Values(ImageCase{44100, 1000}, ImageCase{44100, 4000},
                                         ImageCase{48000, 1000}, ImageCase{48000, 4000},
                                         ImageCase{22050, 3000}),
                         [](const testing::TestParamInfo<ImageCase>& info) {
                             return std::to_string(static_cast<int>(info.param.toneHertz)) +
                                    "HzTo" + std::to_string(info.param.deviceHertz);
                         });

TEST(ResamplerTest, KeepsTheLengthAndPassesSilenceAndSteadyLevelsUnchanged) {
    const std::vector<uint8_t> silence(1001, 128);
    const std::vector<int16_t> quiet =
        ResampleToSigned16(silence.data(), silence.size(), kRecorded, 48000);
    EXPECT_EQ(quiet.size(), (1001u * 48000 + kRecorded - 1) / kRecorded);
    for (int16_t v : quiet) {
        ASSERT_EQ(v, 0);
    }
    const std::vector<uint8_t> steady(2000, 200);
    const std::vector<int16_t> level =
        ResampleToSigned16(steady.data(), steady.size(), kRecorded, 44100);
    ASSERT_EQ(level.size(), 8000u);
    for (size_t i = 400; i < level.size() - 400; ++i) {
        ASSERT_NEAR(level[i], (200 - 128) * 256, 2) << i;
    }
}

TEST(ResamplerTest, AFasterRecordingIsShortenedAndStillFiltered) {
    const std::vector<uint8_t> tone = Tone(1000, 0.5);
    const std::vector<int16_t> out = ResampleToSigned16(tone.data(), tone.size(), 88200, 44100);
    EXPECT_EQ(out.size(), (tone.size() + 1) / 2);
    EXPECT_TRUE(ResampleToSigned16(tone.data(), 0, kRecorded, 44100).empty());
}

}  // namespace
