// The table of the ten best scores and the file HIGHSCORE.DAT that keeps it between runs.
#pragma once

#include <cstdint>

#include "scores/high_score_table.h"

extern HighScoreTable g_highScores;  // entry 0 is the best
// Set once LoadHighScores has filled the table, so that shut-down never writes a table that was
// never read over a good file.
extern bool g_highScoresLoaded;

void LoadHighScores();
// Brings the file up to date with this run's new entries, merged into what the file holds now
// (another run may have saved meanwhile); writes nothing when there is nothing new. False, with
// the old file kept, when it cannot be written.
bool SaveHighScores();
void ResetHighScores(uint8_t cheater);
int32_t HighScoreCheck();
// The caller has made sure the score beats the last entry.
bool InsertHighScore(const char* name, int32_t score);
// The place in the table (0 the best) of the entry InsertHighScore last made, -1 for none since
// ForgetLastEntry; the replay of a game names it.
int LastEntryPlace();
void ForgetLastEntry();
// While a replay plays, the table takes no entry and no save writes it.
void HoldTable(bool held);
