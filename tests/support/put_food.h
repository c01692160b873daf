// Food on the floor for a test or a benchmark, put down as the Chef does, and counted.
#pragma once

#include <cstdint>

// A food item of that kind on tile (x, y), in the first free slot; the slot it took.
int16_t PutFood(int16_t kind, int16_t x, int16_t y);
// The food items on the floor.
int FoodCount();
