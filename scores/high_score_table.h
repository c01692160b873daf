// The table of the ten best scores, and the text that keeps it in HIGHSCORE.DAT, apart from any
// file: what the file's reader and writer agree on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// One entry on its own, as a run keeps those it has not yet put in the file.
struct HighScoreEntry {
    char name[kHighScoreNameSize];
    int32_t score;
};

// The welcome table, or with the cheater flag the one whose every name is "CHEATER!".
void FillDefaultTable(HighScoreTable& table, bool cheater);
int32_t TableCheck(const HighScoreTable& table);
// Puts the entry at its rank, above equal scores; the caller has made sure it beats the last.
void InsertEntry(HighScoreTable& table, const char* name, int32_t score);
// Each entry that beats the last, best first, by the same rule.
void InsertEntries(HighScoreTable& table, std::vector<HighScoreEntry> entries);
// The entries in rank order, equal scores in the order they had.
void SortTable(HighScoreTable& table);
// The same names, up to their zero bytes, and the same scores.
bool SameTable(const HighScoreTable& a, const HighScoreTable& b);

// The file's text for the table: "#", the check value, then "[name:score]" ten times.
std::string FormatTable(const HighScoreTable& table);
// Reads the file's text into the table, in rank order, never past 'size'; false when the text ends
// early, holds a field too long for the table, or its check value does not match: a cut or edited
// file. The check value is over the entries whatever their order, so a table sorted here keeps it.
bool ParseTable(const uint8_t* text, size_t size, HighScoreTable& table);

// The same text for entries that are not a table: "#", their check value, each "[name:score]";
// at most kHighScoreCount of them are read.
std::string FormatEntries(const std::vector<HighScoreEntry>& entries);
bool ParseEntries(const uint8_t* text, size_t size, std::vector<HighScoreEntry>& entries);

// Sixteen hexadecimal digits that tell one file's text from another's.
std::string TextHash(const std::string& text);
