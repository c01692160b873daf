// A new game: the restaurant built, the actors at their places, and the READY? and Begin! pictures
// before play begins.
#pragma once

#include <cstdint>

constexpr int16_t kReadyShowSteps = 300;  // READY? on steps 1 to 299
constexpr int16_t kGetReadySteps = 400;   // Begin! on steps 300 to 399, play from step 400
constexpr uint32_t kReadyFrameTime = 50;  // milliseconds per READY? picture

extern int16_t g_readySteps;
extern int16_t g_readyFrame;  // which of the three READY? pictures shows
extern uint32_t g_readyFrameClock;

void RunGameStart();
// One frame of the get-ready sequence, run by play before anything else of its frame.
void GetReadyStep();
// The sequence back at its start, as at program start.
void ResetGameStart();
