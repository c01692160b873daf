#include <gtest/gtest.h>

#include <vector>

#include "restaurant_fixture.h"

namespace {

struct Hold {
    const Actor* actor;
    int16_t x, y;
};

class WholeRestaurantTest : public RestaurantTest {
   protected:
    // One play frame of the whole restaurant, a logic step in it, as the play loop runs it.
    static void PlayFrame(std::initializer_list<uint8_t> keys) {
        HoldKeys(keys);
        g_poo->ReadInput();
        AddActorTime();
        MoveRestaurant();
        LetCopIn();
    }

    // The cell each actor that stands on the floor holds: its tile, or the one it walks into.
    static std::vector<Hold> Holds() {
        std::vector<Hold> holds;
        holds.push_back(g_poo->IsAligned() ? Hold{g_poo, g_poo->tileX, g_poo->tileY}
                                           : Hold{g_poo, g_poo->targetX, g_poo->targetY});
        if (!g_chef->IsDown()) {
            holds.push_back({g_chef, g_chef->targetX, g_chef->targetY});
        }
        for (int16_t i = 0; i < g_activeCops; ++i) {
            const Cop* cop = g_cops[i];
            if (cop->IsDown()) {
                continue;
            }
            if (cop->pixelY >= 0 || g_map->GetOccupant(kDoorX, kDoorY) == cop) {
                holds.push_back({cop, cop->targetX, cop->targetY});
            }
        }
        return holds;
    }
};

TEST_F(WholeRestaurantTest, TwoActorsNeverHoldOneCell) {
    const uint8_t keys[] = {DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_LCONTROL};
    const unsigned seeds[] = {1, 2, 3, 5, 8, 17, 4242};
    for (unsigned seed : seeds) {
        FreshRestaurant();
        game::srand(seed);
        PlacePoo(kDoorX, kDoorY);
        PlaceChef(13, 7, DirDown);
        for (Cop* cop : g_cops) {
            cop->SetStart(kDoorX, kDoorY, kCopStartPixelX, kCopStartPixelY);
        }
        g_clockMinutes = kCopCount;  // every cop is owed, each comes in when the door is free
        uint8_t key = DIK_LEFT;
        for (int frame = 0; frame < 6000 && g_poo->finished == 0; ++frame) {
            if (frame % 23 == 0) {
                key = keys[game::rand() % 5];
            }
            g_poo->stomach = 60;  // keeps him going; the drain and the belch are tested elsewhere
            PlayFrame({key});
            ASSERT_GE(g_poo->pixelX, 0);
            ASSERT_LE(g_poo->pixelX, (kMapColumns - 1) * kTileSize);
            ASSERT_GE(g_poo->pixelY, 0);
            ASSERT_LE(g_poo->pixelY, (kMapRows - 1) * kTileSize);
            const std::vector<Hold> holds = Holds();
            int occupied = 0;
            for (int16_t y = 0; y < kMapRows; ++y) {
                for (int16_t x = 0; x < kMapColumns; ++x) {
                    occupied += g_map->HasOccupant(x, y) ? 1 : 0;
                }
            }
            ASSERT_EQ(occupied, static_cast<int>(holds.size()))
                << "seed " << seed << " frame " << frame;
            for (size_t i = 0; i < holds.size(); ++i) {
                ASSERT_EQ(g_map->GetOccupant(holds[i].x, holds[i].y), holds[i].actor)
                    << "seed " << seed << " frame " << frame << " actor " << i;
                ASSERT_EQ(kRestaurantLayout[holds[i].y * kMapColumns + holds[i].x], kTileFloor);
            }
        }
    }
}

}  // namespace
