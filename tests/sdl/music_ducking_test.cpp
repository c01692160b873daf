// The tune under speech, on SDL's dummy sound driver: a voice that speaks steps the tune down
// for as long as it plays and lets it back up after; any other voice leaves the tune alone.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/dummy_drivers.h"
#include "tests/sdl/wait_for.h"

namespace {

constexpr int kSpeech = 3;
constexpr int kBelch = 4;
constexpr int32_t kTuneLevel = -1000;  // the music's default setting

// The tune's level as it is mixed now, in hundredths of a decibel.
int32_t Heard() {
    return static_cast<int32_t>(std::lround(2000.0 * std::log10(MusicGain())));
}

class MusicDucking : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformAudioOpen());
        // 128 is the middle of unsigned 8-bit sound, so both voices are silent; the tests need
        // only their length.
        std::vector<uint8_t> samples(11025 / 2, 128);  // half a second
        for (int slot : {kSpeech, kBelch}) {
            ASSERT_TRUE(
                PlatformVoiceCreate(slot, samples.data(), static_cast<uint32_t>(samples.size())));
        }
        // The belch slot gets the same samples without this mark, so the mark alone sets the two
        // voices apart.
        PlatformVoiceSetSpeech(kSpeech, true);
        ASSERT_TRUE(PlatformMusicOpen(POO_BINARY_DIR "/music/theme.mp3"));
        ASSERT_TRUE(PlatformMusicSetVolume(kTuneLevel));
        ASSERT_TRUE(PlatformMusicPlay());
    }
    void TearDown() override { PlatformAudioClose(); }
};

TEST_F(MusicDucking, ATuneStepsDownWhileWordsPlayAndComesBackAfter) {
    ASSERT_TRUE(PlatformVoicePlay(kSpeech));
    const int32_t under = kTuneLevel + kMusicUnderSpeech;
    EXPECT_TRUE(WaitFor([&] { return Heard() == under; })) << Heard();
    EXPECT_EQ(PlatformVoiceIsPlaying(kSpeech), 1) << "down well before the words end";
    EXPECT_TRUE(WaitFor([] { return PlatformVoiceIsPlaying(kSpeech) == 0; }));
    EXPECT_TRUE(WaitFor([] { return Heard() == kTuneLevel; })) << Heard();
}

TEST_F(MusicDucking, AVoiceThatDoesNotSpeakLeavesTheTuneAlone) {
    ASSERT_TRUE(PlatformVoicePlay(kBelch));
    int32_t lowest = Heard();
    ASSERT_TRUE(WaitFor([&] {
        lowest = std::min(lowest, Heard());
        return PlatformVoiceIsPlaying(kBelch) == 0;
    }));
    EXPECT_EQ(lowest, kTuneLevel);
}

TEST_F(MusicDucking, ALevelSetUnderSpeechIsKeptDownAndRestoredAfter) {
    ASSERT_TRUE(PlatformVoicePlay(kSpeech));
    ASSERT_TRUE(WaitFor([] { return Heard() < kTuneLevel; }));
    ASSERT_TRUE(PlatformMusicSetVolume(kVoiceFullLevel));
    EXPECT_TRUE(WaitFor([] { return Heard() == kMusicUnderSpeech; })) << Heard();
    EXPECT_TRUE(WaitFor([] { return Heard() == kVoiceFullLevel; })) << Heard();
}

}  // namespace
