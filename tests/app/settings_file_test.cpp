// poo.cfg as a run meets it: missing, with a bad line, written when the player changes a volume
// and read back by the next run.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "core/data_folder.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "screens/main_menu.h"
#include "tests/support/fixture_files.h"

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
                        ", line 3: music_volume takes 0 to 10000 in steps of 1000: ignored\n");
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
    EXPECT_EQ(ReadText(Config()), "sound_volume=90\nmusic_volume=7000\nfullscreen=0\n");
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

TEST_F(SettingsFile, AFolderThatCannotBeWrittenIsToldAndTheGameGoesOn) {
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
    FinishProgram();
}

}  // namespace
