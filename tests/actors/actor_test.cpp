#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/chef.h"
#include "actors/cop.h"
#include "actors/restaurant_map.h"
#include "restaurant_fixture.h"

namespace {

// Opens the frame choice of the base class to the test.
struct FrameProbe : Actor {
    using Actor::FrameOf;
};

TEST(ActorTest, InitPlacesOnATileCentreFacingDown) {
    FrameProbe actor;
    actor.facing = DirLeft;
    actor.moveInterval = 20;
    actor.Init(3, 4);
    EXPECT_EQ(actor.pixelX, 48);
    EXPECT_EQ(actor.pixelY, 64);
    EXPECT_EQ(actor.facing, DirDown);
    EXPECT_EQ(actor.moveInterval, 20u);  // Init leaves the pace alone
    EXPECT_TRUE(actor.IsAligned());
}

TEST(ActorTest, WholeTilesAboveTheGridCountAsAligned) {
    FrameProbe actor;
    const int16_t heights[] = {-48, -32, -16};
    for (int16_t y : heights) {
        actor.pixelY = y;
        EXPECT_TRUE(actor.IsAligned()) << y;
    }
    actor.pixelY = -15;
    EXPECT_FALSE(actor.IsAligned());
}

TEST(ActorTest, PlainSetsIgnoreFacingAndDirectionalSetsPickTheFacingsRun) {
    Surface cells[kMaxFramesPerSet];
    FrameSet set;
    for (int i = 0; i < kMaxFramesPerSet; ++i) {
        set.frames[i] = &cells[i];
    }
    FrameProbe actor;
    actor.facing = DirRight;
    actor.frame = 2;
    EXPECT_EQ(actor.FrameOf(set, 6, true), &cells[6 * 3 + 2]);
    EXPECT_EQ(actor.FrameOf(set, 13, false), &cells[2]);
    actor.frame = 6;  // past the run of its facing
    EXPECT_EQ(actor.FrameOf(set, 6, true), nullptr);
}

class ActorClockTest : public RestaurantTest {};

// The Chef held in his startled pause stands still and counts each move tick down by one.
TEST_F(ActorClockTest, A20MsPaceTicksFiftyTimesIn63FramesOf16Ms) {
    PlaceChef(13, 7, DirDown);
    g_chef->alertPause = 1000;
    g_chef->AddTime(16);
    g_chef->Update();
    EXPECT_EQ(g_chef->alertPause, 1000);  // 16 is not more than 20
    for (int f = 1; f < 63; ++f) {
        g_chef->AddTime(16);
        g_chef->Update();
    }
    EXPECT_EQ(g_chef->alertPause, 950);
    EXPECT_EQ(g_chef->moveClock, 8u);
}

TEST_F(ActorClockTest, AClockAtExactlyTheIntervalWaitsForTheNextFrame) {
    PlaceChef(13, 7, DirDown);
    g_chef->alertPause = 10;
    g_chef->AddTime(20);
    g_chef->Update();
    EXPECT_EQ(g_chef->alertPause, 10);
    g_chef->AddTime(1);
    g_chef->Update();
    EXPECT_EQ(g_chef->alertPause, 9);
}

// A faint slows the pace inside the very tick that was tested against the walking one. On frames
// of 12.5 ms the clock then holds less than the new interval; it must keep what is left, not wrap
// round to four billion and tick on every frame from then on.
void ExpectAFaintKeepsTheClockBounded(Walker* walker, int16_t x, int16_t y) {
    walker->moveClock = 0;
    walker->AddTime(25);  // above the walking pace of 20, below the lying pace of 35
    g_poo->PlaceCloud(x, y);
    walker->Update();
    ASSERT_TRUE(walker->IsDown());
    g_poo->cloudActive = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        ASSERT_LE(walker->moveClock, walker->moveInterval + 13) << "frame " << frame;
        walker->AddTime(frame % 2 == 0 ? 12 : 13);
        walker->Update();
    }
}

TEST_F(ActorClockTest, TheChefsClockSurvivesAFaintOnShortFrames) {
    PlaceChef(3, 9, DirRight);
    ExpectAFaintKeepsTheClockBounded(g_chef, 3, 9);
}

TEST_F(ActorClockTest, ACopsClockSurvivesAFaintOutOfAChaseOnShortFrames) {
    Cop* cop = PlaceCop(0, 3, 9, DirRight);
    cop->moveInterval = kCopChaseMoveInterval;
    ExpectAFaintKeepsTheClockBounded(cop, 3, 9);
}

}  // namespace
