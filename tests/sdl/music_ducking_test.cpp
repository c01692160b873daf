// The tune under speech, on SDL's dummy sound driver: a voice that speaks steps the tune down
// for as long as it plays and lets it back up after; any other voice leaves the tune alone.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

constexpr int kSpeech = 3;
constexpr int kBelch = 4;
constexpr int32_t kTuneLevel = -1000;  // the music's default setting

// Turns hundredths of a decibel into the mixer's scale, which ends at 128. Dividing by 2000 gives
// the exponent of an amplitude ratio: -1000 is -10 dB, ten to the power -0.5 is 0.316, and 128
// times that is 40.48, rounded to 40.
int Level(int32_t hundredthsOfDecibel) {
    return static_cast<int>(
        std::lround(MIX_MAX_VOLUME * std::pow(10.0, hundredthsOfDecibel / 2000.0)));
}

// Asks up to 200 times, 10 ms apart, so for about two seconds, and once more at the end so that a
// change during the last sleep still counts.
bool WaitFor(const std::function<bool()>& seen) {
    for (int wait = 0; wait < 200; ++wait) {
        if (seen()) {
            return true;
        }
        SDL_Delay(10);
    }
    return seen();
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
    // The two levels are added as decibels before the conversion; adding converted volumes would
    // give a different number.
    const int under = Level(kTuneLevel + kMusicUnderSpeech);
    EXPECT_TRUE(WaitFor([&] { return Mix_VolumeMusic(-1) == under; })) << Mix_VolumeMusic(-1);
    EXPECT_EQ(PlatformVoiceIsPlaying(kSpeech), 1) << "down well before the words end";
    EXPECT_TRUE(WaitFor([] { return PlatformVoiceIsPlaying(kSpeech) == 0; }));
    EXPECT_TRUE(WaitFor([] { return Mix_VolumeMusic(-1) == Level(kTuneLevel); }))
        << Mix_VolumeMusic(-1);
}

TEST_F(MusicDucking, AVoiceThatDoesNotSpeakLeavesTheTuneAlone) {
    ASSERT_TRUE(PlatformVoicePlay(kBelch));
    int lowest = Mix_VolumeMusic(-1);
    // The volume is sampled at each poll until the belch ends, so a dip in the middle is caught
    // too.
    ASSERT_TRUE(WaitFor([&] {
        lowest = std::min(lowest, Mix_VolumeMusic(-1));
        return PlatformVoiceIsPlaying(kBelch) == 0;
    }));
    EXPECT_EQ(lowest, Level(kTuneLevel));
}

TEST_F(MusicDucking, ALevelSetUnderSpeechIsKeptDownAndRestoredAfter) {
    ASSERT_TRUE(PlatformVoicePlay(kSpeech));
    // The step down must have happened first, so that the new setting arrives while the tune is
    // already held under speech.
    ASSERT_TRUE(WaitFor([] { return Mix_VolumeMusic(-1) < Level(kTuneLevel); }));
    ASSERT_TRUE(PlatformMusicSetVolume(kVoiceFullLevel));
    // Full level adds nothing to the sum, so what is left is the step for speech alone, and the
    // mixer's maximum once the words are over.
    EXPECT_TRUE(WaitFor([] { return Mix_VolumeMusic(-1) == Level(kMusicUnderSpeech); }))
        << Mix_VolumeMusic(-1);
    EXPECT_TRUE(WaitFor([] { return Mix_VolumeMusic(-1) == MIX_MAX_VOLUME; }))
        << Mix_VolumeMusic(-1);
}

}  // namespace
