// The voices on SDL's sound drivers: a voice is converted to the mixer's format as it starts and
// let go once it has played, so a sound played over and over holds one chunk at the most; and what
// the mixer plays is the sound converted at the voice's frequency, in both channels.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound/resampler.h"
#include "tests/sdl/dummy_drivers.h"
#include "tests/sdl/wait_for.h"

namespace {

// A tone of that many hundredths of a second at 11025 Hz, 8-bit unsigned, well under the mix's
// ceiling.
std::vector<uint8_t> Tone(int hundredths) {
    std::vector<uint8_t> samples(static_cast<size_t>(kVoiceRecordedHertz * hundredths / 100));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<uint8_t>(128 + std::lround(60 * std::sin(i * 0.3)));
    }
    return samples;
}

bool Create(int slot, const std::vector<uint8_t>& samples) {
    return PlatformVoiceCreate(slot, samples.data(), static_cast<uint32_t>(samples.size()));
}

class VoiceChunks : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformAudioOpen());
    }
    void TearDown() override { PlatformAudioClose(); }
};

TEST_F(VoiceChunks, AVoiceHoldsNoChunkUntilItPlaysAndLetsItGoOnceItHasPlayed) {
    for (int slot = 0; slot < 28; ++slot) {
        ASSERT_TRUE(Create(slot, Tone(50)));
    }
    EXPECT_EQ(VoiceChunksHeld(), 0) << "made ready, none played";
    ASSERT_TRUE(PlatformVoicePlay(5));
    EXPECT_EQ(VoiceChunksHeld(), 1);
    EXPECT_EQ(PlatformVoiceIsPlaying(5), 1);
    EXPECT_TRUE(WaitFor([] { return PlatformVoiceIsPlaying(5) == 0; }));
    EXPECT_EQ(VoiceChunksHeld(), 0);
}

TEST_F(VoiceChunks, AnEffectPlayedManyTimesHoldsOneChunkAtTheMost) {
    ASSERT_TRUE(Create(0, Tone(3)));
    ASSERT_TRUE(Create(1, Tone(3)));
    int most = 0;
    for (int play = 0; play < 40; ++play) {
        // played again while it plays, or after it ended: it starts over from one chunk
        ASSERT_TRUE(PlatformVoicePlay(0));
        if (play % 2 == 0) {
            ASSERT_TRUE(PlatformVoicePlay(0));
        }
        most = std::max(most, VoiceChunksHeld());
        ASSERT_TRUE(WaitFor([] { return PlatformVoiceIsPlaying(0) == 0; })) << "play " << play;
    }
    EXPECT_EQ(most, 1);
    ASSERT_TRUE(PlatformVoicePlay(1));
    EXPECT_EQ(VoiceChunksHeld(), 1) << "the other voice's ended chunk is let go";
}

TEST_F(VoiceChunks, VoicesPlayingAtOnceHoldOneChunkEach) {
    for (int slot : {2, 7, 9}) {
        ASSERT_TRUE(Create(slot, Tone(80)));
        ASSERT_TRUE(PlatformVoicePlay(slot));
    }
    EXPECT_EQ(VoiceChunksHeld(), 3);
    PlatformVoiceStop(7);
    EXPECT_EQ(PlatformVoiceIsPlaying(7), 0);
    EXPECT_EQ(VoiceChunksHeld(), 2);
    PlatformVoiceDestroy(2);
    EXPECT_EQ(VoiceChunksHeld(), 1);
    EXPECT_EQ(PlatformVoiceIsPlaying(9), 1);
}

TEST_F(VoiceChunks, ANewFrequencyStopsTheVoiceAndItPlaysAgainAtIt) {
    ASSERT_TRUE(Create(4, Tone(80)));
    ASSERT_TRUE(PlatformVoicePlay(4));
    ASSERT_TRUE(PlatformVoiceSetFrequency(4, 22050));
    EXPECT_EQ(PlatformVoiceIsPlaying(4), 0);
    EXPECT_EQ(VoiceChunksHeld(), 0);
    ASSERT_TRUE(PlatformVoicePlay(4));
    EXPECT_EQ(PlatformVoiceIsPlaying(4), 1);
    EXPECT_FALSE(PlatformVoiceSetFrequency(4, kVoiceHighestHertz + 1));
    EXPECT_EQ(PlatformVoiceIsPlaying(4), 1) << "a frequency refused changes nothing";
}

// What SDL's disk driver wrote: signed 16-bit frames, both channels in turn.
std::vector<int16_t> ReadPlayed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST(VoiceHeard, TheMixerPlaysTheSoundConvertedAtTheVoicesFrequencyInBothChannels) {
    struct Case {
        const char* what;
        int hertz;
    };
    const Case cases[] = {{"as recorded", kVoiceRecordedHertz}, {"twice as high", 22050}};
    const std::vector<uint8_t> tone = Tone(20);
    for (const Case& c : cases) {
        const std::string path = testing::TempDir() + "voice_heard_" + std::to_string(getpid()) +
                                 "_" + std::to_string(c.hertz);
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        ASSERT_TRUE(PlatformAudioOpen()) << c.what;
        ASSERT_TRUE(Create(0, tone));
        ASSERT_TRUE(PlatformVoiceSetFrequency(0, c.hertz));
        ASSERT_TRUE(PlatformVoicePlay(0));
        EXPECT_TRUE(WaitFor([] { return PlatformVoiceIsPlaying(0) == 0; })) << c.what;
        PlatformAudioClose();
        UseDummyDrivers();

        const std::vector<int16_t> played = ReadPlayed(path);
        std::remove(path.c_str());
        const std::vector<int16_t> sound =
            ResampleToSigned16(tone.data(), tone.size(), c.hertz, 44100);
        size_t start = 0;
        while (start < played.size() && played[start] == 0) {
            ++start;
        }
        size_t first = 0;
        while (first < sound.size() && sound[first] == 0) {
            ++first;
        }
        ASSERT_GE(start / 2, first) << c.what << ": the sound began before the recording";
        const size_t begins = start / 2 - first;  // the frame where the sound begins
        ASSERT_GE(played.size(), 2 * (begins + sound.size())) << c.what;
        int wrong = 0;
        for (size_t frame = 0; frame < sound.size(); ++frame) {
            wrong += played[2 * (begins + frame)] != sound[frame];
            wrong += played[2 * (begins + frame) + 1] != sound[frame];
        }
        EXPECT_EQ(wrong, 0) << c.what << ": of " << 2 * sound.size() << " samples";
    }
}

}  // namespace
