// The settings' text: what is written reads back, every bad line is left out on its own, and a
// rewrite changes only the values that changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/key_names.h"
#include "core/printable.h"
#include "core/settings.h"

namespace {

TEST(Settings, WhatIsWrittenReadsBack) {
    // Settings{0, 0, false} differs from the defaults in both volumes and the screen mode, so a
    // line lost on the way would show.
    for (const Settings& kept : {Settings{}, Settings{0, 0, false}, Settings{100, 10000, true},
                                 Settings{30, 4000, false}}) {
        std::vector<std::string> rejected;
        EXPECT_EQ(ParseSettings(SettingsText(kept), Settings{}, rejected), kept);
        EXPECT_TRUE(rejected.empty());
    }
    // The names, their order and the defaults are fixed here letter by letter. Keys and the
    // window's place write nothing until they are set.
    EXPECT_EQ(SettingsText(Settings{}), "sound_volume=100\nmusic_volume=9000\nfullscreen=1\n");
}

TEST(Settings, ABadLineIsLeftOutAndTheOthersStillCount) {
    struct Case {
        const char* what;
        const char* line;
        const char* complaint;
    };
    // The advice about spaces comes only when the line would be good without them: "music_volume=
    // 3000" gets it, while "sound_volume= 55" is told the range. The number of twenty digits is
    // beyond 64 bits and must be refused, not wrapped to something in range. Control characters
    // must come back escaped, so that printing a complaint does not act on a terminal.
    const Case cases[] = {
        {"unknown name", "volume=50", "unknown setting \"volume\""},
        {"names are exact", "Sound_Volume=50", "unknown setting"},
        {"no equals sign", "sound_volume", "not name=value"},
        {"a space for the equals sign", "sound_volume 50", "not name=value"},
        {"no value", "sound_volume=", "sound_volume takes 0 to 100 in steps of 10, not \"\""},
        {"between the steps", "sound_volume=55", "in steps of 10, not \"55\""},
        {"above the range", "sound_volume=110", "0 to 100"},
        {"a sign", "sound_volume=-10", "0 to 100"},
        {"a plus", "sound_volume=+10", "0 to 100"},
        {"a space before the value", "music_volume= 3000",
         "no spaces around \"=\": music_volume=3000"},
        {"a space after the value", "sound_volume=50 ", "no spaces around \"=\": sound_volume=50"},
        {"spaces around the name", " fullscreen =0", "no spaces around \"=\": fullscreen=0"},
        {"a space and a bad value", "sound_volume= 55", "sound_volume takes 0 to 100"},
        {"a letter for a digit", "sound_volume=5O", "0 to 100"},
        {"too many digits", "sound_volume=99999999999999999999", "0 to 100"},
        {"music between the steps", "music_volume=500",
         "music_volume takes 0 to 10000 in steps of 1000"},
        {"music above the range", "music_volume=11000", "music_volume takes"},
        {"full screen is 0 or 1", "fullscreen=2", "fullscreen takes 0 (a window) or 1"},
        {"full screen in words", "fullscreen=yes", "fullscreen takes 0 (a window) or 1"},
        {"no name", "=1", "unknown setting \"\""},
        {"control characters", "\x01\x7f\xc2\x85=1", "unknown setting \"\\x01\\x7f\\xc2\\x85\""},
        {"a value of control characters", "fullscreen=\x1b[2J", "not \"\\x1b[2J\""},
        {"a window narrower than the picture", "window_width=319", "window_width takes 320 to"},
        {"a window lower than the picture", "window_height=100", "window_height takes 240 to"},
        {"a place beyond any desktop", "window_x=99999", "window_x takes -65536 to 65536, not"},
        {"a place in words", "window_y=top", "window_y takes -65536 to 65536, not \"top\""},
        {"a key the game has no name of", "key_belch=SPAC",
         "key_belch takes key names such as UP, W or SPACE, separated by spaces, not \"SPAC\""},
        {"one bad key among good ones", "key_left=A JUMP LEFT", "key_left takes key names"},
        {"key names are exact", "key_up=w", "key_up takes key names"},
        {"no key", "key_down=", "key_down takes one key name at least"},
        {"only spaces for keys", "key_pause=  ", "key_pause takes one key name at least"},
        {"a key action the game has not", "key_jump=SPACE", "unknown setting \"key_jump\""},
    };
    for (const Case& c : cases) {
        std::string text = "sound_volume=70\n" + std::string(c.line) + "\nmusic_volume=3000\n";
        std::vector<std::string> rejected;
        Settings settings = ParseSettings(text, Settings{}, rejected);
        EXPECT_EQ(settings, (Settings{70, 3000, true})) << c.what;
        ASSERT_EQ(rejected.size(), 1u) << c.what;
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        // Lines count from 1, and the bad one is the second.
        EXPECT_EQ(rejected[0].rfind("line 2: ", 0), 0u) << c.what << ": " << rejected[0];
        EXPECT_NE(rejected[0].find(c.complaint), std::string::npos)
            << c.what << ": " << rejected[0];
    }
}

// Each action takes the keys named, in their order, in place of the game's own.
TEST(Settings, KeyLinesGiveTheirActionsTheKeysNamed) {
    std::vector<std::string> rejected;
    // A tab separates key names as a space does. The two lines for key_right do not add up: the
    // second replaces D with L.
    Settings settings = ParseSettings(
        "key_up=W UP\nkey_down=S\tDOWN\nkey_belch=SPACE\nkey_pause=TAB\nkey_right=D\nkey_right=L\n",
        Settings{}, rejected);
    EXPECT_TRUE(rejected.empty());
    using Keys = std::vector<uint8_t>;
    EXPECT_EQ(settings.keys[ActionUp], (Keys{DIK_W, DIK_UP}));
    EXPECT_EQ(settings.keys[ActionDown], (Keys{DIK_S, DIK_DOWN}));
    // An action without a line keeps an empty list, which stands for the game's own keys.
    EXPECT_EQ(settings.keys[ActionLeft], Keys{});
    EXPECT_EQ(settings.keys[ActionRight], Keys{DIK_L});  // the later line wins
    EXPECT_EQ(settings.keys[ActionBelch], Keys{DIK_SPACE});
    EXPECT_EQ(settings.keys[ActionPause], Keys{DIK_TAB});
    // What is written reads back; the game's own keys are written as no line at all.
    EXPECT_EQ(ParseSettings(SettingsText(settings), Settings{}, rejected), settings);
    EXPECT_EQ(SettingsText(settings).find("key_left"), std::string::npos);
    EXPECT_NE(SettingsText(settings).find("key_up=W UP\n"), std::string::npos);
    // A change of a volume keeps the key lines as the player wrote them.
    Settings louder = settings;
    louder.soundVolume = 50;
    const std::string text = "key_up=W   UP\nsound_volume=100\n";
    // The text has no line for key_down although settings holds keys for it, and none is added:
    // only what differs between the two Settings is written.
    EXPECT_EQ(RewriteSettings(text, settings, louder), "key_up=W   UP\nsound_volume=50\n");
}

// The window's place: left of or above the first screen too; no line of it before it is known.
TEST(Settings, TheWindowsPlaceReadsBack) {
    Settings placed;
    placed.windowX = -1280;
    placed.windowY = 40;
    placed.windowWidth = 961;
    placed.windowHeight = 720;
    std::vector<std::string> rejected;
    EXPECT_EQ(SettingsText(placed),
              "sound_volume=100\nmusic_volume=9000\nfullscreen=1\nwindow_x=-1280\nwindow_y=40\n"
              "window_width=961\nwindow_height=720\n");
    EXPECT_EQ(ParseSettings(SettingsText(placed), Settings{}, rejected), placed);
    EXPECT_TRUE(rejected.empty());
    EXPECT_EQ(SettingsText(Settings{}).find("window"), std::string::npos);
    // Half a place is none, and writes no line the next run would refuse.
    for (const char* half : {"window_width=961\nwindow_x=5\n", "window_height=720\n"}) {
        // Each line is valid by itself, so nothing is rejected, but with some of the four values
        // missing the whole place is dropped and the result equals the defaults.
        Settings read = ParseSettings(half, Settings{}, rejected);
        EXPECT_EQ(read, Settings{}) << half;
        EXPECT_EQ(SettingsText(read).find("window"), std::string::npos) << half;
    }
    EXPECT_TRUE(rejected.empty());
}

TEST(Settings, EveryLineEndNotesAndAByteOrderMarkRead) {
    struct Case {
        const char* what;
        std::string text;
    };
    // CRLF counts as one line end, and CR alone as one too: the mixed text has a line ended by
    // CRLF, an empty one ended by CR and a last one with no end. A note may be indented, and a
    // setting behind # has no effect. The byte-order mark is a literal of its own because the f of
    // fullscreen is a hex digit and would be drawn into the escape before it.
    const Case cases[] = {
        {"LF", "fullscreen=0\n\nsound_volume=0\n"},
        {"CRLF", "fullscreen=0\r\n\r\nsound_volume=0\r\n"},
        {"CR alone", "fullscreen=0\r\rsound_volume=0\r"},
        {"notes of the player", "# sound_volume=50\n\t# mine\n \nfullscreen=0\nsound_volume=0\n"},
        {"mixed, no end on the last", "fullscreen=0\r\n\rsound_volume=0"},
        {"byte-order mark",
         "\xef\xbb\xbf"
         "fullscreen=0\nsound_volume=0\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rejected;
        EXPECT_EQ(ParseSettings(c.text, Settings{}, rejected), (Settings{0, 9000, false}))
            << c.what;
        // The message is put together only when the check fails, so rejected[0] is not read while
        // the list is empty.
        EXPECT_TRUE(rejected.empty()) << c.what << ": " << rejected[0];
    }
}

TEST(Settings, WhatTheTextLeavesOutKeepsItsDefault) {
    std::vector<std::string> rejected;
    // These differ from Settings{} in all three values, so the result shows that the defaults
    // passed in are the ones used.
    Settings defaults{40, 2000, false};
    EXPECT_EQ(ParseSettings("", defaults, rejected), defaults);
    EXPECT_EQ(ParseSettings("music_volume=10000\n", defaults, rejected),
              (Settings{40, 10000, false}));
    EXPECT_TRUE(rejected.empty());
}

TEST(Settings, ARewriteChangesOnlyTheValuesThatChanged) {
    const std::string kBom = "\xef\xbb\xbf";
    struct Case {
        const char* what;
        std::string text;
        Settings changed;
        std::string written;
    };
    const Settings defaults;
    // An empty text gets the three basic settings, even unchanged ones. The other texts get only
    // changed values, in place where a line of that name exists and at the end where none does,
    // with the line end the text uses. Of two lines of a name the last is rewritten, because it is
    // the one in force: changing the 30 would leave 40 standing. A line with spaces around the
    // equals sign does not count as that setting's line, so a new one is added.
    const Case cases[] = {
        {"no file: every setting", "", Settings{50, 9000, true},
         "sound_volume=50\nmusic_volume=9000\nfullscreen=1\n"},
        {"comments, blank lines and lines of another version stay",
         "# mine\n\nsound_volume=100\nspeed=9\r\n", Settings{50, 9000, true},
         "# mine\n\nsound_volume=50\nspeed=9\r\n"},
        {"a missing setting goes at the end", "# mine\nfullscreen=1\n", Settings{100, 0, true},
         "# mine\nfullscreen=1\nmusic_volume=0\n"},
        {"after a last line without its end", "fullscreen=1", Settings{100, 0, true},
         "fullscreen=1\nmusic_volume=0\n"},
        {"CRLF kept, and taken for the new line", "fullscreen=1\r\nsound_volume=100\r\n",
         Settings{100, 0, false}, "fullscreen=0\r\nsound_volume=100\r\nmusic_volume=0\r\n"},
        {"CR alone kept", "sound_volume=100\r# mine\r", Settings{10, 1000, true},
         "sound_volume=10\r# mine\rmusic_volume=1000\r"},
        {"the byte-order mark stays before a rewritten first line", kBom + "sound_volume=100\n",
         Settings{20, 9000, true}, kBom + "sound_volume=20\n"},
        {"the last of two lines of a name is the one that counts",
         "sound_volume=30\n# no\nsound_volume=40\n", Settings{60, 9000, true},
         "sound_volume=30\n# no\nsound_volume=60\n"},
        {"a bad line of the name takes the value", "sound_volume=loud\n", Settings{60, 9000, true},
         "sound_volume=60\n"},
        {"a value the text already gives is not written again", "sound_volume=60\n",
         Settings{60, 9000, true}, "sound_volume=60\n"},
        {"a line with spaces is the player's, and stays", "music_volume = 1000\n",
         Settings{100, 0, true}, "music_volume = 1000\nmusic_volume=0\n"},
    };
    for (const Case& c : cases) {
        // A setting counts as changed when defaults and c.changed differ in it, whatever value the
        // text gives.
        EXPECT_EQ(RewriteSettings(c.text, defaults, c.changed), c.written) << c.what;
    }
    // A value another run or the player put in meanwhile is not undone by a change of another.
    EXPECT_EQ(RewriteSettings("sound_volume=30\nmusic_volume=0\n", Settings{30, 9000, true},
                              Settings{40, 9000, true}),
              "sound_volume=40\nmusic_volume=0\n");
}

TEST(Printable, ControlsAndBrokenUtf8AreShownEscaped) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // Well-formed UTF-8 passes through, and what does not is shown byte by byte as \x and two hex
    // digits, so a newline before the letter b reads \x0ab. C2 85 is well-formed but means the
    // control character U+0085, so it is escaped too. C0 AF would decode to the slash, 2F, in two
    // bytes where one is enough, ED A0 80 to the surrogate U+D800, and F4 90 80 80 to U+110000,
    // one past the last code point.
    const Case cases[] = {
        {"plain", "poo.cfg", "poo.cfg"},
        {"letters of other languages", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x92\xa9",
         "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x92\xa9"},
        {"C0 and DEL", "a\nb\r\x1b\x7f", "a\\x0ab\\x0d\\x1b\\x7f"},
        {"C1, written in UTF-8", "\xc2\x85\xc2\x9b", "\\xc2\\x85\\xc2\\x9b"},
        {"a byte alone", "\xff", "\\xff"},
        {"a sequence cut short", "\xe2\x82", "\\xe2\\x82"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond the last code point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printable(c.text), c.shown) << c.what;
    }
}

}  // namespace
