// The restaurant floor: 17 x 13 tiles of floor or furniture, who stands on each tile and what
// food lies there. The only collision structure of the game: actors claim and release cells.
#pragma once

#include <cstdint>

class Actor;
class Food;

constexpr int16_t kTileSize = 16;
constexpr int16_t kMapColumns = 17;
constexpr int16_t kMapRows = 13;
constexpr int16_t kTileFloor = 0;
constexpr int16_t kTileSolid = 2;

// The door at the top of the room through which the cops come in.
constexpr int16_t kDoorX = 8;
constexpr int16_t kDoorY = 0;

enum Direction : int16_t {
    DirDown = 0,
    DirLeft = 1,
    DirUp = 2,
    DirRight = 3,
};

// The side directions of a facing and its reverse, modulo 4.
inline int16_t TurnA(int16_t facing) {
    return static_cast<int16_t>((facing + 3) & 3);
}
inline int16_t TurnB(int16_t facing) {
    return static_cast<int16_t>((facing + 1) & 3);
}
inline int16_t Reverse(int16_t facing) {
    return static_cast<int16_t>((facing + 2) & 3);
}

// The one-tile step of a direction; 0 for a value outside 0..3.
inline int16_t StepX(int16_t d) {
    return d == DirLeft ? -1 : (d == DirRight ? 1 : 0);
}
inline int16_t StepY(int16_t d) {
    return d == DirUp ? -1 : (d == DirDown ? 1 : 0);
}

inline bool InsideMap(int16_t x, int16_t y) {
    return x >= 0 && x < kMapColumns && y >= 0 && y < kMapRows;
}

// Row by row: element y * 17 + x is tile (x, y); 0 floor, 2 wall, counter or table.
extern const int16_t kRestaurantLayout[kMapRows * kMapColumns];

struct MapCell {
    int16_t tileValue = kTileFloor;
    uint8_t blocked = 0;   // solid, or an actor stands on it or walks into it
    uint8_t occupied = 0;  // occupant is valid
    uint8_t hasFood = 0;   // food is valid
    Actor* occupant = nullptr;
    Food* food = nullptr;
};

// Tiles outside the grid are free, hold nobody and no food; changes to them do nothing.
class RestaurantMap {
   public:
    explicit RestaurantMap(const int16_t* layout);

    bool IsBlocked(int16_t x, int16_t y) const;
    bool HasOccupant(int16_t x, int16_t y) const;
    bool HasFood(int16_t x, int16_t y) const;
    void SetBlocked(int16_t x, int16_t y);
    void ClearBlocked(int16_t x, int16_t y);
    void SetOccupant(Actor* actor, int16_t x, int16_t y);
    void ClearOccupant(int16_t x, int16_t y);
    int16_t OccupantKind(int16_t x, int16_t y) const;  // -1 when nobody
    Actor* GetOccupant(int16_t x, int16_t y) const;    // null when nobody
    void SetFood(Food* item, int16_t x, int16_t y);
    void ClearFood(int16_t x, int16_t y);
    Food* GetFood(int16_t x, int16_t y) const;  // null when no food

    MapCell cells[kMapColumns][kMapRows];  // column-major: cells[x][y]
};

extern RestaurantMap* g_map;  // the current game's map, or null

// May an actor on (x, y) step one tile in direction d on g_map?
bool CanMove(int16_t d, int16_t x, int16_t y);
