// The end of a game: the pause with the game-over tune, the bouncing game-over picture, the verdict
// and the name entry that hands the score to the high-score table.
#pragma once

#include <cstdint>

constexpr int16_t kMaxNameLength = 8;
constexpr int16_t kCardStartOffset = -640;
constexpr int16_t kCardMaxBounces = 10;

extern int16_t g_cardOffset;   // the picture's top is drawn at y = -g_cardOffset
extern double g_cardVelocity;  // pixels per logic step, upward positive
extern int16_t g_cardBounces;
extern char g_playerName[kMaxNameLength + 1];
extern int16_t g_playerNameLength;

// Enter in the lost phase: the game-over tune and the pause before the picture.
void StartGameOverPause();
// The picture has had its pause: the name is typed from now on, as the keyboard prints it.
void StartNameEntry();
// One frame of typing; true when Enter confirmed the entry and the game has ended.
bool NameEntryStep();
// The program ends during the name entry (the window closed, the system stopping it): a high
// score is entered with the name typed so far, as Enter would, for no player chose to drop it.
void EnterScoreAtEnd();
// The card asks for a name: a high score, the picture at rest, the name being typed. What a
// device shows for typing (a phone's keyboard) is wanted then only.
bool NameAsked();
// One logic step of the picture's fall and bounces.
void BounceGameOverPicture();
// The picture and, once it rests, the verdict and the name.
void DrawGameOver();
// The card is at rest over the whole screen, so nothing drawn under it shows.
bool CardHidesRestaurant();
// The picture raised out of sight, the name empty and no more typing, as at the start of every
// game.
void ResetGameOverCard();
