// The game's own random numbers: the same sequence for a seed on every machine and C library,
// so a seed replays the same game everywhere. Always taken as rand() % n.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int kRandMax = 0x7fff;

// Starts the sequence again from a seed.
void srand(uint32_t seed);

// The next number of the sequence, 0 to kRandMax.
int rand();

// Where the sequence stands: srand with it goes on from here.
uint32_t randomState();

}  // namespace game
