// A dish or condiment lying on the floor: it pops out of the Chef's bag, bounces, lies still
// until Poo eats it or the game ends.
#pragma once

#include <cstdint>
#include <iterator>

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
    FoodKindCount,  // not a food: the number of kinds, so that a kind added last counts itself
};

// The dishes come first, the condiments after them from ketchup on (a new dish goes before
// ketchup, a new condiment after hot sauce); every count of kinds, the Chef's drops and the
// pictures of the side panel follow from these.
constexpr int16_t kFoodKinds = FoodKindCount;
constexpr int16_t kDishKinds = FoodKetchup;
constexpr int16_t kCondimentKinds = kFoodKinds - kDishKinds;
// Poo keeps a condiment of kind k in a slot as k + 1 (ketchup 12 to hot sauce 15), so that what
// it weighs is its keeping less an empty slot's: ketchup 1 to hot sauce 4.
constexpr int16_t kKeptKetchup = FoodKetchup + 1;
constexpr int16_t kNoCondiment = kKeptKetchup - 1;  // an empty condiment slot

constexpr int16_t kMaxFoods = 48;  // lying on the floor at once

struct FoodValue {
    int16_t nutrition;
    int16_t points;
};

// What each kind gives, in the order of the kinds.
inline constexpr FoodValue kFoodTable[] = {
    {4, 10},  {5, 20},  {6, 20},   {8, 30}, {10, 40}, {12, 40}, {16, 40}, {24, 50},
    {28, 60}, {30, 80}, {32, 100}, {2, 10}, {2, 10},  {2, 10},  {2, 10},
};
static_assert(std::size(kFoodTable) == kFoodKinds, "every kind of food has its values");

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
