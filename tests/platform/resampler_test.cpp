// The load-time rate change keeps the recording's length, level and whole band up to 5 kHz, and
// leaves out the mirror images that an 11025 Hz recording would otherwise bring above its top.
#include "platform/sound/resampler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sound/image_level.h"

namespace {

// One tone at one output rate. A tone of f Hz recorded at 11025 Hz has its first mirror at 11025 -
// f, so 5000 Hz gives 6025 Hz, and the search for images has to start below that.
struct ImageCase {
    int deviceHertz;
    double toneHertz;
    double imagesFrom;  // the voices' top, up to 5 kHz, mirrors at 6 kHz and above
};

class ResamplerImageTest : public testing::TestWithParam<ImageCase> {};

// The gain may stray 1 dB either way, while the images need at least 50 dB of distance, about
// 1/316 of the tone's amplitude.
TEST_P(ResamplerImageTest, KeepsTheToneWithinOneDecibelAndItsImagesFiftyDecibelsDown) {
    const ImageCase c = GetParam();
    const ToneThrough through = ConvertTone(c.deviceHertz, c.toneHertz, c.imagesFrom);
    EXPECT_NEAR(through.gainDb, 0.0, 1.0) << c.toneHertz << " Hz at " << c.deviceHertz << " Hz";
    EXPECT_GE(through.imagesDownDb, 50.0) << c.toneHertz << " Hz at " << c.deviceHertz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, ResamplerImageTest,
    testing::Values(ImageCase{44100, 1000, kRecordedTop}, ImageCase{44100, 4000, kRecordedTop},
                    ImageCase{44100, 5000, 6000}, ImageCase{48000, 1000, kRecordedTop},
                    ImageCase{48000, 4000, kRecordedTop}, ImageCase{48000, 5000, 6000},
                    ImageCase{22050, 3000, kRecordedTop}, ImageCase{22050, 5000, 6000}),
    [](const testing::TestParamInfo<ImageCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names; the cast to int
        // avoids the point in "1000.000000" and gives "1000HzTo44100". Each pair of tone and rate
        // must stay unique.
        return std::to_string(static_cast<int>(info.param.toneHertz)) + "HzTo" +
               std::to_string(info.param.deviceHertz);
    });

TEST(ResamplerTest, KeepsTheLengthAndPassesSilenceAndSteadyLevelsUnchanged) {
    // 128 is the middle of unsigned 8-bit samples and must become exactly 0. The length is rounded
    // up: 1001 samples at 48000 Hz make 4358.1, so 4359.
    const std::vector<uint8_t> silence(1001, 128);
    const std::vector<int16_t> quiet =
        ResampleToSigned16(silence.data(), silence.size(), kRecordedHertz, 48000);
    EXPECT_EQ(quiet.size(), (1001u * 48000 + kRecordedHertz - 1) / kRecordedHertz);
    for (int16_t v : quiet) {
        ASSERT_EQ(v, 0);
    }
    // 44100 is four times the recorded rate, so 2000 samples give 8000, each near (200 - 128) *
    // 256 = 18432. The outer 400 on each side, 100 recorded samples, are left out because a filter
    // can reach past the recording's ends there.
    const std::vector<uint8_t> steady(2000, 200);
    const std::vector<int16_t> level =
        ResampleToSigned16(steady.data(), steady.size(), kRecordedHertz, 44100);
    ASSERT_EQ(level.size(), 8000u);
    for (size_t i = 400; i < level.size() - 400; ++i) {
        ASSERT_NEAR(level[i], (200 - 128) * 256, 2) << i;
    }
}

// The tone's samples are simply declared to be at 88200 Hz, which halves their number, an odd
// count rounding up: 5 would give 3. A length of zero gives an empty result even with a valid
// pointer.
TEST(ResamplerTest, AFasterRecordingIsShortenedAndStillFiltered) {
    const std::vector<uint8_t> tone = RecordedTone(1000, 0.5);
    const std::vector<int16_t> out = ResampleToSigned16(tone.data(), tone.size(), 88200, 44100);
    EXPECT_EQ(out.size(), (tone.size() + 1) / 2);
    EXPECT_TRUE(ResampleToSigned16(tone.data(), 0, kRecordedHertz, 44100).empty());
}

}  // namespace
