// The game's own clock: the platform's milliseconds less every moment the game stood paused, so
// the timers of play and of every screen never see a pause go by.
#pragma once

#include <cstdint>

uint32_t GameMilliseconds();
void HoldGameClock();     // the clock stands still from now on
void ReleaseGameClock();  // and runs on from where it stood
void ResetGameClock();
