/*
 * Turns the flat floor layout into a grid of cells and answers the questions actors ask before
 * they move or eat. Each cell keeps its blocked, occupied and food flags apart, so a change to one
 * leaves the others alone. A flag decides whether the pointer beside it may be read, and clearing
 * resets the flag only. CanMove joins the step of a direction to the grid in g_map.
 */
#include "actors/restaurant_map.h"

#include "actors/actor.h"

// The floor picture's tables, booths, the U-shaped wall in the middle and the spur of the bottom
// wall; column 8 of row 0 is the door.
const int16_t kRestaurantLayout[kMapRows * kMapColumns] = {
    2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2,  //
    2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 2, 2,  //
    2, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 2, 2,  //
    2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 2, 2,  //
    2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,  //
    2, 0, 2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 2, 2, 0, 2,  //
    2, 0, 2, 2, 2, 0, 2, 0, 0, 0, 2, 0, 2, 2, 2, 0, 2,  //
    2, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2,  //
    2, 0, 2, 0, 2, 0, 2, 2, 2, 2, 2, 0, 2, 0, 2, 0, 2,  //
    2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,  //
    2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2,  //
    2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  //
};

RestaurantMap* g_map = nullptr;

RestaurantMap::RestaurantMap(const int16_t* layout) {
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            MapCell& cell = cells[x][y];
            // The layout runs row by row while cells is indexed column first: tile (8, 11) is
            // element 11 * 17 + 8 = 195, a 2, so that cell starts blocked.
            cell.tileValue = layout[y * kMapColumns + x];
            cell.blocked = cell.tileValue != 0 ? 1 : 0;
            cell.occupied = 0;
            cell.hasFood = 0;
        }
    }
}

bool RestaurantMap::IsBlocked(int16_t x, int16_t y) const {
    return InsideMap(x, y) && cells[x][y].blocked != 0;
}

bool RestaurantMap::HasOccupant(int16_t x, int16_t y) const {
    return InsideMap(x, y) && cells[x][y].occupied != 0;
}

bool RestaurantMap::HasFood(int16_t x, int16_t y) const {
    return InsideMap(x, y) && cells[x][y].hasFood != 0;
}

void RestaurantMap::SetBlocked(int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].blocked = 1;
    }
}

// tileValue is not consulted, so clearing a furniture cell would open it to walkers; clear only a
// tile that an actor had claimed.
void RestaurantMap::ClearBlocked(int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].blocked = 0;
    }
}

// A cell holds one occupant, and a second call replaces the first. Blocking the tile is a separate
// call.
void RestaurantMap::SetOccupant(Actor* actor, int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].occupant = actor;
        cells[x][y].occupied = 1;
    }
}

void RestaurantMap::ClearOccupant(int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].occupied = 0;
    }
}

int16_t RestaurantMap::OccupantKind(int16_t x, int16_t y) const {
    const Actor* actor = GetOccupant(x, y);
    return actor != nullptr ? actor->kind : int16_t{-1};
}

Actor* RestaurantMap::GetOccupant(int16_t x, int16_t y) const {
    return HasOccupant(x, y) ? cells[x][y].occupant : nullptr;
}

// The map does not delete a food item it replaces or clears.
void RestaurantMap::SetFood(Food* item, int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].food = item;
        cells[x][y].hasFood = 1;
    }
}

void RestaurantMap::ClearFood(int16_t x, int16_t y) {
    if (InsideMap(x, y)) {
        cells[x][y].hasFood = 0;
    }
}

Food* RestaurantMap::GetFood(int16_t x, int16_t y) const {
    return HasFood(x, y) ? cells[x][y].food : nullptr;
}

// A direction outside 0..3 has a step of (0, 0) and would test the actor's own tile, so it is
// refused first.
bool CanMove(int16_t d, int16_t x, int16_t y) {
    if (g_map == nullptr || d < DirDown || d > DirRight) {
        return false;
    }
    // The bounds are tested before the cell is read.
    const int16_t nx = static_cast<int16_t>(x + StepX(d));
    const int16_t ny = static_cast<int16_t>(y + StepY(d));
    // IsBlocked calls tiles off the grid free: going up from the door at (8, 0) gives (8, -1),
    // which only this test stops.
    if (!InsideMap(nx, ny)) {
        return false;
    }
    return !g_map->IsBlocked(nx, ny);
}
