// One frame of a game: the phases, the logic step, the TIME clock, the cops coming in through the
// door, the stomach meter, the points number, and the clean-up at the end of a game.
#pragma once

#include <cstdint>

#include "actors/roster.h"

constexpr uint32_t kGameOverPauseSteps = 70;
constexpr int16_t kClockLastMinute = 99;
constexpr int16_t kClockLastSecond = 59;
constexpr int16_t kPointsShowSteps = 50;

constexpr const char* kCookingTune = "music/cooking.mp3";
constexpr const char* kGameOverTune = "music/gameover.mp3";
constexpr const char* kHighScoreTune = "music/highscore.mp3";

extern int16_t g_clockMinutes;  // 0..99
extern int16_t g_clockSeconds;  // 0..59
extern int32_t g_meterLevel;    // follows Poo's stomach one unit per logic step
extern uint32_t g_gameOverSteps;

void RunPlay();
// The restaurant's share of a frame, in the order play runs it: the frame's time for the actors
// (all but Poo stand still while he eats), the logic step that moves them, and the next cop owed
// coming in through a free door.
void AddActorTime();
void MoveRestaurant();
void LetCopIn();
// Clears away the game: food, map, and the actors reset for the next one. Escape resets all the
// cops; the name entry only those that came in.
void EndGame(int16_t copsToReset = kThroughTheDoorCount);
// Puts every value of play back as it is when the program starts.
void ResetPlay();
