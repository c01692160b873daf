/*
 * Keeps the food on the floor in a fixed table of slots and lets each item bounce until it rests.
 * A Food enters itself in the map when built and takes itself out when destroyed, so map and table
 * stay in step as long as the creator stores it in the slot it was given. DestroyFood is the way
 * to remove an item by its slot.
 */
#include "actors/food.h"

#include "actors/actor.h"
#include "actors/restaurant_map.h"
#include "core/bounce.h"
#include "video/bitmap.h"

Food* g_foods[kMaxFoods] = {};

namespace {

constexpr int16_t kStartHeight = 16;
constexpr double kStartVelocity = 4.0;
constexpr BounceRule kFoodBounce{0.5, -4.0, 4};
constexpr uint32_t kBounceInterval = 30;

}  // namespace

int16_t FoodCategory(int16_t kind) {
    // This leans on the order of FoodKind; a condiment would come out as 2.
    if (kind <= FoodEggplant) {
        return 0;
    }
    return kind <= FoodBurger ? 1 : 2;
}

Food::Food(int16_t kind, int16_t x, int16_t y, int16_t slot)
    : slotIndex(slot),
      kind(kind),
      tileX(x),
      tileY(y),
      height(kStartHeight),
      velocity(kStartVelocity),
      bounces(0.0),
      nutrition(0),
      points(0),
      bounceClock(0),
      bounceInterval(kBounceInterval) {
    if (g_map != nullptr) {
        g_map->SetFood(this, x, y);
    }
    // A kind outside the table keeps 0 for both values.
    if (kind >= 0 && kind < kFoodKinds) {
        nutrition = kFoodTable[kind].nutrition;
        points = kFoodTable[kind].points;
    }
    if (CreateSurface(kFrameWidth, kFrameHeight, &sprite)) {
        // The pictures lie side by side by kind: a donut, kind 3, starts at x = 48.
        LoadBitmapRegion(kFrameWidth * kind, 0, kFrameWidth, kFrameHeight, sprite, kBitmapFood);
    }
}

Food::~Food() {
    ReleaseSurface(sprite);
    if (g_map != nullptr) {
        g_map->ClearFood(tileX, tileY);
    }
}

void Food::AddTime(uint32_t ms) {
    bounceClock += ms;
}

// Pops up out of the bag, falls, and lands a little lower each time until it lies still.
void Food::BounceStep() {
    if (bounceClock <= bounceInterval) {
        return;
    }
    StepBounce(kFoodBounce, height, velocity, bounces);
    // One call makes at most one step: a clock of 75 drops to 45, and the rest waits for the next
    // call.
    bounceClock -= bounceInterval;
}

void Food::Draw() const {
    if (sprite != nullptr) {
        BlitSprite(kTileSize * tileX + kDrawOffsetX, kTileSize * tileY + kDrawOffsetY - height,
                   kFrameWidth, kFrameHeight, sprite);
    }
}

int16_t FirstFreeFoodSlot() {
    for (int16_t s = 0; s < kMaxFoods; ++s) {
        if (g_foods[s] == nullptr) {
            return s;
        }
    }
    return -1;
}

void DestroyFood(int16_t slot) {
    if (slot >= 0 && slot < kMaxFoods) {
        delete g_foods[slot];
        g_foods[slot] = nullptr;
    }
}

void DestroyAllFoods() {
    for (int16_t s = 0; s < kMaxFoods; ++s) {
        DestroyFood(s);
    }
}
