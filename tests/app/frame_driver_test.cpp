#include "actors/poo.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

// The whole program, with its sounds in the scratch folder.
class FrameDriverTest : public GameRun {
   protected:
    std::string ProgramFolder() override {
        WriteGameSounds(folder_.Path());
        return folder_.Path();
    }
};

TEST_F(FrameDriverTest, FirstFrameLoadsAndTheSecondSpansTheLoadingTime) {
    HeadlessSetTime(5000);
    Start();
    EXPECT_EQ(g_gameMode, ModeLoading);
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(g_frameDelta, 0u);
    EXPECT_EQ(g_gameMode, ModeMenu);
    HeadlessSetTime(5750);
    ASSERT_TRUE(RunPass());
    EXPECT_EQ(g_frameDelta, 750u);
    EXPECT_EQ(HeadlessPresentCount() >= 2u, true);
    EXPECT_EQ(Finish(), 0);
}

TEST_F(FrameDriverTest, FrameTimeSurvivesTheWrapOfTheClock) {
    HeadlessSetTime(0xfffffff0u);
    Start();
    RunPass();
    HeadlessSetTime(0x10u);
    RunPass();
    EXPECT_EQ(g_frameDelta, 0x20u);
    Finish();
}

TEST_F(FrameDriverTest, ClosingTheWindowEndsTheLoopAfterAFewFrames) {
    Start();
    RunPass();
    HeadlessPostClose();
    int frames = 0;
    while (RunPass()) {
        ++frames;
        ASSERT_LT(frames, 10);
    }
    EXPECT_GE(frames, 1);
    EXPECT_FALSE(RunPass());
    EXPECT_EQ(Finish(), 0);
}

TEST_F(FrameDriverTest, ADestroyedWindowStillRunsOneMoreFrame) {
    Start();
    RunPass();
    uint32_t shown = HeadlessPresentCount();
    PostWindowMessage(MsgDestroy);
    EXPECT_TRUE(RunPass());
    EXPECT_FALSE(RunPass());
    EXPECT_EQ(HeadlessPresentCount(), shown + 1);
    Finish();
}

TEST_F(FrameDriverTest, ABurstOfMessagesIsTakenOneAFrame) {
    Start();
    RunPass();
    uint32_t shown = HeadlessPresentCount();
    for (int i = 0; i < 3; ++i) {
        PostWindowMessage(MsgOther);
    }
    PostWindowMessage(MsgDestroy);
    int passes = 0;
    while (RunPass()) {
        ++passes;
        ASSERT_LT(passes, 10);
    }
    // Three messages, then the destroy, each with its frame; the quit it posts ends the loop.
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(HeadlessPresentCount(), shown + 4);
    EXPECT_EQ(Finish(), 0);
}

// Frames of a thousand seconds: the title screen runs for five weeks, then a game starts, and its
// get-ready sequence and play still take their logic steps.
TEST_F(FrameDriverTest, WeeksOnTheTitleScreenStillLeaveEveryLogicStep) {
    SetFrameMilliseconds(1000000);
    // Weeks without a key would bring the title's demo; this title stays itself.
    g_settings.attractSeconds = 0;
    SkipIntro();
    Passes(3000);
    ASSERT_EQ(g_gameMode, ModeMenu);
    EXPECT_GE(g_stepAccumulator, g_stepLength);
    Choose(ItemNewGame);
    Pass();
    ASSERT_EQ(g_gameMode, ModePlay);
    for (int i = 0; i < 500 && g_modeState == PhaseGetReady; ++i) {
        Pass();
    }
    ASSERT_EQ(g_modeState, PhasePlaying);
    const int32_t stomach = g_poo->GetStomach();
    Passes(100);
    EXPECT_LT(g_poo->GetStomach(), stomach);  // it empties by itself, a unit each 41 steps
}

// Said on standard error, and shown as the platform shows a start that failed (on Windows a box).
TEST_F(FrameDriverTest, WithoutADisplayTheProgramSaysSoAndFails) {
    HeadlessSetDisplayAvailable(false);
    testing::internal::CaptureStderr();
    EXPECT_NE(RunProgram(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no display"), std::string::npos);
    EXPECT_EQ(HeadlessFailedStart() + "\n", said);
}

}  // namespace
