// The table screen: it shows the table, loops its music and leaves on a fresh Enter or Escape.
#include <algorithm>
#include <cstring>

#include "art/screen_art.h"
#include "audio/music_player.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"
#include "video/font.h"

namespace {

using HighScoreScreen = GameRun;

TEST_F(HighScoreScreen, MusicLoopsWhenItEnds) {
    SkipIntro();
    Choose(ItemHighScores);
    ASSERT_TRUE(g_music->IsPlaying());
    uint32_t length = HeadlessMusicLength();
    ASSERT_GT(length, 0u);
    SkipPasses(static_cast<int64_t>(length) * 60 / 1000 + 60);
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

// Which pixels of the cell (left, top, 100 x 16) the text drew over the background picture.
std::vector<bool> TextIn(int left, int top) {
    const uint16_t* picture = HeadlessFrame();
    std::vector<bool> text;
    for (int y = top; y < top + 16; ++y) {
        for (int x = left; x < left + 100; ++x) {
            text.push_back(picture[y * 320 + x] != g_highScorePicture->pixels[y * 320 + x]);
        }
    }
    return text;
}

// The all-"CHEATER!" table: every row shows the same name, and the scores 100 down to 10.
TEST_F(HighScoreScreen, CheaterTableShowsTheSameNameOnEveryRow) {
    SkipIntro();
    Choose(ItemHighScores);
    ResetHighScores(1);
    for (int i = 0; i < 5; ++i) {
        Pass();
        EXPECT_TRUE(Sounds().empty());
    }
    std::vector<bool> firstName = TextIn(83, 58);
    EXPECT_TRUE(std::find(firstName.begin(), firstName.end(), true) != firstName.end());
    for (int i = 1; i < kHighScoreCount; ++i) {
        EXPECT_EQ(TextIn(83, 58 + 16 * i), firstName) << "row " << i;
        EXPECT_NE(TextIn(183, 58 + 16 * i), TextIn(183, 58)) << "row " << i;
    }
}

// The screen keeps the advance of the screen before it; at 10 pixels a nine-character name
// still stands on one line in its box.
TEST_F(HighScoreScreen, NineCharactersAtTenPixelsFitTheirBox) {
    SkipIntro();
    Choose(ItemHighScores);
    SetCharAdvance(10);
    std::strcpy(g_highScores.names[0], "WWWWWWWW");
    Pass();
    std::vector<uint16_t> eight(HeadlessFrame(), HeadlessFrame() + 320 * 240);
    std::strcpy(g_highScores.names[0], "WWWWWWWWW");
    Pass();
    const uint16_t* nine = HeadlessFrame();
    int ninthGlyph = 0;
    int elsewhere = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (nine[y * 320 + x] != eight[y * 320 + x]) {
                bool ninth = x >= 163 && x < 173 && y >= 58 && y < 74;
                ++(ninth ? ninthGlyph : elsewhere);
            }
        }
    }
    EXPECT_GT(ninthGlyph, 0);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
