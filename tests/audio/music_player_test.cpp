#include <gtest/gtest.h>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"

namespace {

// A tune of 100 frames (2612 ms) in a scratch program folder, with the sound device open.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessReset();
        WriteTune(folder.Path(), "tune.mp3", 100);
        HeadlessSetProgramFolder(folder.Path());
        InitSound();
    }
    void TearDown() override {
        ShutdownSound();
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    ScratchFolder folder;
    MusicPlayer player;
};

TEST_F(MusicTest, LoadThenPlayStartsFromTheBeginning) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    EXPECT_EQ(player.state, MusicStopped);
    EXPECT_EQ(player.fileName, "music/tune.mp3");
    EXPECT_EQ(HeadlessMusicLength(), 2612u);
    EXPECT_EQ(player.Play(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
    EXPECT_EQ(player.Play(), kMusicCannotPlay);
    EXPECT_EQ(player.state, MusicPlaying);
}

TEST_F(MusicTest, StopHoldsThePlaceAndRestartGoesBack) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    EXPECT_EQ(player.Stop(), kMusicCannotStop);
    player.Play();
    HeadlessSetTime(2000);
    EXPECT_EQ(player.Stop(), 0);
    EXPECT_EQ(player.state, MusicStopped);
    HeadlessSetTime(9000);
    player.Play();
    HeadlessSetTime(9600);
    EXPECT_FALSE(player.IsFinished());  // 600 ms after the 2000 it held at
    HeadlessSetTime(9700);
    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(player.IsFinished());  // the end stays reached
    EXPECT_EQ(player.Restart(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
    EXPECT_FALSE(player.IsFinished());
    HeadlessSetTime(9700 + 2612);
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(MusicTest, RestartOfATuneThatNeverPlayedStartsIt) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    EXPECT_EQ(player.Restart(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
}

TEST_F(MusicTest, FinishedOnlyWhilePlaying) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    player.Play();
    HeadlessSetTime(5000);
    EXPECT_EQ(player.Pause(), 0);
    EXPECT_EQ(player.state, MusicPaused);
    EXPECT_FALSE(player.IsFinished());
    EXPECT_EQ(player.Stop(), 0);
    EXPECT_FALSE(player.IsFinished());
    EXPECT_EQ(player.Pause(), 0);
    EXPECT_EQ(player.Pause(), kMusicCannotPause);
}

TEST_F(MusicTest, VolumeIsClampedToSilenceAndFullLevel) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    for (auto [given, set] : {std::pair{500, 0}, {-1000, -1000}, {-20000, -10000}}) {
        EXPECT_EQ(player.SetVolume(given), 0);
        EXPECT_EQ(HeadlessMusicVolume(), set);
    }
}

TEST_F(MusicTest, AMissingTuneLeavesThePlayerEmpty) {
    EXPECT_LT(player.Load("music/none.mp3"), 0);
    EXPECT_EQ(player.state, MusicEmpty);
    EXPECT_EQ(player.SetVolume(-1000), kMusicNoVolume);
    EXPECT_EQ(player.Play(), kMusicCannotPlay);
    EXPECT_EQ(player.Stop(), kMusicCannotStop);
    EXPECT_EQ(player.Restart(), kMusicNotLoaded);
    EXPECT_FALSE(player.IsFinished());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MusicTest, AFileThatIsNoTuneCannotBeLoaded) {
    WriteFile(folder.Path() + "music/noise.mp3", {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_LT(player.Load("music/noise.mp3"), 0);
    EXPECT_EQ(player.state, MusicEmpty);
}

TEST_F(MusicTest, ANewTuneReplacesTheOld) {
    WriteTune(folder.Path(), "short.mp3", 10);
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    player.Play();
    player.Stop();
    ASSERT_EQ(player.Load("music/short.mp3"), 0);
    EXPECT_EQ(player.state, MusicStopped);
    EXPECT_EQ(HeadlessMusicLength(), 261u);
}

}  // namespace
