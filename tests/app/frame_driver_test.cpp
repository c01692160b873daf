#include <gtest/gtest.h>

#include "app/frame_driver.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"

namespace {

// The whole program on the headless backend, with its sounds and tunes in a scratch folder.
class ProgramTest : public ::testing::Test {
   protected:
    void SetUp() override {
        HeadlessReset();
        WriteGameSounds(folder.Path());
        HeadlessSetProgramFolder(folder.Path());
    }
    void TearDown() override {
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    ScratchFolder folder;
};

TEST_F(ProgramTest, FirstFrameLoadsAndTheSecondSpansTheLoadingTime) {
    HeadlessSetTime(5000);
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(g_gameMode, ModeLoading);
    ASSERT_TRUE(RunMessageLoopPass());
    EXPECT_EQ(g_frameDelta, 0u);
    EXPECT_EQ(g_gameMode, ModeMenu);
    HeadlessSetTime(5750);
    ASSERT_TRUE(RunMessageLoopPass());
    EXPECT_EQ(g_frameDelta, 750u);
    EXPECT_EQ(HeadlessPresentCount() >= 2u, true);
    EXPECT_EQ(FinishProgram(), 0);
}

TEST_F(ProgramTest, FrameTimeSurvivesTheWrapOfTheClock) {
    HeadlessSetTime(0xfffffff0u);
    ASSERT_TRUE(StartProgram());
    RunMessageLoopPass();
    HeadlessSetTime(0x10u);
    RunMessageLoopPass();
    EXPECT_EQ(g_frameDelta, 0x20u);
    FinishProgram();
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheLoopAfterAFewFrames) {
    ASSERT_TRUE(StartProgram());
    RunMessageLoopPass();
    HeadlessPostClose();
    int frames = 0;
    while (RunMessageLoopPass()) {
        ++frames;
        ASSERT_LT(frames, 10);
    }
    EXPECT_GE(frames, 1);
    EXPECT_FALSE(RunMessageLoopPass());
    EXPECT_EQ(FinishProgram(), 0);
}

TEST_F(ProgramTest, ADestroyedWindowStillRunsOneMoreFrame) {
    ASSERT_TRUE(StartProgram());
    RunMessageLoopPass();
    uint32_t shown = HeadlessPresentCount();
    PostWindowMessage(MsgDestroy);
    EXPECT_TRUE(RunMessageLoopPass());
    EXPECT_FALSE(RunMessageLoopPass());
    EXPECT_EQ(HeadlessPresentCount(), shown + 1);
    FinishProgram();
}

TEST_F(ProgramTest, ABurstOfMessagesIsTakenOneAFrame) {
    ASSERT_TRUE(StartProgram());
    RunMessageLoopPass();
    uint32_t shown = HeadlessPresentCount();
    for (int i = 0; i < 3; ++i) {
        PostWindowMessage(MsgOther);
    }
    PostWindowMessage(MsgDestroy);
    int passes = 0;
    while (RunMessageLoopPass()) {
        ++passes;
        ASSERT_LT(passes, 10);
    }
    // Three messages, then the destroy, each with its frame; the quit it posts ends the loop.
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(HeadlessPresentCount(), shown + 4);
    EXPECT_EQ(FinishProgram(), 0);
}

TEST_F(ProgramTest, WithoutADisplayTheProgramSaysSoAndFails) {
    HeadlessSetDisplayAvailable(false);
    testing::internal::CaptureStderr();
    EXPECT_NE(RunProgram(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no display"), std::string::npos);
}

}  // namespace
