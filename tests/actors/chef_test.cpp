/*
 * Pins down the Chef's behaviour tick by tick on a restaurant built by the fixture: dropping
 * dishes, choosing a way, being startled by Poo and fainting in the cloud. The tests place him,
 * tick him and read the shared globals g_chef, g_map and g_foods. Where the draws must be known,
 * game::srand is called first, and tests that loop over cases call FreshRestaurant so that no
 * food, occupant or mood carries over.
 */
#include <gtest/gtest.h>

#include <set>

#include "actors/chef.h"
#include "restaurant_fixture.h"

namespace {

class ChefTest : public RestaurantTest {
   protected:
    // Ticks the Chef until he takes a decision on a tile centre; false if none came.
    static bool TickToDecision() {
        for (int tick = 0; tick < 64; ++tick) {
            Tick(g_chef);
            // A startled Chef also stands on a centre but only waits there, so a running pause
            // does not count as a decision.
            if (g_chef->IsAligned() && g_chef->alertPause == 0) {
                return true;
            }
        }
        return false;
    }
};

// The countdown starts at 10 and loses one at each decision: the first ten bring it to 0, and the
// eleventh finds it there, drops the dish and sets it back to 10.
TEST_F(ChefTest, HisFirstDishFallsAtTheEleventhDecisionOntoHisTile) {
    PlaceChef(13, 7, DirDown);
    for (int decision = 1; decision <= 10; ++decision) {
        ASSERT_TRUE(TickToDecision());
        ASSERT_EQ(FoodCount(), 0) << "decision " << decision;
    }
    ASSERT_TRUE(TickToDecision());
    ASSERT_EQ(FoodCount(), 1);
    const Food* dish = g_foods[0];
    EXPECT_EQ(dish->tileX, g_chef->tileX);
    EXPECT_EQ(dish->tileY, g_chef->tileY);
    EXPECT_GE(dish->kind, FoodOrange);
    EXPECT_LE(dish->kind, FoodChicken);
    EXPECT_EQ(g_chef->dropCountdown, 10);
}

// Food on the tile holds the drop back but leaves the countdown at 0, so the dish is due again at
// the very next centre.
TEST_F(ChefTest, HeNeverDropsOntoFoodAndTriesAgainAtTheNextTile) {
    PlaceChef(13, 7, DirDown);
    g_chef->dropCountdown = 0;
    PutFood(FoodSalad, 13, 7);
    ASSERT_TRUE(TickToDecision());
    EXPECT_EQ(FoodCount(), 1);
    EXPECT_EQ(g_chef->dropCountdown, 0);
    while (FoodCount() == 1) {
        ASSERT_TRUE(TickToDecision());
    }
    ASSERT_EQ(FoodCount(), 2);
    EXPECT_FALSE(g_foods[1]->tileX == 13 && g_foods[1]->tileY == 7);
    EXPECT_EQ(g_foods[1]->tileX, g_chef->tileX);
    EXPECT_EQ(g_foods[1]->tileY, g_chef->tileY);
}

// Unlike food on his tile, a lack of slots uses the drop up: the countdown goes back to 10
// although nothing falls.
TEST_F(ChefTest, WithEverySlotTakenHeDropsNothingAndStartsHisCountdownAgain) {
    // The items all go on row 9, several to a tile, so his own tile (13,7) stays empty and only
    // the missing slot can stop him.
    for (int16_t i = 0; i < kMaxFoods; ++i) {
        PutFood(FoodOrange, static_cast<int16_t>(1 + i % 15), 9);
    }
    PlaceChef(13, 7, DirDown);
    g_chef->dropCountdown = 0;
    ASSERT_TRUE(TickToDecision());
    EXPECT_FALSE(g_map->HasFood(13, 7));
    EXPECT_EQ(g_chef->dropCountdown, 10);
}

struct RangeCase {
    int16_t minKind, maxKind, newMin, newMax;
};

// Both ends start equal, which forces the kind. From 8..8 he must drop kind 8; the top falls to 7
// and takes the bottom with it, giving 7..7. From 2..2 the bottom may not rise to 3 above the top,
// so nothing changes.
TEST_F(ChefTest, TheKindRangeDriftsByTheDishAndStaysInsideItsBounds) {
    const RangeCase cases[] = {
        {8, 8, 7, 7},    // a dear dish lowers the top
        {10, 10, 9, 9},  //
        {5, 5, 4, 6},    // a middle dish widens the range
        {2, 2, 2, 2},    // a cheap dish raises the bottom, never past the top
        {0, 0, 0, 0},    //
    };
    for (const RangeCase& c : cases) {
        FreshRestaurant();
        PlaceChef(13, 7, DirDown);
        g_chef->minFoodKind = c.minKind;
        g_chef->maxFoodKind = c.maxKind;
        g_chef->dropCountdown = 0;
        ASSERT_TRUE(TickToDecision());
        ASSERT_EQ(FoodCount(), 1);
        EXPECT_EQ(g_foods[0]->kind, c.minKind);
        EXPECT_EQ(g_chef->minFoodKind, c.newMin) << c.minKind << ".." << c.maxKind;
        EXPECT_EQ(g_chef->maxFoodKind, c.newMax) << c.minKind << ".." << c.maxKind;
    }
}

TEST_F(ChefTest, OverManyDropsEveryDishComesFromTheRangeAndTheRangeIsNeverEmpty) {
    game::srand(20240607);
    PlaceChef(13, 7, DirDown);
    int drops = 0;
    for (int tick = 0; tick < 40000; ++tick) {
        // The range is read before the tick, since a drop moves it in the same tick and the dish
        // was drawn from the old one.
        const int16_t minKind = g_chef->minFoodKind;
        const int16_t maxKind = g_chef->maxFoodKind;
        Tick(g_chef);
        if (g_foods[0] != nullptr) {
            ++drops;
            EXPECT_GE(g_foods[0]->kind, minKind);
            EXPECT_LE(g_foods[0]->kind, maxKind);
            DestroyFood(0);
        }
        ASSERT_GE(g_chef->minFoodKind, 0);
        ASSERT_LE(g_chef->minFoodKind, g_chef->maxFoodKind);
        ASSERT_LE(g_chef->maxFoodKind, 10);
    }
    EXPECT_GT(drops, 100);
}

TEST_F(ChefTest, PooInAnOpenLineStartlesHimButNotThroughATableOrACop) {
    const SightCase cases[] = {
        {"open corridor", 1, 9, DirRight, 3, 9, -1, -1, true},
        {"far down the corridor", 1, 9, DirRight, 15, 9, -1, -1, true},
        {"down an open column", 5, 0, DirDown, 5, 11, -1, -1, true},
        {"a table between", 1, 10, DirRight, 3, 10, -1, -1, false},
        {"a cop between", 1, 9, DirRight, 3, 9, 2, 9, false},
        {"behind his back", 3, 9, DirLeft, 5, 9, -1, -1, false},
    };
    for (const SightCase& c : cases) {
        FreshRestaurant();
        PlaceChef(c.x, c.y, c.facing);
        PlacePoo(c.pooX, c.pooY);
        if (c.blockerX >= 0) {
            PlaceCop(0, c.blockerX, c.blockerY, DirDown);
        }
        Tick(g_chef);
        EXPECT_EQ(g_chef->alert == ChefStartled, c.seen) << c.what;
    }
}

// On (3,9) facing right the corridor goes on and both sides are open: one draw decides whether he
// takes a side, readier the longer he has gone straight, and a second one which side.
TEST_F(ChefTest, TheLongerHeHasGoneStraightTheReadierHeTakesASideOpening) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        for (int16_t straight = 0; straight <= 10; ++straight) {
            FreshRestaurant();
            // The test makes the two draws itself, then seeds again so that the Chef's tick meets
            // the same numbers.
            game::srand(seed);
            // The roll is 1 to 10 and must be below straight + 1: after 0 straight steps he never
            // turns, after 4 he turns on a roll of 1 to 4, after 10 he turns on every roll.
            const bool turn = game::rand() % 10 + 1 < straight + 1;
            const bool sideA = game::rand() % 2 == 0;
            game::srand(seed);
            PlaceChef(3, 9, DirRight);
            g_chef->stepCount = straight;
            Tick(g_chef);
            if (turn) {
                ASSERT_EQ(g_chef->facing, sideA ? TurnA(DirRight) : TurnB(DirRight))
                    << "seed " << seed << " straight " << straight;
                ASSERT_EQ(g_chef->dx, 0);
                ASSERT_EQ(g_chef->dy, 0);  // the turn takes his tick
                ASSERT_EQ(g_chef->stepCount, 0);
            } else {
                ASSERT_EQ(g_chef->facing, DirRight) << "seed " << seed << " straight " << straight;
                ASSERT_EQ(g_chef->dx, 1);
                ASSERT_EQ(g_chef->stepCount, straight + 1);
                ASSERT_EQ(g_map->GetOccupant(4, 9), g_chef);
            }
        }
    }
}

// With no way out, each tick is a decision on the same centre, so the dish falls at tick 11. Ticks
// 12 to 21 bring the countdown to 0 again, where the dish beneath him holds it until the tile is
// emptied.
TEST_F(ChefTest, BoxedInHeTurnsRoundAtEveryTickAndDropsWheneverHisTileIsEmpty) {
    PlaceChef(3, 9, DirRight);
    for (const TilePosition& side :
         {TilePosition{2, 9}, TilePosition{4, 9}, TilePosition{3, 8}, TilePosition{3, 10}}) {
        g_map->SetBlocked(side.x, side.y);
    }
    int16_t facing = DirRight;
    for (int tick = 1; tick <= 30; ++tick) {
        Tick(g_chef);
        facing = Reverse(facing);
        ASSERT_EQ(g_chef->facing, facing) << "tick " << tick;
        ASSERT_EQ(g_chef->pixelX, 48);
        ASSERT_EQ(g_chef->pixelY, 144);
        ASSERT_EQ(FoodCount(), tick < 11 ? 0 : 1) << "tick " << tick;
    }
    DestroyFood(0);
    Tick(g_chef);
    EXPECT_TRUE(g_map->HasFood(3, 9));
    EXPECT_EQ(g_chef->dropCountdown, 10);
}

TEST_F(ChefTest, AFaintWhileStartledLetsThePauseRunOutBeforeHisLyingTimeStarts) {
    PlaceChef(3, 9, DirRight);
    PlacePoo(6, 9);
    Tick(g_chef);
    ASSERT_EQ(g_chef->alert, ChefStartled);
    for (int tick = 0; tick < 50; ++tick) {
        Tick(g_chef);
    }
    g_poo->PlaceCloud(3, 9);
    Tick(g_chef);
    ASSERT_EQ(g_chef->state, ChefFaint);
    EXPECT_EQ(g_chef->alert, ChefCalm);
    const int16_t pauseLeft = g_chef->alertPause;
    // The 52 are the tick that startled him, the 50 of the loop and the one that made him faint;
    // the pause ran through all of them.
    EXPECT_EQ(pauseLeft, kChefAlertPause - 52);
    g_poo->cloudActive = 0;
    int ticks = 0;
    while (g_chef->state != ChefGetUp && ticks < 1000) {
        Tick(g_chef);
        ++ticks;
    }
    // The faint ends his alert but not the pause, and the lying time starts only after it, so the
    // two add up.
    EXPECT_EQ(ticks, pauseLeft + kChefLyingTicks);
}

// The startling tick is the first of the two hundred, the loop adds 199, and the tick after them
// calms him and turns him round.
TEST_F(ChefTest, StartledHeStandsTwoHundredTicksThenTurnsHisBack) {
    PlaceChef(3, 9, DirRight);
    PlacePoo(6, 9);
    Tick(g_chef);
    ASSERT_EQ(g_chef->alert, ChefStartled);
    EXPECT_EQ(g_chef->dropCountdown, 10);
    for (int tick = 0; tick < 199; ++tick) {
        Tick(g_chef);
        ASSERT_EQ(g_chef->pixelX, 48);
        ASSERT_EQ(g_chef->alert, ChefStartled);
    }
    Tick(g_chef);
    EXPECT_EQ(g_chef->alert, ChefCalm);
    EXPECT_EQ(g_chef->facing, DirLeft);
    EXPECT_EQ(g_chef->dx, -1);
}

TEST_F(ChefTest, TheCloudKnocksHimOutAndHeDropsACondimentOnAnEmptyTile) {
    PlaceChef(13, 7, DirDown);
    g_poo->PlaceCloud(13, 7);
    Tick(g_chef);
    EXPECT_EQ(g_chef->state, ChefFaint);
    EXPECT_TRUE(g_chef->IsDown());
    EXPECT_FALSE(g_map->IsBlocked(13, 7));
    EXPECT_FALSE(g_map->HasOccupant(13, 7));
    ASSERT_EQ(FoodCount(), 1);
    EXPECT_GE(g_foods[0]->kind, FoodKetchup);
    EXPECT_LE(g_foods[0]->kind, FoodHotSauce);
    EXPECT_EQ(g_chef->moveInterval, 35u);
}

// Every condiment there is falls from him in time, and nothing but condiments.
TEST_F(ChefTest, HisFaintsDropEveryKindOfCondiment) {
    std::set<int16_t> dropped;
    // One faint gives one condiment, so many seeds are needed. Comparing whole sets then catches a
    // kind that is missing as well as one that does not belong.
    for (uint32_t seed = 1; seed <= 64; ++seed) {
        FreshRestaurant();
        game::srand(seed);
        PlaceChef(13, 7, DirDown);
        g_poo->PlaceCloud(13, 7);
        Tick(g_chef);
        ASSERT_EQ(FoodCount(), 1) << "seed " << seed;
        dropped.insert(g_foods[0]->kind);
    }
    std::set<int16_t> condiments;
    for (int16_t kind = FoodKetchup; kind < kFoodKinds; ++kind) {
        condiments.insert(kind);
    }
    EXPECT_EQ(dropped, condiments);
}

TEST_F(ChefTest, OnATileWithFoodHeFaintsWithoutACondiment) {
    PlaceChef(13, 7, DirDown);
    const int16_t slot = PutFood(FoodSteak, 13, 7);
    g_poo->PlaceCloud(13, 7);
    Tick(g_chef);
    EXPECT_EQ(g_chef->state, ChefFaint);
    EXPECT_EQ(FoodCount(), 1);
    EXPECT_EQ(g_map->GetFood(13, 7), g_foods[slot]);
}

TEST_F(ChefTest, HeGetsUpOnlyWhenNobodyStandsWhereHeLies) {
    PlaceChef(13, 7, DirDown);
    g_poo->PlaceCloud(13, 7);
    while (g_chef->state != ChefLying) {
        Tick(g_chef);
    }
    g_poo->cloudActive = 0;
    PlacePoo(13, 7);  // Poo walks over the fainted Chef and stays
    for (int tick = 0; tick < 300; ++tick) {
        Tick(g_chef);
        ASSERT_EQ(g_chef->state, ChefLying);
    }
    // Only the claimed cell held him down: once it is free he rises within two ticks and claims it
    // for himself.
    g_map->ClearBlocked(13, 7);
    g_map->ClearOccupant(13, 7);
    for (int tick = 0; tick < 2 && g_chef->state == ChefLying; ++tick) {
        Tick(g_chef);
    }
    EXPECT_EQ(g_chef->state, ChefGetUp);
    EXPECT_EQ(g_map->GetOccupant(13, 7), g_chef);
    while (g_chef->state == ChefGetUp) {
        Tick(g_chef);
    }
    EXPECT_EQ(g_chef->state, ChefStand);
    EXPECT_EQ(g_chef->moveInterval, 20u);
}

// Poo startles him first, so that there is an alert and a pause for Reset to clear; place, facing
// and kind range must survive it.
TEST_F(ChefTest, ResetKeepsPlaceAndKindRangeButClearsHisMood) {
    PlaceChef(1, 9, DirRight);
    PlacePoo(4, 9);
    Tick(g_chef);
    g_chef->minFoodKind = 3;
    g_chef->maxFoodKind = 6;
    g_chef->Reset();
    EXPECT_EQ(g_chef->alert, ChefCalm);
    EXPECT_EQ(g_chef->alertPause, 0);
    EXPECT_EQ(g_chef->dropCountdown, 10);
    EXPECT_EQ(g_chef->minFoodKind, 3);
    EXPECT_EQ(g_chef->maxFoodKind, 6);
    EXPECT_EQ(g_chef->tileX, 1);
    EXPECT_EQ(g_chef->facing, DirRight);
}

}  // namespace
