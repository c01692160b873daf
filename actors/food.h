// A dish or condiment lying on the floor: it pops out of the Chef's bag, bounces, lies still
// until Poo eats it or the game ends.
#pragma once

#include <cstdint>

#include "video/display.h"

enum FoodKind : int16_t {
    FoodOrange = 0,
    FoodApple,
    FoodEggplant,
    FoodDonut,
    FoodSalad,
    FoodPie,
    FoodPizza,
    FoodBurger,
    FoodFish,
    FoodSteak,
    FoodChicken,
    FoodKetchup,
    FoodMustard,
    FoodSoySauce,
    FoodHotSauce,
};

constexpr int16_t kFoodKinds = 15;
constexpr int16_t kDishKinds = 11;  // kinds 0..10 are dishes, 11..14 condiments
constexpr int16_t kMaxFoods = 48;

struct FoodValue {
    int16_t nutrition;
    int16_t points;
};

extern const FoodValue kFoodTable[kFoodKinds];

// How a dropped dish moves the Chef's kind range: 0 cheap (0-2), 1 middle (3-7), 2 dear (8-10).
int16_t FoodCategory(int16_t kind);

class Food {
   public:
    Food(int16_t kind, int16_t x, int16_t y, int16_t slot);
    ~Food();
    Food(const Food&) = delete;
    Food& operator=(const Food&) = delete;

    void AddTime(uint32_t ms);
    void BounceStep();
    void Draw() const;

    int16_t slotIndex;
    int16_t kind;
    int16_t tileX;
    int16_t tileY;
    int16_t height;
    double velocity;
    double bounces;
    int16_t nutrition;
    int16_t points;
    uint32_t bounceClock;
    uint32_t bounceInterval;
    Surface* sprite = nullptr;
};

extern Food* g_foods[kMaxFoods];  // null = free slot

int16_t FirstFreeFoodSlot();     // -1 when all 48 are taken
void DestroyFood(int16_t slot);  // destroys the item in the slot, if any, and frees the slot
void DestroyAllFoods();          // every slot, 0 to 47
