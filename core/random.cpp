#include "core/random.h"

namespace {

// A 32-bit linear congruential state; the numbers are its upper bits, whose period is long.
uint32_t g_randomState = 1;

}  // namespace

namespace game {

void srand(uint32_t seed) {
    g_randomState = seed;
}

uint32_t randomState() {
    return g_randomState;
}

int rand() {
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & kRandMax);
}

}  // namespace game
