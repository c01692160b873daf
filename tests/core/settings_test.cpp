// The settings' text: what is written reads back, and every bad line is left out on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"

namespace {

TEST(Settings, WhatIsWrittenReadsBack) {
    for (const Settings& kept : {Settings{}, Settings{0, 0, false}, Settings{100, 10000, true},
                                 Settings{30, 4000, false}}) {
        std::vector<std::string> rejected;
        EXPECT_EQ(ParseSettings(SettingsText(kept), Settings{}, rejected), kept);
        EXPECT_TRUE(rejected.empty());
    }
    EXPECT_EQ(SettingsText(Settings{}), "sound_volume=100\nmusic_volume=9000\nfullscreen=1\n");
}

TEST(Settings, ABadLineIsLeftOutAndTheOthersStillCount) {
    struct Case {
        const char* line;
        const char* complaint;
    };
    const Case cases[] = {
        {"volume=50", "unknown setting \"volume\""},
        {"Sound_Volume=50", "unknown setting"},
        {"sound_volume", "not name=value"},
        {"sound_volume 50", "not name=value"},
        {"sound_volume=", "sound_volume takes 0 to 100 in steps of 10"},
        {"sound_volume=55", "in steps of 10"},
        {"sound_volume=110", "0 to 100"},
        {"sound_volume=-10", "0 to 100"},
        {"sound_volume=+10", "0 to 100"},
        {"sound_volume= 50", "0 to 100"},
        {"sound_volume=50 ", "0 to 100"},
        {"sound_volume=5O", "0 to 100"},
        {"sound_volume=99999999999999999999", "0 to 100"},
        {"music_volume=500", "music_volume takes 0 to 10000 in steps of 1000"},
        {"music_volume=11000", "music_volume takes"},
        {"fullscreen=2", "fullscreen takes 0 to 1"},
        {"fullscreen=yes", "fullscreen takes 0 to 1"},
        {"=1", "unknown setting \"\""},
        {"\x01\x7f=1", "unknown setting \"??\""},
    };
    for (const Case& c : cases) {
        std::string text = "sound_volume=70\n" + std::string(c.line) + "\nmusic_volume=3000\n";
        std::vector<std::string> rejected;
        Settings settings = ParseSettings(text, Settings{}, rejected);
        EXPECT_EQ(settings, (Settings{70, 3000, true})) << c.line;
        ASSERT_EQ(rejected.size(), 1u) << c.line;
        EXPECT_EQ(rejected[0].rfind("line 2: ", 0), 0u) << rejected[0];
        EXPECT_NE(rejected[0].find(c.complaint), std::string::npos) << rejected[0];
    }
}

TEST(Settings, BlankLinesAndWindowsLineEndsAreNoFault) {
    std::vector<std::string> rejected;
    Settings settings = ParseSettings("\r\nfullscreen=0\r\n\nsound_volume=0", Settings{}, rejected);
    EXPECT_EQ(settings, (Settings{0, 9000, false}));
    EXPECT_TRUE(rejected.empty());
}

TEST(Settings, WhatTheTextLeavesOutKeepsItsDefault) {
    std::vector<std::string> rejected;
    Settings defaults{40, 2000, false};
    EXPECT_EQ(ParseSettings("", defaults, rejected), defaults);
    EXPECT_EQ(ParseSettings("music_volume=10000\n", defaults, rejected),
              (Settings{40, 10000, false}));
    EXPECT_TRUE(rejected.empty());
}

}  // namespace
