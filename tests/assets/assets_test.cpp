// Checks the committed pictures, sounds and tunes against what the game's loaders expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "video/bitmap.h"

namespace {

// A file that cannot be opened gives an empty vector, so the tests check the size before they
// index into it.
std::vector<unsigned char> ReadFile(const std::string& relative) {
    std::ifstream in(std::string(POO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<unsigned char>& d, size_t at) {
    // Little-endian. The top byte is cast first because an unsigned char is promoted to int, where
    // a value of 128 or more shifted by 24 would not fit. The caller must know that four bytes are
    // there.
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

uint16_t U16(const std::vector<unsigned char>& d, size_t at) {
    return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

struct BitmapCase {
    std::string file;
    int32_t width;
    int32_t height;
};

class BitmapTest : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapTest, IsUncompressedBottomUp24BitOfItsSize) {
    const BitmapCase& c = GetParam();
    const auto d = ReadFile(std::string("resources/") + c.file);
    // 14 bytes of file header and 40 of picture header; every field read below lies within them.
    ASSERT_GE(d.size(), 54u) << c.file;
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(U32(d, 2), d.size());
    EXPECT_EQ(U32(d, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int32_t>(U32(d, 18)), c.width);
    EXPECT_EQ(static_cast<int32_t>(U32(d, 22)), c.height) << "positive height: bottom-up";
    EXPECT_EQ(U16(d, 26), 1);
    EXPECT_EQ(U16(d, 28), 24);
    EXPECT_EQ(U32(d, 30), 0u) << "BI_RGB";
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
    // The pixel data, which starts at the offset held at byte 10, must then end exactly where the
    // file does.
    const uint32_t rowBytes = (static_cast<uint32_t>(c.width) * 3 + 3) & ~3u;
    EXPECT_EQ(U32(d, 10) + rowBytes * static_cast<uint32_t>(c.height), d.size());
}

// Sixteen-bit colour keeps 5 bits of red, 6 of green and 5 of blue. A dark pixel such as 7, 3, 7
// would become 0, 0, 0 and could no longer be told from true black, while a red of 8 still leaves
// 1. Only pixels that are black to begin with may end up black.
TEST_P(BitmapTest, EveryOpaquePixelSurvivesSixteenBitColour) {
    const BitmapCase& c = GetParam();
    const auto d = ReadFile(std::string("resources/") + c.file);
    ASSERT_GE(d.size(), 54u);
    const uint32_t rowBytes = (static_cast<uint32_t>(c.width) * 3 + 3) & ~3u;
    for (int32_t y = 0; y < c.height; ++y) {
        for (int32_t x = 0; x < c.width; ++x) {
            const size_t at = U32(d, 10) + y * rowBytes + x * 3;
            ASSERT_LT(at + 2, d.size());
            // Pixels are stored as blue, green, red.
            const unsigned b = d[at], g = d[at + 1], r = d[at + 2];
            const bool black = r == 0 && g == 0 && b == 0;
            const bool vanishes = (r >> 3) == 0 && (g >> 2) == 0 && (b >> 3) == 0;
            // Rows are stored from the bottom, so the message turns y round to count from the top,
            // as a paint program does.
            ASSERT_TRUE(black || !vanishes)
                << c.file << " pixel " << x << "," << (c.height - 1 - y);
        }
    }
}

// Every picture of the game at the size the game cuts it by, and the window's icon.
std::vector<BitmapCase> Pictures() {
    std::vector<BitmapCase> cases;
    // Taken from the game's own table, so a picture added there is checked here too.
    for (const BitmapSize& size : kBitmapSizes) {
        cases.push_back({std::to_string(size.id) + ".bmp", size.width, size.height});
    }
    cases.push_back({"icon.bmp", 32, 32});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Resources, BitmapTest, testing::ValuesIn(Pictures()));

class SoundTest : public testing::TestWithParam<const char*> {};

TEST_P(SoundTest, IsShortEightBitMonoPcmAt11025) {
    const auto d = ReadFile(std::string("assets/sound/") + GetParam());
    ASSERT_GE(d.size(), 44u) << GetParam();
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(d.begin() + 8, d.begin() + 12), "WAVE");
    EXPECT_EQ(U32(d, 4) + 8, d.size());
    // The game reads the first sub-chunk as the format, whatever it is called.
    EXPECT_EQ(std::string(d.begin() + 12, d.begin() + 16), "fmt ");
    EXPECT_EQ(U16(d, 20), 1) << "PCM";
    EXPECT_EQ(U16(d, 22), 1) << "mono";
    EXPECT_EQ(U32(d, 24), 11025u);
    EXPECT_EQ(U16(d, 34), 8);
    // 12 bytes of RIFF header and 8 of chunk header come before the format data; with the usual 16
    // bytes of it the next chunk starts at 36.
    size_t at = 20 + U32(d, 16);
    // Stays 0 when there is no data chunk, which then fails the lower limit below.
    uint32_t samples = 0;
    while (at + 8 <= d.size()) {
        const uint32_t size = U32(d, at + 4);
        if (std::string(d.begin() + at, d.begin() + at + 4) == "data") {
            samples = size;
            ASSERT_LE(at + 8 + size, d.size());
            break;
        }
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 and a padding byte, 14 in all.
        at += 8 + size + (size & 1);
    }
    // One byte is one sample in 8-bit mono, so the chunk size is the length: 11025 samples to a
    // second.
    EXPECT_GE(samples, 1103u) << "at least 0.1 s";
    EXPECT_LE(samples, 33075u) << "at most 3 s";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest, testing::ValuesIn(kSoundFiles));

// Stored with dither, a voice's quiet passages stay a little above silence rather than being
// rounded to it: no 20 ms between its first and last sound is all at the silent level.
TEST(VoiceTest, NoPassageOfAVoiceIsStoredAsSilence) {
    // 220 samples; a run of 219 silent ones still passes.
    constexpr size_t kPassage = 11025 / 50;
    for (SoundId id : kSpokenSounds) {
        const auto d = ReadFile(std::string("assets/sound/") + kSoundFiles[id]);
        ASSERT_GE(d.size(), 44u) << kSoundFiles[id];
        // Counts on the plain 44-byte header, with a 16-byte format chunk and the data chunk
        // straight after it, whose size is at byte 40.
        const std::vector<unsigned char> samples(d.begin() + 44, d.begin() + 44 + U32(d, 40));
        const auto first =
            std::find_if(samples.begin(), samples.end(), [](unsigned char v) { return v != 128; });
        // Searching backwards and taking base() gives the position just after the last sample that
        // is not 128, the silent level of unsigned 8-bit sound. Silence before and after the voice
        // is thus left out of the count.
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [](unsigned char v) {
                              return v != 128;
                          }).base();
        size_t silent = 0;
        for (auto at = first; at < last; ++at) {
            silent = *at == 128 ? silent + 1 : 0;
            ASSERT_LT(silent, kPassage)
                << kSoundFiles[id] << " at sample " << (at - samples.begin());
        }
    }
}

class TuneTest : public testing::TestWithParam<const char*> {};

TEST_P(TuneTest, StartsWithAnMp3Frame) {
    const auto d = ReadFile(std::string("assets/music/") + GetParam());
    ASSERT_GE(d.size(), 4096u) << GetParam();
    size_t at = 0;
    if (d[0] == 'I' && d[1] == 'D' && d[2] == '3') {  // skip an ID3v2 tag
        // The tag's size is four bytes of 7 bits each and leaves out its own 10-byte header: size
        // bytes 0, 0, 2, 1 mean 257, so the first frame is at 267.
        at = 10 + ((d[6] & 0x7f) << 21 | (d[7] & 0x7f) << 14 | (d[8] & 0x7f) << 7 | (d[9] & 0x7f));
    }
    ASSERT_LT(at + 1, d.size());
    EXPECT_EQ(d[at], 0xff);
    // A frame starts with eleven set bits: the whole first byte and the top three of the second.
    EXPECT_EQ(d[at + 1] & 0xe0, 0xe0) << "frame sync";
    // Stored at the sound card's rate, so that no resampler stands between the tune and the
    // player: MPEG-1 at 44,100 Hz.
    EXPECT_EQ((d[at + 1] >> 3) & 3, 3) << "MPEG-1";
    // Index 0 stands for 44,100 Hz only together with the MPEG-1 bits checked above; in MPEG-2 it
    // is another rate.
    EXPECT_EQ((d[at + 2] >> 2) & 3, 0) << "44,100 Hz";
}

INSTANTIATE_TEST_SUITE_P(Music, TuneTest,
                         testing::Values("theme.mp3", "cooking.mp3", "gameover.mp3",
                                         "highscore.mp3"));

}  // namespace
