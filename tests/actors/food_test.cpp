/*
 * Tests the food items: the bounce after they appear, the time a bounce step needs, the slots of
 * g_foods with the map's food flag, and the values that go with a kind. PutFood and DestroyFood
 * change slot and map cell together, while a Food built directly leaves the map alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/food.h"
#include "restaurant_fixture.h"

namespace {

class FoodTest : public RestaurantTest {};

TEST_F(FoodTest, TheBounceRisesLandsThreeTimesLowerAndFreezes) {
    const int16_t slot = PutFood(FoodPizza, 5, 9);
    Food* item = g_foods[slot];
    // Each step takes 0.5 off the velocity and adds its whole part to the height: 3.5 gives 16 + 3
    // = 19, then 3.0 gives 22. The fall gets no faster than -4. The three rebounds begin at 3.5,
    // 2.5 and 1.5 and peak at 12, 6 and 2.
    const std::vector<int16_t> expected = {
        19, 22, 24, 26, 27, 28, 28, 28, 28, 27, 26, 24, 22, 19, 16, 12, 8, 4, 0,  //
        3,  6,  8,  10, 11, 12, 12, 12, 12, 11, 10, 8,  6,  3,  0,                //
        2,  4,  5,  6,  6,  6,  6,  5,  4,  2,  0,                                //
        1,  2,  2,  2,  2,  1,  0,                                                //
    };
    EXPECT_EQ(item->height, 16);
    for (size_t step = 0; step < expected.size(); ++step) {
        item->AddTime(31);
        item->BounceStep();
        ASSERT_EQ(item->height, expected[step]) << "step " << step + 1;
        ASSERT_GE(item->velocity, -4.0);
    }
    for (int step = 0; step < 100; ++step) {
        item->AddTime(31);
        item->BounceStep();
        EXPECT_EQ(item->height, 0);
        EXPECT_EQ(item->velocity, 0.0);
    }
}

// The clock must pass 30, so 30 ms do nothing and one more starts the step. That step uses up the
// time, and ten further calls change nothing.
TEST_F(FoodTest, ABounceStepNeedsMoreThan30MsAndWithoutTimeTheItemHangsInTheAir) {
    const int16_t slot = PutFood(FoodApple, 5, 9);
    Food* item = g_foods[slot];
    item->AddTime(30);
    item->BounceStep();
    EXPECT_EQ(item->height, 16);
    item->AddTime(1);
    item->BounceStep();
    EXPECT_EQ(item->height, 19);
    for (int step = 0; step < 10; ++step) {
        item->BounceStep();
    }
    EXPECT_EQ(item->height, 19);
    EXPECT_EQ(item->velocity, 3.5);
}

TEST_F(FoodTest, CreationAndDestructionKeepTheCellsFoodFlag) {
    const int16_t first = PutFood(FoodDonut, 7, 9);
    EXPECT_TRUE(g_map->HasFood(7, 9));
    EXPECT_EQ(g_map->GetFood(7, 9), g_foods[first]);
    EXPECT_EQ(g_foods[first]->slotIndex, first);
    DestroyFood(first);
    EXPECT_EQ(g_foods[first], nullptr);
    EXPECT_FALSE(g_map->HasFood(7, 9));
    const int16_t second = PutFood(FoodFish, 7, 9);
    EXPECT_EQ(second, first);  // the first free slot again
    EXPECT_TRUE(g_map->HasFood(7, 9));
    EXPECT_EQ(g_map->GetFood(7, 9)->kind, FoodFish);
}

struct KindCase {
    int16_t kind, nutrition, points, category;
};

TEST_F(FoodTest, WhatAnItemGivesDependsOnItsKindAlone) {
    const KindCase cases[] = {
        {FoodOrange, 4, 10, 0},   {FoodEggplant, 6, 20, 0},  {FoodDonut, 8, 30, 1},
        {FoodBurger, 24, 50, 1},  {FoodFish, 28, 60, 2},     {FoodChicken, 32, 100, 2},
        {FoodKetchup, 2, 10, -1}, {FoodHotSauce, 2, 10, -1}, {15, 0, 0, -1},
        {-1, 0, 0, -1},
    };
    for (const KindCase& c : cases) {
        Food item(c.kind, 3, 4, 0);
        EXPECT_EQ(item.nutrition, c.nutrition) << c.kind;
        EXPECT_EQ(item.points, c.points) << c.kind;
        // A category of -1 in the table means that the category is not checked.
        if (c.category >= 0) {
            EXPECT_EQ(FoodCategory(c.kind), c.category) << c.kind;
        }
    }
    EXPECT_FALSE(g_map->HasFood(3, 4));
}

// The 48 items share 15 tiles of row 9, so what runs out is slots, not room. After the removal the
// search finds the gap at 17.
TEST_F(FoodTest, TheFirstFreeSlotIsFoundAndNoneWhenAll48AreTaken) {
    EXPECT_EQ(FirstFreeFoodSlot(), 0);
    for (int16_t i = 0; i < kMaxFoods; ++i) {
        PutFood(FoodOrange, static_cast<int16_t>(1 + i % 15), 9);
    }
    EXPECT_EQ(FirstFreeFoodSlot(), -1);
    DestroyFood(17);
    EXPECT_EQ(FirstFreeFoodSlot(), 17);
}

}  // namespace
