// F12 on the headless machine: the files it writes, their names, the line that names them, and the
// short line at the foot of the picture that tells the player.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window.h"
#include "core/data_folder.h"
#include "core/notice.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"
#include "video/display.h"
#include "video/png_encoder.h"

namespace {

class Screenshot : public ::testing::Test {
   protected:
    void SetUp() override {
        HeadlessReset();
        HeadlessSetProgramFolder(POO_BINARY_DIR "/");
        ChooseDataFolder(folder.Path());
        ASSERT_TRUE(StartProgram(true));
        for (int i = 0; i < 200; ++i) {
            Pass();
        }
    }
    void TearDown() override {
        FinishProgram();
        ChooseDataFolder("");
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    // One pass of the main loop with these keys held; what it told on standard error.
    std::string Pass(std::initializer_list<uint8_t> keys = {}) {
        HeadlessReleaseAllKeys();
        for (uint8_t key : keys) {
            HeadlessSetKey(key, true);
        }
        HeadlessSetTime(static_cast<uint32_t>(frame++ * 1000 / 60));
        testing::internal::CaptureStderr();
        RunMessageLoopPass();
        return testing::internal::GetCapturedStderr();
    }
    std::vector<uint16_t> Shown() const {
        return std::vector<uint16_t>(HeadlessFrame(), HeadlessFrame() + 320 * 240);
    }
    std::string Shots() const { return folder.Path() + "screenshots/"; }
    ScratchFolder folder;
    int64_t frame = 0;
};

TEST_F(Screenshot, F12KeepsThePictureShownAtBothScales) {
    HeadlessSetPictureScale(3);
    std::vector<uint16_t> shown = Shown();
    std::string said = Pass({DIK_F12});
    std::string name = Shots() + "poo-2000-01-01_00-00-03";
    EXPECT_EQ(said, "poo: screenshot saved as " + name + ".png and " + name + "-3x.png\n");
    EXPECT_EQ(ScreenNotice(), "Saved screenshots/poo-2000-01-01_00-00-03.png");
    EXPECT_EQ(ReadText(name + ".png"), EncodePng(shown.data(), 320, 240, 1));
    EXPECT_EQ(ReadText(name + "-3x.png"), EncodePng(shown.data(), 320, 240, 3));
}

TEST_F(Screenshot, OnePerPressAndAPictureOfTheSameSecondGetsANumber) {
    EXPECT_NE(Pass({DIK_F12}), "");
    EXPECT_EQ(Pass({DIK_F12}), "");
    EXPECT_EQ(Pass({DIK_F12}), "");
    Pass();
    std::string said = Pass({DIK_F12});
    EXPECT_EQ(said, "poo: screenshot saved as " + Shots() + "poo-2000-01-01_00-00-03-2.png\n");
    // Too long for the line with its folder: the screen names the file alone.
    EXPECT_EQ(ScreenNotice(), "Saved poo-2000-01-01_00-00-03-2.png");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Shots())) {
        files += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(Screenshot, APausedGameIsKeptUndimmed) {
    std::vector<uint16_t> shown = Shown();
    HeadlessSetWindowActive(false);
    Pass();
    // Makes sure that losing the window's focus did change the picture; otherwise the comparison
    // at the end would prove nothing.
    ASSERT_NE(Shown(), shown);
    std::string said = Pass({DIK_F12});
    ASSERT_NE(said, "");
    // The line names a single file here, so the path runs from the folder to the end of the line,
    // and pop_back drops the newline.
    std::string path = said.substr(said.find(Shots()));
    path.pop_back();
    EXPECT_EQ(ReadText(path), EncodePng(shown.data(), 320, 240, 1));
}

TEST_F(Screenshot, AFolderThatCannotBeMadeIsToldOnStandardError) {
    WriteText(folder.Path() + "file", "");
    ChooseDataFolder(folder.Path() + "file/deeper");
    std::string said = Pass({DIK_F12});
    EXPECT_NE(
        said.find("cannot make the folder " + folder.Path() +
                  "file/deeper/screenshots/ for screenshots: it or a folder on the way to it is a "
                  "file"),
        std::string::npos)
        << said;
    EXPECT_EQ(ScreenNotice(), "The screenshot could not be saved");
}

}  // namespace
