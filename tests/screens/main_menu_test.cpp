// The title screen: the intro's timeline, the cursor, the entries and the volume bars.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>

#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

using MainMenu = GameRun;

struct MenuFrame {
    int32_t timer;
    uint8_t logo;
    int16_t curtain;
    int32_t panel;
    double velocity;
    int16_t item;
    bool musicPlaying;
    bool logoDrawn;
    std::vector<int> sounds;
};

bool Has(const std::vector<int>& sounds, int sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

TEST_F(MainMenu, IntroRunsToTheFrame) {
    Start();
    Pass();
    ASSERT_EQ(g_gameMode, ModeMenu);
    // Down is held all through: the cursor may move only once the curtain is 60 pixels up.
    std::vector<MenuFrame> intro;
    for (int i = 0; i < 700; ++i) {
        Pass({DIK_DOWN});
        intro.push_back({g_menuTimer, g_logoShown, g_curtainOffset, g_panelOffset, g_panelVelocity,
                         g_menuItem, g_music->IsPlaying(), Shows(g_presentsLogo, 136, 100),
                         Sounds()});
    }
    const int remarks[] = {SndPants, SndPoupon, SndTheMan, SndImJesus, SndPrincess};
    int firstBounce = 0;
    for (int i = 0; i < 700; ++i) {
        SCOPED_TRACE(i);
        int step = i + 1;  // the first menu frame is the first logic step
        const MenuFrame& f = intro[i];
        EXPECT_EQ(f.timer, std::min(step, 600));
        EXPECT_EQ(f.logo, step >= 100 && step < 300);
        EXPECT_EQ(f.logoDrawn, f.logo);
        EXPECT_EQ(Has(f.sounds, SndHello), step == 100);
        EXPECT_EQ(f.musicPlaying, step >= 350);
        EXPECT_EQ(f.curtain, std::max(-320, std::min(0, 350 - step)));
        int remarksHeard = 0;
        for (int remark : remarks) {
            remarksHeard += Has(f.sounds, remark);
        }
        EXPECT_EQ(remarksHeard, step == 500 ? 1 : 0);
        // Held from the start, Down moves the cursor once, in the first frame the arrows work.
        EXPECT_EQ(f.item, step >= 411 ? ItemHighScores : ItemNewGame);
        EXPECT_EQ(Has(f.sounds, SndBeep), step >= 411);
        if (firstBounce == 0 && f.panel != 0) {
            firstBounce = step;
        }
    }
    EXPECT_EQ(firstBounce, 410);
    // From its first bounce step the panel drops at most 90 pixels, lands 11 times, and rests
    // from the 274th step on.
    int landings = 0;
    int32_t deepest = 0;
    for (int step = 410; step < 410 + 274; ++step) {
        const MenuFrame& f = intro[step - 1];
        landings += f.panel == 0;
        deepest = std::max(deepest, f.panel);
    }
    EXPECT_EQ(deepest, 90);
    EXPECT_EQ(landings, 11);
    EXPECT_NE(intro[410 + 272 - 1].velocity, 0.0);
    for (int step = 410 + 273; step <= 700; ++step) {
        EXPECT_EQ(intro[step - 1].panel, 0);
        EXPECT_EQ(intro[step - 1].velocity, 0.0);
    }
}

TEST_F(MainMenu, EnterDuringTheCurtainStartsANewGameAndEndsTheIntro) {
    Start();
    Pass();
    for (int i = 0; i < 50; ++i) {
        Pass();
    }
    Pass({DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeGameStart);
    EXPECT_EQ(g_keyLatch, 1);
    EXPECT_EQ(g_menuTimer, 600);
    EXPECT_EQ(g_curtainOffset, -320);
    EXPECT_EQ(g_logoShown, 0);
    const uint16_t* picture = HeadlessFrame();
    EXPECT_TRUE(std::all_of(picture, picture + 320 * 240, [](uint16_t p) { return p == 0; }));
}

TEST_F(MainMenu, CursorMovesOncePerPressAndWraps) {
    SkipIntro();
    struct Press {
        std::initializer_list<uint8_t> keys;
        int16_t item;
    };
    const Press presses[] = {
        {{DIK_UP}, ItemQuit},      {{DIK_UP}, ItemHelp},         {{DIK_DOWN}, ItemQuit},
        {{DIK_DOWN}, ItemNewGame}, {{DIK_DOWN}, ItemHighScores}, {{DIK_UP, DIK_DOWN}, ItemNewGame},
    };
    for (const Press& press : presses) {
        for (int held = 0; held < 3; ++held) {
            Pass(press.keys);
            EXPECT_EQ(g_menuItem, press.item);
            EXPECT_TRUE(Shows(g_menuStar, 168, 136 + 16 * press.item));
            EXPECT_TRUE(Played(SndBeep));
        }
        Pass();
        EXPECT_FALSE(Played(SndBeep));
    }
}

TEST_F(MainMenu, VolumeBarsChangeOnePressAtATime) {
    SkipIntro();
    Pass({DIK_MINUS});
    EXPECT_EQ(g_soundVolume, 100);
    EXPECT_EQ(g_musicVolume, 9000);
    EXPECT_EQ(g_musicVolumeShown, 0);
    Pass({DIK_S});
    EXPECT_EQ(g_soundVolumeShown, 1);
    for (int i = 0; i < 5; ++i) {
        Pass({DIK_MINUS});
        EXPECT_EQ(g_soundVolume, 90);
        EXPECT_EQ(Played(SndHuh), i == 0);
    }
    for (int press = 0; press < 3; ++press) {
        Pass({DIK_EQUALS});
        Pass();
    }
    EXPECT_EQ(g_soundVolume, 100);
    Pass({DIK_M});
    EXPECT_EQ(g_soundVolumeShown, 0);
    EXPECT_EQ(g_musicVolumeShown, 1);
    for (int press = 0; press < 12; ++press) {
        Pass({DIK_MINUS});
        Pass();
    }
    EXPECT_EQ(g_musicVolume, 0);
    EXPECT_EQ(g_soundVolume, 100);
    Pass({DIK_S, DIK_M});
    EXPECT_EQ(g_musicVolumeShown, 1);
    EXPECT_EQ(g_soundVolumeShown, 0);
    // The bar stays for 200 steps after the last change, counting the one it was changed in.
    Pass({DIK_EQUALS});
    EXPECT_EQ(g_musicVolume, 1000);
    for (int i = 1; i < 200; ++i) {
        Pass();
    }
    EXPECT_EQ(g_musicVolumeShown, 1);
    Pass();
    EXPECT_EQ(g_musicVolumeShown, 0);
    Pass({DIK_EQUALS});
    EXPECT_EQ(g_musicVolume, 1000);
}

// S and M, minus and plus (or equals) are the keys that print them on the player's layout,
// wherever it puts them; the keypad's minus and plus work on every layout.
TEST_F(MainMenu, VolumeKeysAreTheKeysThatPrintThem) {
    using Layout = std::vector<std::pair<uint8_t, int32_t>>;
    struct Case {
        const char* what;
        Layout layout;  // where it prints other than a US keyboard
        uint8_t sound, music, minus, plus;
        std::vector<uint8_t> others;  // keys of the US places that are no volume keys here
    };
    const Layout german{{DIK_Y, 'z'},          {DIK_Z, 'y'},           {DIK_MINUS, 0xdf},
                        {DIK_EQUALS, 0xb4},    {DIK_LBRACKET, 0xfc},   {DIK_RBRACKET, '+'},
                        {DIK_SEMICOLON, 0xf6}, {DIK_APOSTROPHE, 0xe4}, {DIK_SLASH, '-'}};
    const Layout french{{DIK_Q, 'a'},         {DIK_A, 'q'},     {DIK_W, 'z'},     {DIK_Z, 'w'},
                        {DIK_SEMICOLON, 'm'}, {DIK_M, ','},     {DIK_COMMA, ';'}, {DIK_6, '-'},
                        {DIK_MINUS, ')'},     {DIK_EQUALS, '='}};
    const Layout uk{{DIK_BACKSLASH, '#'}, {DIK_APOSTROPHE, '\''}, {86, '\\'}};
    const Case cases[] = {
        {"us", {}, DIK_S, DIK_M, DIK_MINUS, DIK_EQUALS, {DIK_SLASH, DIK_RBRACKET, DIK_SEMICOLON}},
        {"de", german, DIK_S, DIK_M, DIK_SLASH, DIK_RBRACKET, {DIK_MINUS, DIK_EQUALS}},
        {"fr", french, DIK_S, DIK_SEMICOLON, DIK_6, DIK_EQUALS, {DIK_M, DIK_MINUS}},
        {"gb", uk, DIK_S, DIK_M, DIK_MINUS, DIK_EQUALS, {DIK_SLASH, DIK_BACKSLASH}},
    };
    SkipIntro();
    auto press = [&](uint8_t key) {
        Pass({key});
        Pass();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessSetLayout(c.layout);
        press(c.sound);
        ASSERT_EQ(g_soundVolumeShown, 1);
        for (uint8_t other : c.others) {
            press(other);
        }
        EXPECT_EQ(g_soundVolume, 100);
        EXPECT_EQ(g_soundVolumeShown, 1);
        press(c.minus);
        EXPECT_EQ(g_soundVolume, 90);
        press(DIK_SUBTRACT);
        EXPECT_EQ(g_soundVolume, 80);
        press(c.plus);
        EXPECT_EQ(g_soundVolume, 90);
        press(DIK_ADD);
        EXPECT_EQ(g_soundVolume, 100);
        press(c.music);
        ASSERT_EQ(g_musicVolumeShown, 1);
        press(c.minus);
        EXPECT_EQ(g_musicVolume, 8000);
        press(c.plus);
        EXPECT_EQ(g_musicVolume, 9000);
    }
    // On AZERTY the key in the US place of M is the comma: it does not choose the music.
    HeadlessSetLayout(french);
    press(DIK_S);
    press(DIK_M);
    EXPECT_EQ(g_soundVolumeShown, 1);
    EXPECT_EQ(g_musicVolumeShown, 0);
}

// A bar on screen when a new game starts is gone when the menu comes back after it.
TEST_F(MainMenu, NewGameTakesTheVolumeBarAway) {
    SkipIntro();
    Pass({DIK_M});
    ASSERT_GT(g_musicVolumeTimer, 0);
    Choose(ItemNewGame);
    EXPECT_EQ(g_gameMode, ModeGameStart);
    EXPECT_EQ(g_musicVolumeTimer, 0);
    EXPECT_EQ(g_soundVolumeTimer, 0);
}

// Every change reaches the players: all 28 sound slots alike, and the tune at the volume minus
// 10000 hundredths of a decibel.
TEST_F(MainMenu, VolumeChangesReachTheSoundsAndTheTune) {
    struct Press {
        uint8_t bar;
        uint8_t key;
        int32_t soundVolume;
        int32_t musicLevel;
    };
    const Press presses[] = {
        {DIK_S, DIK_MINUS, 90, -1000},  {DIK_S, DIK_MINUS, 80, -1000},
        {DIK_S, DIK_EQUALS, 90, -1000}, {DIK_M, DIK_MINUS, 90, -2000},
        {DIK_M, DIK_EQUALS, 90, -1000}, {DIK_M, DIK_EQUALS, 90, 0},
        {DIK_M, DIK_EQUALS, 90, 0},
    };
    SkipIntro();
    std::map<int32_t, int32_t> soundLevels = {{100, HeadlessVoiceVolume(0)}};
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << g_soundVolume << " " << g_musicVolume);
        Pass({press.bar});
        Pass({press.key});
        Pass();
        ASSERT_EQ(g_soundVolume, press.soundVolume);
        int32_t level = HeadlessVoiceVolume(0);
        for (int slot = 1; slot < kSoundCount; ++slot) {
            EXPECT_EQ(HeadlessVoiceVolume(slot), level) << "slot " << slot;
        }
        // Quieter is lower, and the same volume is always the same level.
        auto known = soundLevels.emplace(press.soundVolume, level).first;
        EXPECT_EQ(known->second, level);
        if (known != soundLevels.begin()) {
            EXPECT_GT(level, std::prev(known)->second);
        }
        if (std::next(known) != soundLevels.end()) {
            EXPECT_LT(level, std::next(known)->second);
        }
        EXPECT_EQ(HeadlessMusicVolume(), press.musicLevel);
    }
    EXPECT_EQ(soundLevels.size(), 3u);
}

// Full volume shows ten orange pieces, anything less that many white ones, nothing the icon alone.
TEST_F(MainMenu, VolumeBarShowsOnePiecePerStep) {
    SkipIntro();
    Pass({DIK_S});
    Pass();
    for (int32_t volume = 100; volume >= 0; volume -= 10) {
        SCOPED_TRACE(volume);
        ASSERT_EQ(g_soundVolume, volume);
        EXPECT_TRUE(Shows(g_soundVolumeIcon, 5, 222));
        for (int j = 0; j < 10; ++j) {
            bool shown = j < volume / 10;
            EXPECT_EQ(Shows(g_volumePieceFull, 27 + 5 * j, 222), shown && volume == 100) << j;
            EXPECT_EQ(Shows(g_volumePiece, 27 + 5 * j, 222), shown && volume < 100) << j;
        }
        Pass({DIK_MINUS});
        Pass();
    }
    Pass({DIK_M});
    EXPECT_TRUE(Shows(g_musicVolumeIcon, 5, 222));
    EXPECT_FALSE(Shows(g_soundVolumeIcon, 5, 222));
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(Shows(g_volumePiece, 27 + 5 * j, 222), j < 9) << j;
    }
}

TEST_F(MainMenu, EntriesLeadToTheirScreensAndTheCursorComesHome) {
    struct Case {
        MenuItem item;
        int16_t mode;
        bool vorpEat;
    };
    const Case cases[] = {
        {ItemHighScores, ModeHighScores, true},
        {ItemHelp, ModeHelp, false},
        {ItemNewGame, ModeGameStart, false},
    };
    SkipIntro();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        EXPECT_EQ(g_gameMode, c.mode);
        EXPECT_EQ(Played(SndVorpEat), c.vorpEat);
        EXPECT_EQ(g_menuItem, ItemNewGame);
        Pass();
        if (c.mode != ModeGameStart) {
            Pass({DIK_ESCAPE});
            EXPECT_EQ(g_gameMode, ModeMenu);
        }
    }
    EXPECT_EQ(g_modeState, PhaseGetReady);
}

// A touch names the entry of its row of the board: anywhere from the star to the board's right
// edge, between and around the letters, the board's top and bottom edges with the first and last
// rows; nothing off the board.
TEST_F(MainMenu, APointOfTheBoardNamesTheEntryOfItsRow) {
    struct Case {
        const char* what;
        int32_t x, y;
        int entry;
    } cases[] = {
        {"the board's top edge", 250, 128, ItemNewGame},
        {"on \"New Game\"", 200, 140, ItemNewGame},
        {"between two letters of \"High Scores\"", 236, 155, ItemHighScores},
        {"the star's column", 168, 170, ItemHelp},
        {"the right end of \"Quit\"'s row", 305, 190, ItemQuit},
        {"the board's bottom edge", 250, 211, ItemQuit},
        {"below the board", 250, 212, -1},
        {"above the board", 250, 127, -1},
        {"left of the star", 167, 140, -1},
        {"right of the board", 306, 140, -1},
    };
    SkipIntro();
    for (const Case& c : cases) {
        EXPECT_EQ(MenuEntryAt(c.x, c.y), c.entry) << c.what;
    }
}

class MenuQuit : public GameRun, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuQuit, EndsTheProgramAndTheShutDownSavesTheTable) {
    SkipIntro();
    InsertHighScore("Quitter", 55);
    if (GetParam()) {
        Choose(ItemQuit);
        EXPECT_EQ(g_menuItem, ItemQuit);
    } else {
        Pass({DIK_ESCAPE});
    }
    EXPECT_TRUE(Pass());
    EXPECT_FALSE(Pass());
    // The one save of the run is the shut-down's.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() + "HIGHSCORE.DAT"));
    Finish();
    EXPECT_NE(ReadText(folder_.Path() + "HIGHSCORE.DAT").find("[Quitter:55]"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ByEntryOrEscape, MenuQuit, ::testing::Bool());

// The page starts the game again after Quit: its title is the first one's, and Enter starts a game.
TEST_F(MainMenu, ARunAfterQuitStartsWithTheStarOnNewGame) {
    SkipIntro();
    Choose(ItemQuit);
    while (Pass()) {
    }
    Finish();
    SkipIntro();
    Pass();
    EXPECT_EQ(g_menuItem, ItemNewGame);
    EXPECT_TRUE(Shows(g_menuStar, 168, 136));
    Pass({DIK_RETURN});
    EXPECT_EQ(g_gameMode, ModeGameStart);
}

TEST_F(MainMenu, TheKeypadEnterChoosesAsEnterDoes) {
    SkipIntro();
    Pass({DIK_DOWN});
    Pass();
    Pass({DIK_NUMPADENTER});
    EXPECT_EQ(g_gameMode, ModeHighScores);
}

}  // namespace
