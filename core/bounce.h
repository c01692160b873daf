// How a thing dropped onto the ground springs back, a little less each time, until it lies
// still: the food out of the Chef's bag, the title screen's panel and the game-over picture.
#pragma once

#include <cstdint>

struct BounceRule {
    double gravity;           // taken off the velocity each step
    double terminalVelocity;  // the fastest fall
    int32_t maxBounces;       // after n landings it springs up at maxBounces - n, down to 0
};

// One step at `height` pixels above the ground, upward positive. The velocity falls by gravity
// down to the terminal velocity and the height moves by its whole pixels. A height of 0 or below
// is a landing, the one edge rule of every bounce: the height stops at 0, the velocity becomes
// maxBounces minus the landings so far, and the landing is counted, up to maxBounces.
template <typename Height, typename Count>
void StepBounce(const BounceRule& rule, Height& height, double& velocity, Count& bounces) {
    velocity -= rule.gravity;
    if (velocity < rule.terminalVelocity) {
        velocity = rule.terminalVelocity;
    }
    height = static_cast<Height>(height + static_cast<Height>(velocity));
    if (height <= 0) {
        height = 0;
        velocity = rule.maxBounces - bounces;
        if (bounces < rule.maxBounces) {
            bounces += 1;
        }
    }
}
