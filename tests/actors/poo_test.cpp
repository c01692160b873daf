/*
 * Drives Poo one frame at a time and checks his fields, the map's claims and the score. PooFrame
 * sets the keys, lets him read them, adds 16 ms and runs one logic step, so frame counts here are
 * also step counts. Nobody else is moved; the Chef serves only as an obstacle. Poo, the map and
 * the points popup are globals, so a test with a table either makes a fresh restaurant for each
 * case, clears what it measures, or builds on the state the last row left.
 */
#include <gtest/gtest.h>

#include "actors/poo.h"
#include "restaurant_fixture.h"

namespace {

class PooTest : public RestaurantTest {};

// A key, the direction it must turn him to, and its unit step. The step serves as one pixel in a
// frame and as one tile on the grid: from (5,9), DIK_UP leads first to pixel (80,143) and in the
// end to tile (5,8).
struct TapCase {
    uint8_t key;
    int16_t facing;
    int16_t stepX, stepY;
};

// From (5,9) all four neighbours are floor.
const TapCase kArrows[] = {
    {DIK_UP, DirUp, 0, -1},
    {DIK_DOWN, DirDown, 0, 1},
    {DIK_LEFT, DirLeft, -1, 0},
    {DIK_RIGHT, DirRight, 1, 0},
};

TEST_F(PooTest, ATapOfFiveFramesTurnsHimWithoutMovingHim) {
    for (const TapCase& c : kArrows) {
        FreshRestaurant();
        PlacePoo(5, 9);
        // He starts facing the opposite way, so the first frame has to turn him; otherwise a case
        // could pass without any turn.
        g_poo->facing = Reverse(c.facing);
        for (int frame = 1; frame <= 5; ++frame) {
            PooFrame({c.key});
            ASSERT_EQ(g_poo->facing, c.facing) << "key " << int(c.key);
        }
        // Twenty frames without a key would bring out a step that was merely delayed. He must
        // still be at 5 * 16 = 80 and 9 * 16 = 144.
        for (int frame = 0; frame < 20; ++frame) {
            PooFrame();
        }
        EXPECT_EQ(g_poo->pixelX, 80);
        EXPECT_EQ(g_poo->pixelY, 144);
        EXPECT_EQ(g_map->GetOccupant(5, 9), g_poo);
    }
}

// Five held frames only turn him, the sixth moves him one pixel, and fifteen more complete the 16
// pixels of a tile, so the new tile is checked after 21 frames.
TEST_F(PooTest, APressWalksOnTheSixthFrameAndOnFromTileToTile) {
    for (const TapCase& c : kArrows) {
        FreshRestaurant();
        PlacePoo(5, 9);
        for (int frame = 1; frame <= 5; ++frame) {
            PooFrame({c.key});
        }
        ASSERT_EQ(g_poo->pixelX, 80);
        ASSERT_EQ(g_poo->pixelY, 144);
        PooFrame({c.key});
        EXPECT_EQ(g_poo->pixelX, 80 + c.stepX);
        EXPECT_EQ(g_poo->pixelY, 144 + c.stepY);
        // His claim moved with the first pixel.
        EXPECT_EQ(g_map->GetOccupant(5 + c.stepX, 9 + c.stepY), g_poo);
        // The old cell is given up on the frame the new one is claimed, so he holds one cell even
        // while he stands across two.
        EXPECT_FALSE(g_map->HasOccupant(5, 9));
        for (int frame = 0; frame < 15; ++frame) {
            PooFrame({c.key});
        }
        EXPECT_EQ(g_poo->tileX, 5 + c.stepX);
        EXPECT_EQ(g_poo->tileY, 9 + c.stepY);
    }
    // Along row 9 he keeps walking without a stop at the tiles between.
    FreshRestaurant();
    PlacePoo(1, 9);
    for (int frame = 1; frame <= 5; ++frame) {
        PooFrame({DIK_RIGHT});
    }
    // 64 frames at one pixel each are four tiles, from pixel 16 to 80. A pause of a single frame
    // at a tile border would fail the check right there.
    for (int frame = 1; frame <= 64; ++frame) {
        PooFrame({DIK_RIGHT});
        ASSERT_EQ(g_poo->pixelX, 16 + frame);
    }
}

TEST_F(PooTest, AChangeOfDirectionCostsAStop) {
    PlacePoo(6, 9);
    for (int frame = 1; frame <= 21; ++frame) {
        PooFrame({DIK_RIGHT});
    }
    ASSERT_EQ(g_poo->pixelX, 112);  // arrived on (7,9); (7,10) below is floor
    // DOWN is held for six frames without movement and the seventh, frame 28, gives the first
    // pixel. From a standstill the first pixel comes on the sixth, so turning off a walk costs one
    // frame more.
    for (int frame = 22; frame <= 27; ++frame) {
        PooFrame({DIK_DOWN});
        ASSERT_EQ(g_poo->pixelX, 112) << "frame " << frame;
        ASSERT_EQ(g_poo->pixelY, 144) << "frame " << frame;
    }
    EXPECT_EQ(g_poo->facing, DirDown);
    PooFrame({DIK_DOWN});
    EXPECT_EQ(g_poo->pixelY, 145);
}

TEST_F(PooTest, AKeyHeldForAgesKeepsHimWalking) {
    PlacePoo(1, 9);
    g_poo->facing = DirRight;
    // With facing and hold count preset he walks from frame 1, without the five frames of waiting.
    // 32767 is the top of a signed 16-bit range, so the count has to stay there instead of
    // wrapping to a negative number.
    g_poo->holdRight = 32767;
    for (int frame = 1; frame <= 40; ++frame) {
        PooFrame({DIK_RIGHT});
        ASSERT_EQ(g_poo->pixelX, 16 + frame);
        ASSERT_EQ(g_poo->holdRight, 32767);
    }
}

struct BlockCase {
    const char* what;
    int16_t x, y;
    uint8_t key;
};

TEST_F(PooTest, HeNeverLeavesTheGridNorWalksIntoAClaimedOrSolidCell) {
    const BlockCase cases[] = {
        {"the top edge", 3, 0, DIK_UP},
        {"the left wall", 1, 4, DIK_LEFT},
        {"the table below the door", kDoorX, kDoorY, DIK_DOWN},
        {"the Chef's cell", 5, 9, DIK_RIGHT},
    };
    for (const BlockCase& c : cases) {
        FreshRestaurant();
        // The Chef stands on (6,9) in every case but is in the way only in the last, where Poo on
        // (5,9) presses towards him.
        PlaceChef(6, 9, DirDown);
        PlacePoo(c.x, c.y);
        for (int frame = 0; frame < 40; ++frame) {
            PooFrame({c.key});
            ASSERT_EQ(g_poo->pixelX, c.x * 16) << c.what;
            ASSERT_EQ(g_poo->pixelY, c.y * 16) << c.what;
        }
        EXPECT_EQ(g_map->GetOccupant(6, 9), g_chef) << c.what;
        // A hold count other than zero shows that the key was read: he stood still because of the
        // cell ahead, not for want of input.
        EXPECT_NE(g_poo->holdUp + g_poo->holdDown + g_poo->holdLeft + g_poo->holdRight, 0);
    }
}

// Ketchup, mustard and hot sauce weigh 1, 2 and 4, which makes 2 * 1 + 2 * 2 + 3 * 4 = 18, and the
// chicken pays 100 * 18. The popup shows that meal alone; the score also has 10 points for each
// condiment.
TEST_F(PooTest, ThreeCondimentsThenAChickenScore1800) {
    PlacePoo(5, 9);
    PutFood(FoodKetchup, 6, 9);
    PutFood(FoodMustard, 7, 9);
    PutFood(FoodHotSauce, 8, 9);
    PutFood(FoodChicken, 9, 9);
    int frames = 0;
    while (FoodCount() > 0 && frames < 1000) {
        PooFrame({DIK_RIGHT});
        ++frames;
        // With only the chicken left, the slots hold the condiments in the order eaten, each
        // stored as its kind plus one.
        if (FoodCount() == 1) {
            EXPECT_EQ(g_poo->GetCondiment(0), FoodKetchup + 1);
            EXPECT_EQ(g_poo->GetCondiment(1), FoodMustard + 1);
            EXPECT_EQ(g_poo->GetCondiment(2), FoodHotSauce + 1);
        }
    }
    ASSERT_EQ(FoodCount(), 0);
    EXPECT_EQ(g_pointsPopup.value, 1800);
    EXPECT_EQ(g_pointsPopup.active, 1);
    EXPECT_EQ(g_poo->GetScore(), 10u + 10u + 10u + 1800u);
    // The meal uses the condiments up, so they count for one meal only.
    for (int16_t i = 0; i < kCondimentSlots; ++i) {
        EXPECT_EQ(g_poo->GetCondiment(i), kNoCondiment);
    }
    EXPECT_FALSE(g_map->HasFood(9, 9));
}

TEST_F(PooTest, AFourthCondimentPushesOutTheFirst) {
    g_poo->AddCondiment(FoodKetchup);
    g_poo->AddCondiment(FoodMustard);
    g_poo->AddCondiment(FoodSoySauce);
    g_poo->AddCondiment(FoodHotSauce);
    // The remaining ones move down a slot and the newest takes the last, which has the highest
    // factor: 4 + 6 + 12 = 22.
    EXPECT_EQ(g_poo->GetCondiment(0), FoodMustard + 1);
    EXPECT_EQ(g_poo->GetCondiment(1), FoodSoySauce + 1);
    EXPECT_EQ(g_poo->GetCondiment(2), FoodHotSauce + 1);
    EXPECT_EQ(g_poo->CondimentMultiplier(), 2 * 2 + 2 * 3 + 3 * 4);
}

struct MultiplierCase {
    int16_t first, second, third;  // -1: none
    int32_t multiplier;
};

// The first two slots count twice and the third three times. One hot sauce gives 2 * 4 = 8, three
// give 8 + 8 + 12 = 28, and three ketchups 2 + 2 + 3 = 7.
TEST_F(PooTest, TheMultiplierWeighsEachCondimentAndTheThirdMost) {
    const MultiplierCase cases[] = {
        {-1, -1, -1, 0},
        {FoodHotSauce, -1, -1, 8},
        {FoodKetchup, FoodKetchup, FoodKetchup, 7},
        {FoodHotSauce, FoodHotSauce, FoodHotSauce, 28},
    };
    for (const MultiplierCase& c : cases) {
        // The cases share one Poo, so the slots of the case before must be emptied first.
        g_poo->ClearCondiments();
        for (int16_t kind : {c.first, c.second, c.third}) {
            if (kind >= 0) {
                g_poo->AddCondiment(kind);
            }
        }
        EXPECT_EQ(g_poo->CondimentMultiplier(), c.multiplier);
    }
}

// The multiplier is 0 without condiments, yet the steak pays its plain 80 points: a meal is
// counted at least once.
TEST_F(PooTest, AMealWithoutCondimentsCountsOnceAndTheStomachStopsAt60) {
    PlacePoo(5, 9);
    PutFood(FoodSteak, 6, 9);
    g_poo->stomach = 58;
    while (FoodCount() > 0) {
        PooFrame({DIK_RIGHT});
    }
    EXPECT_EQ(g_poo->GetStomach(), 60);
    EXPECT_EQ(g_poo->GetScore(), 80u);
    // The loop ends on the frame that removes the food, while he is still busy eating it.
    EXPECT_TRUE(g_poo->IsEating());
}

TEST_F(PooTest, TheStomachLosesOneUnitEvery41Steps) {
    PlacePoo(5, 9);
    for (int frame = 1; frame <= 41 * 3; ++frame) {
        PooFrame();
        // Integer division gives the steps: 30 up to frame 40, 29 from frame 41, 28 from frame 82
        // and 27 on frame 123.
        const int16_t expected = static_cast<int16_t>(30 - frame / 41);
        ASSERT_EQ(g_poo->GetStomach(), expected) << "frame " << frame;
    }
}

struct HungerStep {
    int16_t stomach;  // set before the frame
    uint8_t hungry, hungrySaid;
};

// He says he is hungry one step after his stomach falls to 5, and again only after it has risen
// above 5 and fallen back.
TEST_F(PooTest, AtFiveUnitsHeSaysHeIsHungryOnceUntilTheStomachHasRisenAndFallenBack) {
    // The rows run in order on one Poo, each building on the flags the last one left. Going from 3
    // back to 5 does not start a new announcement; the 6 clears both flags, and the 4 after it
    // sets hungry again with hungrySaid following a frame later. Nine frames are too few for the
    // drain to interfere.
    const HungerStep steps[] = {
        {6, 0, 0}, {5, 1, 0}, {5, 1, 1}, {3, 1, 1}, {5, 1, 1},
        {6, 0, 0}, {6, 0, 0}, {4, 1, 0}, {4, 1, 1},
    };
    PlacePoo(5, 9);
    int frame = 0;
    for (const HungerStep& step : steps) {
        g_poo->stomach = step.stomach;
        PooFrame();
        ++frame;
        EXPECT_EQ(g_poo->hungry, step.hungry) << "frame " << frame;
        EXPECT_EQ(g_poo->hungrySaid, step.hungrySaid) << "frame " << frame;
    }
}

struct BelchCase {
    int16_t stomach;
    bool finished;
};

TEST_F(PooTest, ABelchCostsTenUnitsAndWithTenOrFewerFinishesHim) {
    // 10 and 11 lie on either side of the limit: a belch at 11 leaves one unit and he plays on,
    // one at 10 leaves none.
    const BelchCase cases[] = {{10, true}, {5, true}, {11, false}, {30, false}};
    for (const BelchCase& c : cases) {
        FreshRestaurant();
        PlacePoo(5, 9);
        g_poo->stomach = c.stomach;
        PooFrame({DIK_LCONTROL});
        EXPECT_EQ(g_poo->state, PooBelch);
        EXPECT_EQ(g_poo->cloudActive, 1);
        EXPECT_EQ(g_poo->cloudX, 5);
        EXPECT_EQ(g_poo->cloudY, 10);  // in front of him, facing down
        EXPECT_EQ(g_poo->finished == 1, c.finished) << c.stomach;
        // The belch frame already sets finished but still shows PooBelch; crying and the lost
        // phase come only with this next frame.
        PooFrame();
        EXPECT_EQ(g_poo->state == PooCry, c.finished) << c.stomach;
        EXPECT_EQ(g_modeState == PhaseLost, c.finished) << c.stomach;
    }
}

TEST_F(PooTest, NoSecondBelchWhileTheCloudLasts) {
    PlacePoo(5, 9);
    PooFrame({DIK_RCONTROL});
    // The belch took 30 down to 20. A second would take ten more, far below the 19 that the loop
    // tolerates.
    ASSERT_EQ(g_poo->stomach, 20);
    // The belch frame itself is counted. At 16 ms a frame the cloud has to last at least 69
    // frames, 1104 ms, to pass the check on its duration.
    int frames = 1;
    while (g_poo->cloudActive != 0 && frames < 500) {
        PooFrame({DIK_RCONTROL});
        ++frames;
        ASSERT_GE(g_poo->stomach, 19);  // the drain, but no second belch
    }
    EXPECT_EQ(g_poo->cloudActive, 0);
    EXPECT_GT(frames * kFrameMs, 11u * 100u);  // frames 0 to 10, 100 ms each
}

TEST_F(PooTest, ACloudOutsideTheGridIsPlacedButKnocksOutNobody) {
    PlacePoo(kDoorX, kDoorY);
    // Row -1 is outside the grid, so the key only turns him and he stays in the door.
    PooFrame({DIK_UP});
    ASSERT_EQ(g_poo->facing, DirUp);
    for (int frame = 0; frame < 10; ++frame) {
        PooFrame();
    }
    PooFrame({DIK_LCONTROL});
    EXPECT_EQ(g_poo->cloudActive, 1);
    EXPECT_EQ(g_poo->cloudX, kDoorX);
    EXPECT_EQ(g_poo->cloudY, -1);
    // The belch costs its ten units even where the cloud can reach nobody.
    EXPECT_EQ(g_poo->GetStomach(), 20);
    EXPECT_FALSE(g_poo->CloudCovers(kDoorX, -1));
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            ASSERT_FALSE(g_poo->CloudCovers(x, y));
        }
    }
}

TEST_F(PooTest, TheSecretWalkRewardsTheWholeRouteInOrder) {
    PlacePoo(7, 9);
    int16_t x = 7;
    int16_t y = 9;
    // Walks one tile with the key held, stopping on it.
    auto walkTo = [&](int16_t nx, int16_t ny) {
        // One key is chosen for the whole walk, so the target must lie in a straight line from (x,
        // y), as a neighbouring tile does.
        const uint8_t key = nx > x ? DIK_RIGHT : nx < x ? DIK_LEFT : ny > y ? DIK_DOWN : DIK_UP;
        for (int frame = 0;
             frame < 60 && !(g_poo->tileX == nx && g_poo->tileY == ny && g_poo->IsAligned());
             ++frame) {
            PooFrame({key});
        }
        PooFrame();
        x = nx;
        y = ny;
    };
    walkTo(kSecretWalkStart.x, kSecretWalkStart.y);
    ASSERT_EQ(g_poo->walkArmed, 1);
    // The timer must stay at 0 on every tile of the route; the reward comes only with the return
    // to (8,9) afterwards.
    for (const TilePosition& tile : kSecretWalk) {
        walkTo(tile.x, tile.y);
        ASSERT_EQ(g_secretTimer, 0);
    }
    walkTo(8, 9);
    EXPECT_EQ(g_secretTimer, 300);
}

TEST_F(PooTest, AnyOtherTileOnTheRouteCancelsTheSecretWalk) {
    PlacePoo(7, 9);
    int16_t x = 7;
    auto walkRight = [&]() {
        for (int frame = 0; frame < 60 && !(g_poo->tileX == x + 1 && g_poo->IsAligned()); ++frame) {
            PooFrame({DIK_RIGHT});
        }
        PooFrame();
        ++x;
    };
    walkRight();  // (8,9) arms the walk
    walkRight();  // (9,9), the first tile of the route
    ASSERT_EQ(g_poo->walkStep, 1);
    // Thirty frames are more than the turn and the 16 pixels to (9,10) take together.
    for (int frame = 0; frame < 30; ++frame) {
        PooFrame({DIK_DOWN});  // (9,10) is not on the route
    }
    EXPECT_EQ(g_poo->walkArmed, 0);
    EXPECT_EQ(g_poo->walkStep, 0);
}

TEST_F(PooTest, ResetStartsAFreshGameButKeepsHisPlace) {
    PlacePoo(5, 9);
    // Each value set here differs from that of a new game, so a field that Reset passed over would
    // show.
    g_poo->stomach = 3;
    g_poo->score = 500;
    g_poo->AddCondiment(FoodMustard);
    g_poo->finished = 1;
    g_poo->Reset();
    EXPECT_EQ(g_poo->GetStomach(), 30);
    EXPECT_EQ(g_poo->GetScore(), 0u);
    EXPECT_EQ(g_poo->finished, 0);
    EXPECT_EQ(g_poo->hungerTicks, 50);
    EXPECT_EQ(g_poo->GetCondiment(0), kNoCondiment);
    EXPECT_EQ(g_poo->tileX, 5);
}

}  // namespace
