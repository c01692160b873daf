// poo.cfg as a run meets it: missing, with a bad line, written when the player changes a volume
// and read back by the next run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "core/data_folder.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "screens/main_menu.h"
#include "tests/support/fixture_files.h"
#include "tests/support/player_files.h"

namespace {

class SettingsFile : public ::testing::Test {
   protected:
    void SetUp() override {
        HeadlessReset();
        HeadlessSetProgramFolder(POO_BINARY_DIR "/");
        ChooseDataFolder(folder.Path() + "data");
        WriteText(folder.Path() + "data/.keep", "");
        g_settings = Settings{};
        ResetMenu();
    }
    void TearDown() override {
        ChooseDataFolder("");
        g_settings = Settings{};
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    std::string Config() const { return folder.Path() + "data/poo.cfg"; }
    // One pass of the main loop with these keys held.
    void Pass(std::initializer_list<uint8_t> keys = {}) {
        HeadlessReleaseAllKeys();
        for (uint8_t key : keys) {
            HeadlessSetKey(key, true);
        }
        HeadlessSetTime(static_cast<uint32_t>(frame++ * 1000 / 60));
        RunMessageLoopPass();
    }
    // The player turns the sound down by one step, as the menu does between two frames.
    static void TurnTheSoundDown() {
        ResetKeptSettings();
        g_soundVolume = g_settings.soundVolume;
        g_musicVolume = g_settings.musicVolume;
        KeepSettings();
        g_soundVolume -= 10;
        KeepSettings();
    }
    ScratchFolder folder;
    int64_t frame = 0;
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsSilently) {
    testing::internal::CaptureStderr();
    LoadSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_settings, Settings{});
}

TEST_F(SettingsFile, EachBadLineIsOneLineOnStandardError) {
    WriteText(Config(), "sound_volume=40\nspeed=9\nmusic_volume=12345\nfullscreen=0\n");
    testing::internal::CaptureStderr();
    LoadSettings();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_settings, (Settings{40, 9000, false}));
    EXPECT_EQ(said, "poo: " + Config() +
                        ", line 2: unknown setting \"speed\": ignored\npoo: " + Config() +
                        ", line 3: music_volume takes 0 to 10000 in steps of 1000, not \"12345\": "
                        "ignored\n");
}

TEST_F(SettingsFile, TheVolumesTheMenuSetsAreWrittenAndTheNextRunStartsWithThem) {
    WriteText(Config(), "fullscreen=0\n");
    LoadSettings();
    ASSERT_TRUE(
        StartProgram(true));  // the command line's full screen is no setting of the player's
    for (int i = 0; i < 400; ++i) {
        Pass();
    }
    EXPECT_EQ(ReadText(Config()), "fullscreen=0\n");
    Pass({DIK_S});
    Pass({DIK_MINUS});
    Pass();
    Pass({DIK_M});
    Pass({DIK_MINUS});
    Pass();
    Pass({DIK_MINUS});
    EXPECT_EQ(ReadText(Config()), "fullscreen=0\nsound_volume=90\nmusic_volume=7000\n");
    FinishProgram();

    g_settings = Settings{};
    LoadSettings();
    ASSERT_TRUE(StartProgram(false));
    Pass();
    EXPECT_EQ(g_soundVolume, 90);
    EXPECT_EQ(g_musicVolume, 7000);
    EXPECT_EQ(HeadlessMusicVolume(), -3000);
    FinishProgram();
}

// The window opens where poo.cfg says it was left; where the player leaves it goes into poo.cfg
// when the game ends, and only when it moved.
TEST_F(SettingsFile, TheWindowsPlaceIsKeptWhenTheGameEnds) {
    WriteText(Config(), "# mine\nwindow_x=-40\nwindow_y=30\nwindow_width=960\nwindow_height=720\n");
    LoadSettings();
    ASSERT_TRUE(StartProgram(false));
    EXPECT_EQ(PlatformWindowPlace(), (WindowPlace{-40, 30, 960, 720}));
    Pass();
    FinishProgram();
    EXPECT_EQ(ReadText(Config()),
              "# mine\nwindow_x=-40\nwindow_y=30\nwindow_width=960\nwindow_height=720\n");

    ASSERT_TRUE(StartProgram(false));
    Pass();
    HeadlessSetWindowPlace(WindowPlace{200, 100, 640, 480});
    Pass();
    FinishProgram();
    EXPECT_EQ(ReadText(Config()),
              "# mine\nwindow_x=200\nwindow_y=100\nwindow_width=640\nwindow_height=480\n");

    // A window whose place nobody knows leaves the file as it is.
    std::filesystem::remove(Config());
    g_settings = Settings{};
    ASSERT_TRUE(StartProgram(false));
    Pass();
    FinishProgram();
    EXPECT_FALSE(std::filesystem::exists(Config()));
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    ChooseDataFolder(folder.Path() + "nowhere");
    ASSERT_TRUE(StartProgram(true));
    for (int i = 0; i < 400; ++i) {
        Pass();
    }
    testing::internal::CaptureStderr();
    Pass({DIK_S});
    Pass({DIK_MINUS});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_soundVolume, 90);
    EXPECT_NE(said.find("poo: cannot save the settings in " + folder.Path() + "nowhere/poo.cfg"),
              std::string::npos)
        << said;
    // The same failure at the next change is not told again.
    testing::internal::CaptureStderr();
    Pass();
    Pass({DIK_MINUS});
    EXPECT_EQ(g_soundVolume, 80);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    FinishProgram();
}

// The player's own poo.cfg, linked from their dotfiles or made private: after a volume change
// the link stands and the file keeps its mode, holding the player's lines and the new volume; a
// new one takes the umask's mode. Both as root and as a user whom the modes bind.
TEST_F(SettingsFile, TheFileStaysAsThePlayerMadeIt) {
    namespace fs = std::filesystem;
    std::string data = folder.Path() + "data/";
    chmod(folder.Path().c_str(), 0777);
    chmod(data.c_str(), 0777);
    for (bool nobody : {false, true}) {
        for (const PlayerFileCase& c : PlayerFileCases()) {
            SCOPED_TRACE(std::string(c.what) + (nobody ? ", as nobody" : ", as this user"));
            for (const auto& entry : fs::directory_iterator(data)) {
                fs::remove_all(entry.path());
            }
            ASSERT_TRUE(InARunOf(nobody, c, [&c, &data] {
                MakePlayerFile(c, data, "poo.cfg", "# mine\nfullscreen=0\n");
                LoadSettings();
                TurnTheSoundDown();
                return true;
            }));
            EXPECT_EQ(WhatChanged(c, data, "poo.cfg"), "");
            EXPECT_EQ(ReadText(Config()),
                      c.exists ? "# mine\nfullscreen=0\nsound_volume=90\n"
                               : "sound_volume=90\nmusic_volume=9000\nfullscreen=1\n");
        }
    }
}

// Files as players and other programs leave them: read as far as they hold settings, and after
// one change every line the game did not write is still there; what cannot be read is kept aside.
TEST_F(SettingsFile, HostileFilesKeepEverythingThePlayerWrote) {
    namespace fs = std::filesystem;
    const std::string kBom = "\xef\xbb\xbf";
    const std::string kComments(5000, '#');
    const std::string kHuge(64 * 1024 + 1, '#');
    struct Case {
        const char* what;
        std::string text;   // poo.cfg as the run finds it; "/" for a folder of that name
        Settings loaded;    // what the run takes from it
        std::string told;   // on stderr while reading, empty for nothing
        std::string after;  // poo.cfg once the sound is down one step
        std::string aside;  // poo.cfg.unreadable then, "/" for the folder, empty for none
    };
    const Case cases[] = {
        {"over 4096 bytes of comments",
         kComments + "\nmusic_volume=3000\n",
         {100, 3000, true},
         "",
         kComments + "\nmusic_volume=3000\nsound_volume=90\n",
         ""},
        {"comments and a line of another version",
         "# quiet\n\nsound_volume=40\nscale=3\n",
         {40, 9000, true},
         "line 4: unknown setting \"scale\"",
         "# quiet\n\nsound_volume=30\nscale=3\n",
         ""},
        {"byte-order mark",
         kBom + "sound_volume=40\nfullscreen=0\n",
         {40, 9000, false},
         "",
         kBom + "sound_volume=30\nfullscreen=0\n",
         ""},
        {"CR line ends",
         "fullscreen=0\rsound_volume=40\r",
         {40, 9000, false},
         "",
         "fullscreen=0\rsound_volume=30\r",
         ""},
        {"CRLF line ends",
         "sound_volume=40\r\nfullscreen=0\r\n",
         {40, 9000, false},
         "",
         "sound_volume=30\r\nfullscreen=0\r\n",
         ""},
        {"longer than 64 KiB",
         kHuge + "\nsound_volume=40\n",
         {},
         "is longer than 64 KiB",
         "sound_volume=90\nmusic_volume=9000\nfullscreen=1\n",
         kHuge + "\nsound_volume=40\n"},
        {"a folder in its place",
         "/",
         {},
         "is not a file",
         "sound_volume=90\nmusic_volume=9000\nfullscreen=1\n",
         "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Path() + "data");
        fs::create_directories(folder.Path() + "data");
        if (c.text == "/") {
            fs::create_directory(Config());
        } else {
            WriteText(Config(), c.text);
        }
        g_settings = Settings{};
        testing::internal::CaptureStderr();
        LoadSettings();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_settings, c.loaded);
        EXPECT_EQ(said.empty(), c.told.empty()) << said;
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        TurnTheSoundDown();
        EXPECT_EQ(ReadText(Config()), c.after);
        std::string aside = Config() + ".unreadable";
        if (c.aside == "/") {
            EXPECT_TRUE(fs::is_directory(aside));
        } else if (c.aside.empty()) {
            EXPECT_FALSE(fs::exists(aside));
        } else {
            EXPECT_EQ(ReadText(aside), c.aside);
        }
    }
}

// A file kept aside earlier stays; the next takes a name of its own.
TEST_F(SettingsFile, AnEarlierFileKeptAsideIsNeverReplaced) {
    WriteText(Config() + ".unreadable", "first");
    WriteText(Config(), std::string(64 * 1024 + 1, 'x'));
    LoadSettings();
    TurnTheSoundDown();
    EXPECT_EQ(ReadText(Config() + ".unreadable"), "first");
    EXPECT_EQ(ReadText(Config() + ".unreadable.2"), std::string(64 * 1024 + 1, 'x'));
    EXPECT_EQ(ReadText(Config()), "sound_volume=90\nmusic_volume=9000\nfullscreen=1\n");
}

// A file this user may not read (another user's, mode 000) is not written over: a run of a
// normal user keeps it aside and writes its own.
TEST_F(SettingsFile, AFileThisUserMayNotReadIsKeptAside) {
    WriteText(Config(), "sound_volume=20\n");
    chmod(Config().c_str(), 0);
    chmod(folder.Path().c_str(), 0755);
    chmod((folder.Path() + "data").c_str(), 0777);
    pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && setuid(65534) != 0) {
            _exit(2);
        }
        LoadSettings();
        bool defaults = g_settings == Settings{};
        TurnTheSoundDown();
        _exit(defaults ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    chmod((Config() + ".unreadable").c_str(), 0600);
    EXPECT_EQ(ReadText(Config() + ".unreadable"), "sound_volume=20\n");
    EXPECT_EQ(ReadText(Config()), "sound_volume=90\nmusic_volume=9000\nfullscreen=1\n");
}

}  // namespace
