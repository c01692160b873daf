// The end of a game: "You lost!", the pause with its tune, the bouncing picture, the verdict, the
// name entry and the hand-over to the high-score table.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "tests/play/play_fixture.h"
#include "tests/support/fixture_files.h"

namespace {

struct Area {
    int left, top, width, height;
};

bool Differ(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, Area area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (a[y * 320 + x] != b[y * 320 + x]) {
                return true;
            }
        }
    }
    return false;
}

constexpr Area kVerdictArea{16, 150, 134, 50};
constexpr Area kNameArea{16, 200, 134, 40};
constexpr Area kTextArea{16, 100, 134, 140};

TEST_F(PlayTest, EnterAfterLosingStartsThePauseWithTheGameOverTune) {
    StartPlaying();
    LoseGame();
    Passes(20);
    EXPECT_EQ(g_modeState, PhaseLost);
    Pass({DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseGameOverPause);
    EXPECT_EQ(g_keyLatch, 1);
    EXPECT_TRUE(g_music->IsPlaying());
    EXPECT_NE(g_music->fileName.find("gameover.mp3"), std::string::npos);
}

TEST_F(PlayTest, EnterHeldWhenPooIsFinishedGoesStraightToThePause) {
    StartPlaying();
    g_poo->finished = 1;
    Pass({DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseLost);
    Pass({DIK_RETURN});
    EXPECT_EQ(g_modeState, PhaseGameOverPause);
}

// A folder with the sounds and no tunes: no music can play.
class SilentPlayTest : public PlayTest {
   protected:
    std::string ProgramFolder() override {
        std::filesystem::path silent = folder_.Path() + "program";
        std::filesystem::create_directories(silent);
        std::filesystem::create_directory_symlink(std::filesystem::path(POO_BINARY_DIR) / "sound",
                                                  silent / "sound");
        return silent.string() + "/";
    }
};

// The pause lasts its 70 steps, game after game, with or without music.
void ExpectSeventyStepPauses(PlayTest& test) {
    for (int game = 0; game < 2; ++game) {
        test.StartPlaying();
        test.LoseGame();
        test.Pass({DIK_RETURN});
        ASSERT_EQ(g_modeState, PhaseGameOverPause);
        for (int step = 1; step < 70; ++step) {
            test.Pass();
            ASSERT_EQ(g_modeState, PhaseGameOverPause) << "game " << game << " step " << step;
        }
        test.Pass();
        ASSERT_EQ(g_modeState, PhaseNameEntry) << "game " << game;
        test.Pass();
        test.Pass({DIK_RETURN});
        ASSERT_EQ(g_gameMode, ModeHighScores);
        test.Pass();
        test.Pass({DIK_RETURN});
        ASSERT_EQ(g_gameMode, ModeMenu);
        test.Pass();
    }
}

TEST_F(PlayTest, GameOverPauseLastsSeventySteps) {
    ExpectSeventyStepPauses(*this);
}

TEST_F(SilentPlayTest, GameOverPauseEndsWithoutMusic) {
    ASSERT_FALSE(g_music->IsLoaded());
    ExpectSeventyStepPauses(*this);
}

TEST_F(PlayTest, GameOverPictureBouncesTo425StepsThenRests) {
    StartPlaying();
    ReachNameEntry();
    EXPECT_EQ(g_cardOffset, -640);  // still wholly below the screen
    std::vector<int16_t> offsets;
    std::vector<std::vector<uint16_t>> screens;
    for (int step = 1; step <= 500; ++step) {
        Pass();
        offsets.push_back(g_cardOffset);
        screens.push_back(Screen());
        bool rests = g_cardOffset == 0 && g_cardVelocity == 0.0;
        ASSERT_EQ(rests, step >= 425) << "step " << step;
    }
    EXPECT_EQ(std::count(offsets.begin(), offsets.begin() + 425, 0), 11);  // landings
    EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), 180);
    EXPECT_EQ(g_cardBounces, 10);
    // The texts first show on the picture at rest.
    int lastLanding = 0;
    for (int step = 1; step < 425; ++step) {
        if (offsets[step - 1] == 0) {
            lastLanding = step;
        }
    }
    EXPECT_TRUE(Differ(screens[lastLanding - 1], screens[424], kTextArea));
    EXPECT_FALSE(Differ(screens[424], screens[499], kTextArea));
}

// The verdict at rest: only a score above the last entry asks for the name and shows it.
TEST_F(PlayTest, VerdictAsksForANameOnlyAboveTheBar) {
    std::vector<std::vector<uint16_t>> shown;
    for (uint32_t score : {500u, 10u, 5u}) {
        StartPlaying();
        g_poo->score = score;
        ReachNameEntry();
        Passes(425);
        shown.push_back(Screen());
        Pass({DIK_Q});
        Pass();
        shown.push_back(Screen());
        Pass({DIK_ESCAPE});
        Pass();
        ASSERT_EQ(g_gameMode, ModeMenu);
    }
    ASSERT_EQ(g_highScores.scores[9], 10);
    EXPECT_TRUE(Differ(shown[0], shown[2], kVerdictArea));   // 500 against 10
    EXPECT_FALSE(Differ(shown[2], shown[4], kVerdictArea));  // 10 as 5: no high score
    EXPECT_TRUE(Differ(shown[0], shown[1], kNameArea));      // the typed "q" shows
    EXPECT_FALSE(Differ(shown[2], shown[3], kNameArea));     // and only for a high score
}

// The name is asked for once the card rests with a high score on it, until it is confirmed; a
// game without a high score never asks.
TEST_F(PlayTest, TheNameIsAskedOnlyWhenTheCardRestsWithAHighScore) {
    struct Case {
        const char* what;
        uint32_t score;
        bool asked;
    } cases[] = {{"a high score", 500, true}, {"no high score", 5, false}};
    for (const Case& c : cases) {
        StartPlaying();
        g_poo->score = c.score;
        EXPECT_FALSE(NameAsked()) << c.what << ": in play";
        ReachNameEntry();
        Passes(424);
        EXPECT_FALSE(NameAsked()) << c.what << ": the card still bounces";
        Pass();
        EXPECT_EQ(NameAsked(), c.asked) << c.what << ": the card rests";
        Pass({DIK_RETURN});
        Pass();
        EXPECT_FALSE(NameAsked()) << c.what << ": confirmed";
        EXPECT_EQ(g_gameMode, ModeHighScores) << c.what;
    }
}

struct TypingCase {
    const char* what;
    std::vector<std::vector<uint8_t>> frames;
    const char* name;
};

class NameEntryTest : public PlayTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(NameEntryTest, TypesWhatTheKeysGive) {
    StartPlaying();
    g_poo->score = 500;
    ReachNameEntry();
    Pass();
    for (const std::vector<uint8_t>& keys : GetParam().frames) {
        Pass(keys);
    }
    EXPECT_STREQ(g_playerName, GetParam().name);
    EXPECT_EQ(g_playerNameLength, static_cast<int16_t>(std::strlen(GetParam().name)));
    EXPECT_EQ(g_modeState, PhaseNameEntry);
}

using Keys = std::vector<uint8_t>;
const Keys kNone{};

INSTANTIATE_TEST_SUITE_P(
    Typing, NameEntryTest,
    testing::Values(
        TypingCase{"held", {{DIK_A}, {DIK_A}, {DIK_A}}, "a"},
        TypingCase{"twice", {{DIK_A}, kNone, {DIK_A}}, "aa"},
        TypingCase{"shifted", {{DIK_LSHIFT, DIK_A}, {DIK_LSHIFT, DIK_A}}, "A"},
        TypingCase{"shift added", {{DIK_A}, {DIK_A, DIK_RSHIFT}, {DIK_A}}, "a"},
        TypingCase{"shift then again", {{DIK_A}, {DIK_LSHIFT}, {DIK_LSHIFT, DIK_A}}, "aA"},
        TypingCase{"digits and signs",
                   {{DIK_1}, kNone, {DIK_LSHIFT, DIK_1}, kNone, {DIK_SPACE}, kNone, {DIK_SLASH}},
                   "1! /"},
        TypingCase{"colon refused", {{DIK_LSHIFT, DIK_SEMICOLON}, kNone, {DIK_B}}, "b"},
        TypingCase{"shift let go types nothing more",
                   {{DIK_LSHIFT, DIK_SEMICOLON}, {DIK_SEMICOLON}, {DIK_SEMICOLON}},
                   ""},
        TypingCase{"higher code waits", {{DIK_A}, {DIK_A, DIK_S}, {DIK_S}, {DIK_S}}, "as"},
        TypingCase{"lower code at once", {{DIK_S}, {DIK_S, DIK_A}}, "sa"},
        TypingCase{"nine refused",
                   {{DIK_Q},
                    kNone,
                    {DIK_W},
                    kNone,
                    {DIK_E},
                    kNone,
                    {DIK_R},
                    kNone,
                    {DIK_T},
                    kNone,
                    {DIK_Y},
                    kNone,
                    {DIK_U},
                    kNone,
                    {DIK_I},
                    kNone,
                    {DIK_O}},
                   "qwertyui"},
        TypingCase{"backspace one a press",
                   {{DIK_A}, kNone, {DIK_B}, {DIK_BACK}, {DIK_BACK}, {DIK_BACK}},
                   "a"},
        TypingCase{"backspace twice", {{DIK_A}, kNone, {DIK_B}, {DIK_BACK}, kNone, {DIK_BACK}}, ""},
        TypingCase{"backspace on empty", {{DIK_BACK}, kNone, {DIK_BACK}, kNone, {DIK_C}}, "c"},
        TypingCase{"backspace and a letter at once", {{DIK_A}, kNone, {DIK_BACK, DIK_B}}, "b"}),
    [](const testing::TestParamInfo<TypingCase>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// What the system's text input typed on the player's layout: the name keeps what the font can
// draw, and no colon.
TEST_F(PlayTest, TypedTextGivesTheNameWhatTheFontCanDraw) {
    struct Case {
        const char* what;
        const char* typed;  // UTF-8, as the system hands it over
        const char* name;
    };
    const Case cases[] = {
        {"German signs on Shift", "\"/(=;", "\"/(=;"},
        {"umlauts and sharp s left out", "J\xc3\xb6rg Fu\xc3\x9f", "Jrg Fu"},
        {"French digits' row and AltGr", "&\xc3\xa9\"'(@", "&\"'(@"},
        {"UK pound left out",
         "\xc2\xa3"
         "5",
         "5"},
        {"signs the font lacks", "{|}~a", "a"},
        {"a colon refused", "a:b", "ab"},
        {"an erase among the letters", "ab\bc\b\b\bd", "d"},
        {"nine refused", "qwertyuio", "qwertyui"},
    };
    for (const Case& c : cases) {
        StartPlaying();
        g_poo->score = 500;
        ReachNameEntry();
        ASSERT_TRUE(HeadlessTextInput()) << c.what;
        HeadlessTypeText(c.typed);
        Pass();
        EXPECT_STREQ(g_playerName, c.name) << c.what;
        Pass({DIK_ESCAPE});
        ASSERT_EQ(g_gameMode, ModeMenu) << c.what;
        EXPECT_FALSE(HeadlessTextInput()) << c.what;
        Pass();
    }
}

// The system's text input is on for the name entry only: not in play, not once the name is in.
TEST_F(PlayTest, TextIsTakenOnlyDuringTheNameEntry) {
    StartPlaying();
    EXPECT_FALSE(HeadlessTextInput());
    g_poo->score = 500;
    ReachNameEntry();
    EXPECT_TRUE(HeadlessTextInput());
    Pass();
    Pass({DIK_RETURN});
    ASSERT_EQ(g_gameMode, ModeHighScores);
    EXPECT_FALSE(HeadlessTextInput());
}

TEST_F(PlayTest, EnterHeldFromLosingDoesNotConfirmTheName) {
    StartPlaying();
    g_poo->score = 500;
    LoseGame();
    Passes(71, {DIK_RETURN});
    ASSERT_EQ(g_modeState, PhaseNameEntry);
    Passes(30, {DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModePlay);
    EXPECT_EQ(g_keyLatch, 1);
    Pass();
    EXPECT_EQ(g_keyLatch, 0);
    Pass({DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeHighScores);
    // And the table does not take the same press for itself.
    Passes(5, {DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeHighScores);
}

struct RankCase {
    uint32_t score;
    int place;  // -1: not in the table
};

class RankTest : public PlayTest, public testing::WithParamInterface<RankCase> {};

// The name and score go into the table at their rank, reach the file, and play hands over to the
// high-score table with its tune.
TEST_P(RankTest, ConfirmedEntryTakesItsRank) {
    ASSERT_EQ(g_highScores.scores[0], 100);
    HighScoreTable before = g_highScores;
    StartPlaying();
    PutFood(FoodPie, 3, 4);
    g_poo->score = GetParam().score;
    ReachNameEntry();
    Pass({DIK_LSHIFT, DIK_Z});
    Pass();
    Pass({DIK_O});
    Pass();
    Pass({DIK_RETURN});

    EXPECT_EQ(g_gameMode, ModeHighScores);
    EXPECT_EQ(g_keyLatch, 1);
    EXPECT_TRUE(g_music->IsPlaying());
    EXPECT_NE(g_music->fileName.find("highscore.mp3"), std::string::npos);
    EXPECT_EQ(g_map, nullptr);
    EXPECT_EQ(FoodCount(), 0);
    EXPECT_EQ(g_poo->GetScore(), 0u);
    EXPECT_EQ(g_playerNameLength, 0);
    EXPECT_EQ(g_playerName[0], 0);
    EXPECT_EQ(g_cardOffset, -640);
    EXPECT_EQ(g_cardVelocity, 0.0);
    EXPECT_EQ(g_cardBounces, 0);

    HighScoreTable expected = before;
    int place = GetParam().place;
    if (place >= 0) {
        for (int i = kHighScoreCount - 1; i > place; --i) {
            expected.scores[i] = before.scores[i - 1];
            std::memcpy(expected.names[i], before.names[i - 1], kHighScoreNameSize);
        }
        expected.scores[place] = static_cast<int32_t>(GetParam().score);
        std::memset(expected.names[place], 0, kHighScoreNameSize);
        std::strcpy(expected.names[place], "Zo");
    }
    for (int i = 0; i < kHighScoreCount; ++i) {
        EXPECT_STREQ(g_highScores.names[i], expected.names[i]) << i;
        EXPECT_EQ(g_highScores.scores[i], expected.scores[i]) << i;
    }
    if (place >= 0) {
        // Already on disk: a fresh read gives the new table back.
        ResetHighScores(0);
        LoadHighScores();
        EXPECT_STREQ(g_highScores.names[place], "Zo");
        EXPECT_EQ(g_highScores.scores[place], static_cast<int32_t>(GetParam().score));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranks, RankTest,
                         testing::Values(RankCase{150, 0}, RankCase{100, 0}, RankCase{90, 1},
                                         RankCase{55, 5}, RankCase{15, 9}, RankCase{11, 9},
                                         RankCase{10, -1}, RankCase{0, -1}));

// Once the game-over tune has ended its sound takes over, started again each time it has ended.
TEST_F(PlayTest, GameOverSoundRepeatsAfterTheTuneEnds) {
    StartPlaying();
    ReachNameEntry();
    uint32_t tuneFrames = HeadlessMusicLength() * 60 / 1000;
    int starts = 0;
    int framesAfterEnd = 0;
    for (uint32_t i = 0; i < tuneFrames + 600; ++i) {
        AdvanceTime();
        bool ended = g_music->IsFinished();
        bool sounding = GetSoundStatus(SndGameOver) == 1;
        RunPass();
        bool started = Played(SndGameOver);
        if (!ended) {
            ASSERT_FALSE(started) << "frame " << i;
            continue;
        }
        ++framesAfterEnd;
        ASSERT_EQ(started, !sounding) << "frame " << i;
        starts += started ? 1 : 0;
    }
    ASSERT_GT(framesAfterEnd, 500);
    EXPECT_GE(starts, 2);
    EXPECT_LT(starts, framesAfterEnd / 10);
}

}  // namespace

namespace {

// The window closed during the name entry (by the window manager, or the system's SIGTERM): a
// high score goes into the saved table with the name typed so far, as Enter would put it.
TEST_F(PlayTest, AClosedWindowAtTheNameEntryKeepsTheScore) {
    struct Case {
        const char* what;
        uint32_t score;
        const char* typed;
        const char* kept;  // the entry in the file after, or nullptr for none
    };
    const Case cases[] = {
        {"a name typed", 500, "Zo", "[Zo:500]"},
        {"nothing typed yet", 400, "", "[:400]"},
        {"a score below the table", 5, "Low", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder_.Path() + "HIGHSCORE.DAT");
        ResetHighScores(0);
        ResetGameOverCard();
        StartPlaying();
        g_poo->score = c.score;
        ReachNameEntry();
        HeadlessTypeText(c.typed);
        Pass();
        CloseWindowAndFinish();
        std::string saved = ReadText(folder_.Path() + "HIGHSCORE.DAT");
        if (c.kept != nullptr) {
            EXPECT_NE(saved.find(c.kept), std::string::npos) << saved;
        } else {
            EXPECT_EQ(saved, FormatTable(g_highScores)) << "the table as it was";
            EXPECT_EQ(saved.find(c.typed), std::string::npos) << saved;
        }
        Start();
        Pass();
    }
}

}  // namespace
