// Tunes on the real mixer: the tune plays on into its start, so that a restart at the end leaves
// no gap, while the game still sees every end as it polls, and a tune left at its end goes quiet.
// short_tune.mp3 is half a second of a 440 Hz tone (sox, then lame as our tunes are made).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::milliseconds(16);

class MusicLoop : public ::testing::Test {
   protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // a mixer that runs without a sound card
        ASSERT_TRUE(PlatformAudioOpen()) << SDL_GetError();
        ASSERT_TRUE(PlatformMusicOpen(std::string(POO_SOURCE_DIR) + "/tests/sdl/short_tune.mp3"));
        ASSERT_TRUE(PlatformMusicPlay());
    }
    void TearDown() override { PlatformAudioClose(); }

    // Polls once a frame, as the screens do, until the end is reported; false after two seconds.
    // positionBefore is where the mixer said the tune stood at the poll before the end.
    bool WaitForTheEnd() {
        double position = TuneSeconds();
        for (auto until = Clock::now() + std::chrono::seconds(2); Clock::now() < until;) {
            std::this_thread::sleep_for(kFrame);
            positionBefore = position;
            position = TuneSeconds();
            if (PlatformMusicReachedEnd()) {
                return true;
            }
        }
        return false;
    }

    double positionBefore = 0.0;
};

TEST_F(MusicLoop, ARestartAtEveryEndKeepsTheTuneHeard) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(WaitForTheEnd()) << "round " << round;
        // told of the end, the tune has already gone on into the start: no gap to wait out
        EXPECT_TRUE(TuneIsHeard()) << "round " << round;
        EXPECT_LT(TuneSeconds(), positionBefore) << "round " << round;
        ASSERT_TRUE(PlatformMusicPause());
        ASSERT_TRUE(PlatformMusicRewind());
        ASSERT_TRUE(PlatformMusicPlay());
        EXPECT_TRUE(TuneIsHeard()) << "round " << round;
        EXPECT_FALSE(PlatformMusicReachedEnd()) << "round " << round;
    }
}

TEST_F(MusicLoop, ATuneLeftAtItsEndStaysThereAndFallsSilent) {
    ASSERT_TRUE(WaitForTheEnd());
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(kFrame);
        ASSERT_TRUE(PlatformMusicReachedEnd()) << "frame " << frame;
    }
    EXPECT_FALSE(TuneIsHeard());
    // a later restart, as the menu makes once its intro is over, starts from the beginning
    ASSERT_TRUE(PlatformMusicRewind());
    ASSERT_TRUE(PlatformMusicPlay());
    EXPECT_TRUE(TuneIsHeard());
    EXPECT_FALSE(PlatformMusicReachedEnd());
}

TEST_F(MusicLoop, AHeldTuneReportsNoEnd) {
    ASSERT_TRUE(WaitForTheEnd());
    ASSERT_TRUE(PlatformMusicPause());
    std::this_thread::sleep_for(kFrame);
    EXPECT_FALSE(PlatformMusicReachedEnd());
}

}  // namespace
