// The table of the ten best scores and the file HIGHSCORE.DAT that keeps it between runs.
#pragma once

#include <cstdint>

constexpr int kHighScoreCount = 10;
constexpr int kHighScoreNameSize = 10;  // nine characters and the zero byte

// The check value over the table: an edited name or score no longer matches it.
constexpr int32_t kCheckMultiplier = 7919;
constexpr int32_t kCheckAddend = 104729;
constexpr int32_t kCheckModulus = 1000003;

struct HighScoreTable {
    char names[kHighScoreCount][kHighScoreNameSize];
    int32_t scores[kHighScoreCount];
};

extern HighScoreTable g_highScores;  // entry 0 is the best
// Set once LoadHighScores has filled the table, so that shut-down never writes a table that was
// never read over a good file.
extern bool g_highScoresLoaded;

void LoadHighScores();
// Replaces the file with the table; false, with the old file kept, when it cannot be written.
bool SaveHighScores();
void ResetHighScores(uint8_t cheater);
int32_t HighScoreCheck();
// The caller has made sure the score beats the last entry.
bool InsertHighScore(const char* name, int32_t score);
