// HIGHSCORE.DAT's reader and writer: any text gives a table that is written and read back the
// same, or is refused (the game then shows the "CHEATER!" table); a table the game can hold is
// always read back with the same entries, in rank order; the reader never looks past the text.
// The same for the files of entries that wait beside the table.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "scores/high_score_table.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void ReadAndWriteBack(const uint8_t* data, size_t size) {
    HighScoreTable table;
    if (!ParseTable(data, size, table)) {
        return;
    }
    std::string text = FormatTable(table);
    HighScoreTable again;
    Check(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), again));
    Check(SameTable(table, again));
    Check(FormatTable(again) == text);
}

// Names the name entry can give (no ':' which ends a name in the file) and scores whose text
// fits the file's eight characters.
void WriteAndReadBack(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    HighScoreTable table{};
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::string name = input.ConsumeBytesAsString(kHighScoreNameSize - 1);
        for (char& c : name) {
            if (c == ':') {
                c = '.';
            }
        }
        std::strncpy(table.names[i], name.c_str(), kHighScoreNameSize - 1);
        table.scores[i] = input.ConsumeIntegralInRange<int32_t>(-9999999, 99999999);
    }
    if (input.ConsumeBool()) {
        InsertEntry(table, "Newcomer", input.ConsumeIntegralInRange<int32_t>(-9999999, 99999999));
    }
    std::string text = FormatTable(table);
    HighScoreTable read;
    Check(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), read));
    // Read back in rank order, equal scores as they were, the check value the one written.
    for (int i = 0; i + 1 < kHighScoreCount; ++i) {
        Check(read.scores[i] >= read.scores[i + 1]);
    }
    Check(TableCheck(read) == TableCheck(table));
    SortTable(table);
    Check(SameTable(table, read));
}

void ReadAndWriteBackWaiting(const uint8_t* data, size_t size) {
    std::vector<HighScoreEntry> entries;
    if (!ParseEntries(data, size, entries)) {
        return;
    }
    Check(!entries.empty() && entries.size() <= kHighScoreCount);
    std::string text = FormatEntries(entries);
    std::vector<HighScoreEntry> again;
    Check(ParseEntries(reinterpret_cast<const uint8_t*>(text.data()), text.size(), again));
    Check(FormatEntries(again) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAndWriteBack(data, size);
    WriteAndReadBack(data, size);
    ReadAndWriteBackWaiting(data, size);
    return 0;
}
