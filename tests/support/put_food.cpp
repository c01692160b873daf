/*
 * Puts a new Food, told its own slot, into the first free entry of g_foods, and counts the entries
 * that are not null.
 */
#include "tests/support/put_food.h"

#include <algorithm>
#include <iterator>

#include "actors/food.h"

int16_t PutFood(int16_t kind, int16_t x, int16_t y) {
    const int16_t slot = FirstFreeFoodSlot();
    g_foods[slot] = new Food(kind, x, y, slot);
    return slot;
}

int FoodCount() {
    return static_cast<int>(std::count_if(std::begin(g_foods), std::end(g_foods),
                                          [](const Food* food) { return food != nullptr; }));
}
