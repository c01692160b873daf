/*
 * Pins the numbers that seed 1 must give, and checks that another seed replays its first thousand,
 * each from 0 to kRandMax.
 */
#include "core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, SeedOneGivesTheWellKnownOpeningOfTheSequence) {
    game::srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected) {
        EXPECT_EQ(game::rand(), value);
    }
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersAndStaysInRange) {
    game::srand(0xdeadbeef);
    int first[1000];
    for (int& value : first) {
        value = game::rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, game::kRandMax);
    }
    // Seeding again must rewind the sequence to its first number.
    game::srand(0xdeadbeef);
    for (int value : first) {
        ASSERT_EQ(game::rand(), value);
    }
}

}  // namespace
