// The table screen: it shows the table, loops its music and leaves on a fresh Enter or Escape.
#include <algorithm>

#include "audio/music_player.h"
#include "platform/headless/headless.h"
#include "screen_run.h"

namespace {

using HighScoreScreen = ScreenRun;

TEST_F(HighScoreScreen, MusicLoopsWhenItEnds) {
    SkipIntro();
    Choose(ItemHighScores);
    ASSERT_TRUE(g_music->IsPlaying());
    uint32_t length = HeadlessMusicLength();
    ASSERT_GT(length, 0u);
    frame_ += static_cast<int64_t>(length) * 60 / 1000 + 60;
    Pass();
    EXPECT_EQ(g_gameMode, ModeHighScores);
    EXPECT_TRUE(g_music->IsPlaying());
    EXPECT_FALSE(g_music->IsFinished());
}

// The rows follow the table: a changed table draws a different picture.
TEST_F(HighScoreScreen, RowsShowTheTable) {
    SkipIntro();
    Choose(ItemHighScores);
    Pass();
    std::vector<uint16_t> before(HeadlessFrame(), HeadlessFrame() + 320 * 240);
    InsertHighScore("Zog", 12345);
    Pass();
    std::vector<uint16_t> after(HeadlessFrame(), HeadlessFrame() + 320 * 240);
    int changedOutsideTheRows = 0;
    int changedInTheRows = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (before[y * 320 + x] != after[y * 320 + x]) {
                bool inRows = x >= 83 && x < 283 && y >= 58 && y < 218;
                ++(inRows ? changedInTheRows : changedOutsideTheRows);
            }
        }
    }
    EXPECT_GT(changedInTheRows, 0);
    EXPECT_EQ(changedOutsideTheRows, 0);
}

}  // namespace
