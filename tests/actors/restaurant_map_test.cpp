#include <gtest/gtest.h>

#include "actors/chef.h"
#include "actors/restaurant_map.h"
#include "video/bitmap.h"

namespace {

class MapTest : public ::testing::Test {
   protected:
    RestaurantMap map{kRestaurantLayout};
    void SetUp() override { g_map = &map; }
    void TearDown() override { g_map = nullptr; }
};

TEST_F(MapTest, ExactlyTheSolidTilesAreBlockedAndNothingElseIsSet) {
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            const bool solid = kRestaurantLayout[y * kMapColumns + x] == kTileSolid;
            EXPECT_EQ(map.IsBlocked(x, y), solid) << x << "," << y;
            EXPECT_FALSE(map.HasOccupant(x, y));
            EXPECT_FALSE(map.HasFood(x, y));
            EXPECT_EQ(map.cells[x][y].tileValue, kRestaurantLayout[y * kMapColumns + x]);
        }
    }
    // The door is floor, the table below it and the spur of the bottom wall are not.
    EXPECT_FALSE(map.IsBlocked(kDoorX, kDoorY));
    EXPECT_TRUE(map.IsBlocked(8, 1));
    EXPECT_TRUE(map.IsBlocked(8, 11));
}

TEST_F(MapTest, TilesOutsideTheGridAreFreeEmptyAndCannotBeChanged) {
    Chef chef;
    const int16_t outside[][2] = {{-1, 0}, {17, 0}, {0, -1}, {0, 13}, {8, -3}, {-100, 200}};
    for (const auto& tile : outside) {
        const int16_t x = tile[0];
        const int16_t y = tile[1];
        map.SetBlocked(x, y);
        map.SetOccupant(&chef, x, y);
        map.SetFood(nullptr, x, y);
        EXPECT_FALSE(map.IsBlocked(x, y)) << x << "," << y;
        EXPECT_FALSE(map.HasOccupant(x, y));
        EXPECT_FALSE(map.HasFood(x, y));
        EXPECT_EQ(map.OccupantKind(x, y), -1);
        EXPECT_EQ(map.GetOccupant(x, y), nullptr);
        EXPECT_EQ(map.GetFood(x, y), nullptr);
        map.ClearBlocked(x, y);
        map.ClearOccupant(x, y);
        map.ClearFood(x, y);
    }
    const RestaurantMap fresh(kRestaurantLayout);
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            EXPECT_EQ(map.IsBlocked(x, y), fresh.IsBlocked(x, y));
            EXPECT_FALSE(map.HasOccupant(x, y));
        }
    }
}

struct MoveCase {
    int16_t direction, x, y;
    bool expected;
};

TEST_F(MapTest, CanMoveTestsTheBoundsTheDirectionAndTheNeighbour) {
    const MoveCase cases[] = {
        {DirUp, 8, 0, false},     // row -1 lies outside, although cops walk in there
        {DirDown, 8, 0, false},   // the table below the door
        {DirLeft, 8, 0, true},    //
        {DirRight, 8, 0, true},   //
        {4, 8, 0, false},         // no such direction
        {-1, 8, 0, false},        //
        {DirLeft, 1, 4, false},   // the left wall
        {DirDown, 5, 11, false},  // the bottom wall
        {DirDown, 5, 4, true},    //
        {DirUp, 7, 11, true},     //
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(CanMove(c.direction, c.x, c.y), c.expected)
            << "d=" << c.direction << " at " << c.x << "," << c.y;
    }
}

TEST_F(MapTest, CanMoveNeverLeavesAnOpenFloor) {
    int16_t bare[kMapRows * kMapColumns] = {};
    RestaurantMap floor(bare);
    g_map = &floor;
    EXPECT_FALSE(CanMove(DirLeft, 0, 5));
    EXPECT_FALSE(CanMove(DirRight, 16, 5));
    EXPECT_FALSE(CanMove(DirUp, 5, 0));
    EXPECT_FALSE(CanMove(DirDown, 5, 12));
    EXPECT_TRUE(CanMove(DirRight, 15, 5));
    EXPECT_TRUE(CanMove(DirDown, 5, 11));
}

TEST_F(MapTest, AClaimedCellTurnsEveryoneAwayAndAReleasedOneAnswersNobody) {
    Chef chef;
    map.SetBlocked(6, 9);
    map.SetOccupant(&chef, 6, 9);
    EXPECT_FALSE(CanMove(DirRight, 5, 9));
    EXPECT_EQ(map.OccupantKind(6, 9), KindChef);
    EXPECT_EQ(map.GetOccupant(6, 9), &chef);

    map.ClearBlocked(6, 9);
    map.ClearOccupant(6, 9);
    EXPECT_TRUE(CanMove(DirRight, 5, 9));
    EXPECT_EQ(map.OccupantKind(6, 9), -1);
    EXPECT_EQ(map.GetOccupant(6, 9), nullptr);
}

TEST(MapWithoutGame, CanMoveIsFalseWithoutAMap) {
    g_map = nullptr;
    EXPECT_FALSE(CanMove(DirLeft, 8, 0));
}

}  // namespace

namespace {

// The floor picture is drawn from the same map: a floor cell shows the checkered floor tiles, a
// solid cell a wall, a piece of furniture or a plant. The sample pixel lies clear of a floor
// tile's edges and specks, of the shadow thrown from above and of the leaves of a plant below.
TEST(FloorPictureTest, ItsSolidCellsAreTheMapsSolidCells) {
    Surface* floor = LoadBitmapSurface(kBitmapFloor);
    ASSERT_NE(floor, nullptr);
    // An actor's frame, two tiles high, stands on its tile: the tile is its lower half.
    auto sample = [floor](int16_t x, int16_t y) {
        const int32_t px = x * kTileSize + kDrawOffsetX + 7;
        const int32_t py = (y + 1) * kTileSize + kDrawOffsetY + 10;
        return floor->pixels[py * floor->width + px];
    };
    const uint16_t evenFloor = sample(kDoorX, kDoorY);
    const uint16_t oddFloor = sample(kDoorX + 1, kDoorY);
    ASSERT_NE(evenFloor, oddFloor);
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            const bool solid = kRestaurantLayout[y * kMapColumns + x] == kTileSolid;
            const uint16_t tile = (kDoorX + kDoorY + x + y) % 2 == 0 ? evenFloor : oddFloor;
            EXPECT_EQ(sample(x, y) != tile, solid) << "cell " << x << "," << y;
        }
    }
    ReleaseSurface(floor);
}

}  // namespace
