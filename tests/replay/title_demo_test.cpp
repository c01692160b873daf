// The title when nobody plays: after attract_seconds without a key, a kept game (or the game's own
// demo) plays; a key brings the title back as it was, and the demo leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings_file.h"
#include "audio/music_player.h"
#include "core/random.h"
#include "core/settings.h"
#include "platform/headless/headless.h"
#include "replay/kept_replays.h"
#include "replay/playback.h"
#include "replay/title_demo.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

constexpr int kPassesInThirtySeconds = 30 * 60;

bool DemoPlaying() {
    return PlaybackActive() && PlaybackKindNow() == PlaybackDemo;
}

std::vector<std::string> FolderFiles() {
    std::vector<std::string> files = PlatformListFiles("./");
    std::sort(files.begin(), files.end());
    return files;
}

class TitleDemo : public GameRun {
   protected:
    // The program started, its title left alone until a little before the demo is due.
    void WaitNearlyThirtySeconds() {
        Start();
        Pass();
        while (PassStart() + 100 < 30000) {
            Pass();
        }
    }
};

TEST_F(TitleDemo, PlaysAfterThirtySecondsAndAKeyBringsTheTitleBackAsItWas) {
    WaitNearlyThirtySeconds();
    ASSERT_FALSE(DemoPlaying());
    std::vector<uint16_t> title = Screen();
    uint32_t random = game::randomState();
    std::vector<std::string> files = FolderFiles();
    std::string tune = g_music->fileName;
    MusicPlayer* titleMusic = g_music;
    uint32_t titleTuneLength = HeadlessMusicLength();
    ASSERT_GT(titleTuneLength, 0u);
    Passes(10);
    ASSERT_TRUE(DemoPlaying()) << "no demo after 30 s on the title";
    Passes(600);
    EXPECT_EQ(g_gameMode, ModePlay);
    EXPECT_EQ(HeadlessMusicLength(), titleTuneLength) << "the title's tune stopped for the demo";
    EXPECT_NE(Screen(), title);
    Replay builtIn;
    ASSERT_TRUE(BuiltInDemo(builtIn));
    EXPECT_EQ(PlaybackReplay(), builtIn) << "no game is kept: the game's own demo plays";
    Pass({DIK_SPACE});
    EXPECT_FALSE(DemoPlaying());
    EXPECT_EQ(g_gameMode, ModeMenu);
    Pass();
    EXPECT_EQ(Screen(), title);
    EXPECT_EQ(game::randomState(), random);
    EXPECT_EQ(g_music, titleMusic);
    EXPECT_EQ(g_music->fileName, tune);
    EXPECT_EQ(FolderFiles(), files) << "the demo left a file behind";
}

TEST_F(TitleDemo, AVolumeKeyIsAKeyAndZeroSecondsIsNever) {
    WaitNearlyThirtySeconds();
    Passes(3, {DIK_S});
    for (int pass = 0; pass < kPassesInThirtySeconds - 60; ++pass) {
        Pass();
        ASSERT_FALSE(DemoPlaying()) << "a volume key held did not count, pass " << pass;
    }
    Passes(120);
    EXPECT_TRUE(DemoPlaying());
    Finish();
    Reset(ProgramFolder());
    WriteText("./poo.cfg", "attract_seconds=0\n");
    LoadSettings();
    WaitNearlyThirtySeconds();
    Passes(4 * kPassesInThirtySeconds);
    EXPECT_FALSE(DemoPlaying());
}

TEST_F(TitleDemo, TheBestKeptGameWritesNothingWhenItPlays) {
    Replay best;
    ASSERT_TRUE(BuiltInDemo(best));
    best.game = GameVersion();
    best.name = "Best";
    best.entry = 1;
    Replay other = best;
    other.name = "Other";
    other.score = best.score - 10;
    std::string whyNot;
    ASSERT_TRUE(PlatformMakeFolder(ReplayFolder(), whyNot));
    WriteText(ReplayFolder() + "a.replay", FormatReplay(other));
    WriteText(ReplayFolder() + "b.replay", FormatReplay(best));
    WaitNearlyThirtySeconds();
    Passes(10);
    ASSERT_TRUE(DemoPlaying());
    EXPECT_EQ(PlaybackReplay().name, "Best");
    // Played to its end: its name entry enters nothing in the table.
    while (DemoPlaying()) {
        Pass();
    }
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_NE(std::string(g_highScores.names[0]), "Best");
    std::vector<std::string> kept = PlatformListFiles(ReplayFolder());
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{}) << "the demo saved a file";
}

}  // namespace
