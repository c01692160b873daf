// The pause's hold on the mixer, on SDL's dummy sound driver: a held voice still plays after its
// length has gone by, a held tune stands where it was, and both go on when let go.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

// Whether the tune is beyond that position within five seconds.
bool TunePasses(double position) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (TuneSeconds() <= position) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        SDL_Delay(10);
    }
    return true;
}

class AudioHold : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformAudioOpen());
        SDL_Delay(10);  // the mixer takes a hold at SDL's tick 0 for none
        std::vector<uint8_t> samples(11025 / 4, 128);  // a quarter of a second
        ASSERT_TRUE(PlatformVoiceCreate(0, samples.data(), static_cast<uint32_t>(samples.size())));
    }
    void TearDown() override {
        PlatformAudioHold(false);
        PlatformAudioClose();
    }
};

TEST_F(AudioHold, AHeldVoicePlaysOnAfterTheHold) {
    ASSERT_TRUE(PlatformVoicePlay(0));
    PlatformAudioHold(true);
    SDL_Delay(600);
    EXPECT_EQ(PlatformVoiceIsPlaying(0), 1);
    PlatformAudioHold(false);
    for (int wait = 0; wait < 100 && PlatformVoiceIsPlaying(0) == 1; ++wait) {
        SDL_Delay(20);
    }
    EXPECT_EQ(PlatformVoiceIsPlaying(0), 0);
}

TEST_F(AudioHold, AHeldTuneStandsWhereItWas) {
    ASSERT_TRUE(PlatformMusicOpen(POO_BINARY_DIR "/music/theme.mp3"));
    ASSERT_TRUE(PlatformMusicPlay());
    ASSERT_TRUE(TunePasses(0.1));
    PlatformAudioHold(true);
    SDL_Delay(100);  // the tune fades out over a few milliseconds, going on as it does
    double held = TuneSeconds();
    SDL_Delay(400);
    EXPECT_DOUBLE_EQ(TuneSeconds(), held);
    PlatformAudioHold(false);
    EXPECT_TRUE(TunePasses(held));
}

TEST_F(AudioHold, ATuneTheGamePausedStaysPausedAfterTheHold) {
    ASSERT_TRUE(PlatformMusicOpen(POO_BINARY_DIR "/music/theme.mp3"));
    ASSERT_TRUE(PlatformMusicPlay());
    ASSERT_TRUE(PlatformMusicPause());
    PlatformAudioHold(true);
    PlatformAudioHold(false);
    SDL_Delay(100);
    EXPECT_FALSE(TuneIsHeard());
}

}  // namespace
