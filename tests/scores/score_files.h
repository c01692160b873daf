// What the tests of the table's files share: tables to compare with, and what a folder holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/high_score_table.h"
#include "tests/support/fixture_files.h"

inline HighScoreTable DefaultTable(bool cheater = false) {
    HighScoreTable table;
    FillDefaultTable(table, cheater);
    return table;
}

inline HighScoreTable TableWith(HighScoreTable table, const char* name, int32_t score) {
    InsertEntry(table, name, score);
    return table;
}

// The table a file holds, which must pass its check.
inline HighScoreTable TableIn(const std::filesystem::path& path) {
    HighScoreTable table{};
    std::string text = ReadText(path);
    EXPECT_TRUE(ParseTable(reinterpret_cast<const uint8_t*>(text.data()), text.size(), table))
        << path;
    return table;
}

// The names in the folder, sorted; the files of saves are named by what they are: "temporary",
// "waiting" (entries a run keeps for the next save) and "taken" (entries a save is putting in).
inline std::vector<std::string> FolderHolds(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) {
            name = "temporary";
        } else if (name.ends_with(".wait")) {
            name = "waiting";
        } else if (name.find(".into-") != std::string::npos) {
            name = "taken";
        }
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
