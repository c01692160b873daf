/*
 * Checks the cops on a restaurant built by the fixture: entering by the door, patrolling, looking
 * around, chasing and arresting Poo, and fainting in the cloud. Control runs from CopWander or
 * CopLookAround through CopAlerted to CopChase and ends in the arrest, or is cut short by a faint,
 * after which the cop looks around again. The tests tick a cop by hand so that ticks can be
 * counted; a tick that arrives at a tile centre also takes the next decision there.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "actors/cop.h"
#include "restaurant_fixture.h"

namespace {

class CopTest : public RestaurantTest {
   protected:
    // A cop at game start: three tiles above the door, nothing claimed.
    static Cop* AboveTheDoor(int16_t index) {
        Cop* cop = g_cops[index];
        cop->SetStart(kDoorX, kDoorY, kCopStartPixelX, kCopStartPixelY);
        return cop;
    }

    // Puts a cop straight into a chase, past the sighting and the pause, by setting alert, state
    // and pace as the end of an alert leaves them.
    static Cop* Chasing(int16_t index, int16_t x, int16_t y, int16_t facing) {
        Cop* cop = PlaceCop(index, x, y, facing);
        cop->alert = CopChase;
        cop->state = cop->prevState = CopRun;
        cop->moveInterval = kCopChaseMoveInterval;
        return cop;
    }
};

TEST_F(CopTest, ACopWalksInThroughTheDoorHoldingTheDoorCellFromItsFirstStep) {
    Cop* cop = AboveTheDoor(0);
    Tick(cop);
    EXPECT_EQ(g_map->GetOccupant(kDoorX, kDoorY), cop);
    EXPECT_EQ(cop->dy, 1);
    // The first tick claimed the cell and chose the way without moving. The 48 that follow move
    // one pixel each, three tiles of 16, from -48 to 0.
    for (int tick = 0; tick < 48; ++tick) {
        if (cop->pixelY < 0) {
            ASSERT_EQ(g_map->GetOccupant(kDoorX, kDoorY), cop);
            ASSERT_EQ(cop->pixelX, 128);
        }
        Tick(cop);
        if (cop->pixelY == -16) {
            EXPECT_EQ(cop->tileY, -1);
        }
    }
    EXPECT_EQ(cop->pixelY, 0);
    EXPECT_EQ(cop->tileY, 0);
    // Below the door is a table: the cop patrols off sideways.
    EXPECT_EQ(cop->dy, 0);
}

TEST_F(CopTest, ItWaitsAboveTheDoorWhilePooStandsOnTheDoorCell) {
    PlacePoo(kDoorX, kDoorY);
    Cop* cop = AboveTheDoor(0);
    for (int tick = 0; tick < 50; ++tick) {
        Tick(cop);
        ASSERT_EQ(cop->pixelY, -48);
    }
    EXPECT_EQ(g_map->GetOccupant(kDoorX, kDoorY), g_poo);
    for (int frame = 0; frame < 6; ++frame) {
        PooFrame({DIK_LEFT});
    }
    ASSERT_EQ(g_map->GetOccupant(7, 0), g_poo);  // his first step has freed the door
    // One tick claims the door cell, the next moves the first pixel, hence -47.
    Tick(cop);
    Tick(cop);
    EXPECT_EQ(cop->pixelY, -47);
    EXPECT_EQ(g_map->GetOccupant(kDoorX, kDoorY), cop);
}

TEST_F(CopTest, ItWaitsAboveTheDoorWhileAnotherCopStandsOnTheDoorCell) {
    Cop* inside = PlaceCop(0, kDoorX, kDoorY, DirLeft);
    Cop* waiting = AboveTheDoor(1);
    for (int tick = 0; tick < 50; ++tick) {
        Tick(waiting);
        ASSERT_EQ(waiting->pixelY, -48);
    }
    EXPECT_EQ(g_map->GetOccupant(kDoorX, kDoorY), inside);
}

// Between two tiles the cop holds only its target: the tile it leaves is free as soon as the step
// begins. Counting the whole grid proves that no old claim stays behind.
TEST_F(CopTest, APatrollingCopRoamsTheFloorHoldingOnlyTheCellItWalksInto) {
    game::srand(99);
    Cop* cop = PlaceCop(0, 5, 9, DirRight);
    std::set<std::pair<int16_t, int16_t>> visited;
    bool lookedAround = false;
    for (int tick = 0; tick < 20000; ++tick) {
        Tick(cop);
        lookedAround = lookedAround || cop->alert == CopLookAround;
        ASSERT_TRUE(InsideMap(cop->targetX, cop->targetY));
        ASSERT_EQ(kRestaurantLayout[cop->targetY * kMapColumns + cop->targetX], kTileFloor);
        if (cop->IsAligned()) {
            visited.insert({cop->tileX, cop->tileY});
        }
        int held = 0;
        for (int16_t y = 0; y < kMapRows; ++y) {
            for (int16_t x = 0; x < kMapColumns; ++x) {
                held += g_map->HasOccupant(x, y) ? 1 : 0;
            }
        }
        ASSERT_EQ(held, 1);
        ASSERT_EQ(g_map->GetOccupant(cop->targetX, cop->targetY), cop);
    }
    EXPECT_GT(visited.size(), 30u);
    EXPECT_TRUE(lookedAround);
}

// A lookTurn of 1 turns by TurnA and one of 3 by TurnB, and it must not change while the cop looks
// around.
TEST_F(CopTest, LookingAroundItSpinsOneWayAndWalksOffAfterAFewLooks) {
    game::srand(5);
    Cop* cop = PlaceCop(1, 5, 9, DirDown);
    cop->alert = CopLookAround;
    int16_t facing = cop->facing;
    int looks = 0;
    int ticksSinceLook = 0;
    for (int tick = 0; tick < 5000 && cop->alert == CopLookAround; ++tick) {
        Tick(cop);
        ++ticksSinceLook;
        if (cop->facing != facing) {
            ++looks;
            const int16_t expected = cop->lookTurn == 1 ? TurnA(facing) : TurnB(facing);
            ASSERT_TRUE(cop->lookTurn == 1 || cop->lookTurn == 3);
            ASSERT_EQ(cop->facing, expected);
            // The first look follows no lookPause. After it the pause counts down to 0 and the
            // tick after that turns the cop, which makes lookPause + 1.
            if (looks > 1) {
                ASSERT_EQ(ticksSinceLook, cop->lookPause + 1);
            }
            facing = cop->facing;
            ticksSinceLook = 0;
        }
    }
    EXPECT_EQ(cop->alert, CopWander);
    EXPECT_GE(looks, 5);
    EXPECT_LE(looks, 10);
}

// At (1,9) facing the left wall both sides are open: a wandering cop turns there, and the draws
// decide in order whether it stops to look around and, if not, which side it takes.
TEST_F(CopTest, AtADeadEndTheDrawsDecideALookAroundOrTheSideAndLookChanceSetsTheRate) {
    constexpr unsigned kSeeds = 600;
    for (int16_t index = 0; index < kCopCount; ++index) {
        const int16_t lookChance = kCopPersonalities[index].lookChance;
        unsigned looks = 0;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            FreshRestaurant();
            game::srand(seed);
            game::rand();  // the chance to leave the corridor, which a cop fresh from a turn never
                           // takes
            const bool look = game::rand() % (lookChance + 1) == 0;
            const bool sideA = game::rand() % 2 == 0;
            game::srand(seed);
            Cop* cop = PlaceCop(index, 1, 9, DirLeft);
            Tick(cop);
            ASSERT_EQ(cop->alert, look ? CopLookAround : CopWander) << "seed " << seed;
            if (look) {
                ++looks;
                EXPECT_EQ(cop->pause, kCopLookStartPause);
                EXPECT_EQ(cop->facing, DirLeft);
                EXPECT_EQ(cop->dy, 0);
            } else {
                EXPECT_EQ(cop->facing, sideA ? TurnA(DirLeft) : TurnB(DirLeft)) << "seed " << seed;
                // TurnA from left faces down, toward (1,10), and TurnB faces up, toward (1,8); the
                // cop claims that tile in the same tick.
                EXPECT_EQ(cop->dy, sideA ? 1 : -1);
                EXPECT_EQ(g_map->GetOccupant(1, static_cast<int16_t>(9 + cop->dy)), cop);
            }
        }
        // One in lookChance + 1 seeds should look around. With a lookChance of 3 that would be 600
        // / 4 = 150, and counts from 113 to 187 would pass.
        const double expected = static_cast<double>(kSeeds) / (lookChance + 1);
        EXPECT_NEAR(looks, expected, expected * 0.25) << "cop " << index;
    }
}

struct LookTurnCase {
    int16_t lookTurn;
    int16_t facing;  // after one look from facing down
    bool alerted;    // Poo stands on (8,9), to the right of (5,9)
};

// Within a tick, sight is checked before the turn. The first tick turns the cop to the right, and
// only the second looks along the new facing and finds Poo at (8,9); a turn to the left finds
// nothing.
TEST_F(CopTest, ALookingAroundCopThatTurnsTowardPooIsAlertedAtItsNextTick) {
    const LookTurnCase cases[] = {{1, DirRight, true}, {3, DirLeft, false}};
    for (const LookTurnCase& c : cases) {
        FreshRestaurant();
        PlacePoo(8, 9);
        Cop* cop = PlaceCop(0, 5, 9, DirDown);
        cop->alert = CopLookAround;
        cop->lookTurn = c.lookTurn;
        Tick(cop);
        ASSERT_EQ(cop->facing, c.facing);
        ASSERT_EQ(cop->alert, CopLookAround);
        Tick(cop);
        EXPECT_EQ(cop->alert == CopAlerted, c.alerted) << "lookTurn " << c.lookTurn;
        // Either pause has had one tile-centre tick taken off by now.
        EXPECT_EQ(cop->pause, (c.alerted ? kCopAlertPause : cop->lookPause) - 1);
    }
}

struct LookSenseCase {
    int16_t lookTurn;
    int16_t facing;  // after one look from facing down
};

// The faint must not wipe the sense chosen earlier, which is why lookTurn is set before the cloud
// is placed. Reset, by contrast, puts it back to -1.
TEST_F(CopTest, AfterGettingUpItStandsAHundredTicksThenLooksAroundInTheSenseItChoseBefore) {
    const LookSenseCase cases[] = {{1, DirRight}, {3, DirLeft}};
    for (const LookSenseCase& c : cases) {
        FreshRestaurant();
        Cop* cop = PlaceCop(1, 5, 9, DirDown);
        cop->lookTurn = c.lookTurn;
        g_poo->PlaceCloud(5, 9);
        Tick(cop);
        ASSERT_EQ(cop->state, CopFaint);
        g_poo->cloudActive = 0;
        for (int tick = 0; tick < 1000 && cop->state != CopStand; ++tick) {
            Tick(cop);
        }
        ASSERT_EQ(cop->state, CopStand);
        ASSERT_EQ(cop->alert, CopLookAround);
        ASSERT_EQ(cop->facing, DirDown);
        int ticks = 0;
        while (cop->facing == DirDown && ticks < 200) {
            Tick(cop);
            ++ticks;
        }
        // The pause runs from 100 down to 0 and the tick after it makes the first look, 101 in
        // all.
        EXPECT_EQ(ticks, kCopLookStartPause + 1);
        EXPECT_EQ(cop->facing, c.facing) << "lookTurn " << c.lookTurn;
        EXPECT_EQ(cop->lookTurn, c.lookTurn);
    }
}

TEST_F(CopTest, PooInItsLineOfSightAlertsItButNotThroughATableOrTheChef) {
    const SightCase cases[] = {
        {"open corridor", 1, 9, DirRight, 4, 9, -1, -1, true},
        {"up an open column", 5, 11, DirUp, 5, 1, -1, -1, true},
        {"a table between", 1, 10, DirRight, 3, 10, -1, -1, false},
        {"the Chef between", 1, 9, DirRight, 4, 9, 2, 9, false},
        {"to its side", 5, 9, DirDown, 8, 9, -1, -1, false},
    };
    for (const SightCase& c : cases) {
        FreshRestaurant();
        Cop* cop = PlaceCop(0, c.x, c.y, c.facing);
        PlacePoo(c.pooX, c.pooY);
        if (c.blockerX >= 0) {
            PlaceChef(c.blockerX, c.blockerY, DirDown);
        }
        Tick(cop);
        EXPECT_EQ(cop->alert == CopAlerted, c.seen) << c.what;
    }
}

// The alerting tick is the first of the hundred, the loop adds 99 in which the cop may not move,
// and the next tick starts the chase at the faster pace of 20 ms.
TEST_F(CopTest, AlertedItStandsAHundredTicksThenChasesFaster) {
    Cop* cop = PlaceCop(2, 1, 9, DirRight);
    PlacePoo(4, 9);
    Tick(cop);
    ASSERT_EQ(cop->alert, CopAlerted);
    for (int tick = 0; tick < 99; ++tick) {
        Tick(cop);
        ASSERT_EQ(cop->alert, CopAlerted);
        ASSERT_EQ(cop->pixelX, 16);
    }
    Tick(cop);
    EXPECT_EQ(cop->alert, CopChase);
    EXPECT_EQ(cop->state, CopRun);
    EXPECT_EQ(cop->moveInterval, 20u);
    EXPECT_EQ(cop->chaseAxis, 0);
}

// From (5,4) to Poo at (13,11): along row 4 until level with his column, round the booth, down
// column 15 toward his row, and the last tiles along row 11 once it sees him there.
TEST_F(CopTest, AChaseClosesTheColumnFirstThenTheRowAndCatchesAtATileCentre) {
    PlacePoo(13, 11);
    Cop* cop = Chasing(0, 5, 4, DirDown);
    int ticks = 0;
    while (g_poo->finished == 0 && ticks < 2000) {
        Tick(cop);
        ++ticks;
        // Until it is level with Poo's column the cop may not leave row 4, even where a way down
        // is open.
        if (cop->tileX < 13) {
            ASSERT_EQ(cop->tileY, 4) << "tick " << ticks;
        }
        if (cop->tileY > 4 && cop->tileY < 11) {
            ASSERT_EQ(cop->tileX, 15) << "tick " << ticks;
        }
        if (g_poo->finished != 0) {
            EXPECT_TRUE(cop->IsAligned());
        }
    }
    ASSERT_EQ(g_poo->finished, 1);
    // The cop stops one tile short: coming back from column 15 it catches Poo at (13,11) from the
    // neighbouring centre (14,11).
    EXPECT_EQ(cop->tileX, 14);
    EXPECT_EQ(cop->tileY, 11);
    EXPECT_EQ(cop->state, CopArrest);
}

TEST_F(CopTest, OnceItHasCaughtPooItStaysInItsArrestPose) {
    PlacePoo(3, 9);
    Cop* cop = Chasing(3, 2, 9, DirRight);
    // Poo is on the next tile straight ahead, so the first tick already makes the arrest.
    Tick(cop);
    ASSERT_EQ(cop->state, CopArrest);
    // The lost game must not set the cop moving again: state, place and frame stay fixed and its
    // cell stays claimed.
    g_modeState = PhaseLost;
    for (int tick = 0; tick < 500; ++tick) {
        Tick(cop);
        ASSERT_EQ(cop->state, CopArrest);
        ASSERT_EQ(cop->pixelX, 32);
        ASSERT_EQ(cop->frame, 0);
    }
    EXPECT_EQ(g_map->GetOccupant(2, 9), cop);
}

TEST_F(CopTest, APooWhoStarvedDuringTheChaseIsArrestedAtTheNextTileCentre) {
    PlacePoo(13, 11);
    Cop* cop = Chasing(0, 5, 4, DirDown);
    Tick(cop);  // turns toward his column and sets off
    Tick(cop);
    ASSERT_FALSE(cop->IsAligned());
    // Poo is still far off at (13,11), so finished alone causes the arrest. It is set between two
    // tiles, and the cop must end its step before it reacts.
    g_poo->finished = 1;
    while (!cop->IsAligned()) {
        ASSERT_EQ(cop->state, CopRun);
        Tick(cop);
    }
    EXPECT_EQ(cop->state, CopArrest);
}

TEST_F(CopTest, TheCloudEndsTheChaseAndEachCopLiesItsOwnFaintTime) {
    for (int16_t index = 0; index < kCopCount; ++index) {
        FreshRestaurant();
        PlacePoo(13, 11);
        Cop* cop = Chasing(index, 5, 9, DirRight);
        g_poo->PlaceCloud(5, 9);
        Tick(cop);
        ASSERT_EQ(cop->state, CopFaint);
        EXPECT_EQ(cop->alert, CopWander);
        EXPECT_EQ(cop->moveInterval, 35u);
        // A fainted cop gives up its cell and claims it again when it starts to get up.
        EXPECT_FALSE(g_map->IsBlocked(5, 9));
        g_poo->cloudActive = 0;
        int lying = 0;
        while (cop->state == CopFaint || cop->state == CopLying) {
            Tick(cop);
            // Counts a tick by the state it leaves behind: the one that lays the cop down counts,
            // the one that starts the getting up does not.
            lying += cop->state == CopLying ? 1 : 0;
        }
        EXPECT_EQ(lying, kCopPersonalities[index].faintTime) << "cop " << index;
        EXPECT_EQ(cop->state, CopGetUp);
        EXPECT_EQ(g_map->GetOccupant(5, 9), cop);
        while (cop->state == CopGetUp) {
            Tick(cop);
        }
        EXPECT_EQ(cop->state, CopStand);
        EXPECT_EQ(cop->alert, CopLookAround);
        EXPECT_EQ(cop->facing, DirDown);
        EXPECT_EQ(cop->pause, 100);
    }
}

// Cop and cloud share tile (8,-1), yet that tile lies outside the grid, where the cloud has no
// effect. Poo holds the door cell, so the cop cannot walk in and stays up there for all 20 ticks.
TEST_F(CopTest, ACloudAboveTheDoorTouchesNobody) {
    PlacePoo(kDoorX, kDoorY);
    g_poo->facing = DirUp;
    g_poo->PlaceCloud(kDoorX, -1);
    Cop* cop = g_cops[0];
    cop->SetStart(kDoorX, kDoorY, kCopStartPixelX, -16);  // on the cloud's tile, above the grid
    for (int tick = 0; tick < 20; ++tick) {
        Tick(cop);
        ASSERT_EQ(cop->state, CopStand);
    }
    EXPECT_EQ(cop->tileY, -1);
}

// A chase, its pace and a look sense are set first, so that Reset has something to clear. Tile and
// facing are not part of what it clears.
TEST_F(CopTest, ResetForgetsTheChaseButKeepsThePlace) {
    Cop* cop = Chasing(1, 5, 9, DirRight);
    cop->lookTurn = 3;
    cop->Reset();
    EXPECT_EQ(cop->alert, CopWander);
    EXPECT_EQ(cop->lookTurn, -1);
    EXPECT_EQ(cop->moveInterval, 35u);
    EXPECT_EQ(cop->state, CopStand);
    EXPECT_EQ(cop->tileX, 5);
    EXPECT_EQ(cop->facing, DirRight);
}

}  // namespace
