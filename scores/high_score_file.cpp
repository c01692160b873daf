#include "scores/high_score_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "platform/platform.h"

HighScoreTable g_highScores;
bool g_highScoresLoaded = false;

namespace {

const char kFileName[] = "HIGHSCORE.DAT";
// Where a file that cannot be read is kept, so that a new table never takes its place unseen.
const char kAsideSuffix[] = ".unreadable";
constexpr int kAsideNames = 100;
// Far more than any table the game writes; the reader stops at the tenth entry anyway.
constexpr size_t kMostFileBytes = 1 << 20;

enum FileState { FileMissing, FileGood, FileEdited, FileNotAFile, FileUnreadable };

// What the file holds, and the table the game takes from it.
struct StoredTable {
    FileState state = FileMissing;
    bool carriedOver = false;  // read from the current folder, never written there
    HighScoreTable table{};
};

struct NewEntry {
    char name[kHighScoreNameSize];
    int32_t score;
};

StoredTable g_lastSeen;              // the file as this run last read or wrote it
std::vector<NewEntry> g_newEntries;  // entered since then, not yet in the file
std::string g_lastFailure;           // the failed save last told on stderr

StoredTable ReadStored(const std::string& path) {
    StoredTable stored;
    std::vector<uint8_t> text;
    switch (PlatformReadFile(path, kMostFileBytes, text)) {
        case PlatformReadMissing:
            stored.state = FileMissing;
            break;
        case PlatformReadNotAFile:
            stored.state = FileNotAFile;
            break;
        case PlatformReadFailed:
            stored.state = FileUnreadable;
            break;
        default:
            // A cut, overlong or edited file is not the table we wrote.
            stored.state =
                ParseTable(text.data(), text.size(), stored.table) ? FileGood : FileEdited;
            break;
    }
    if (stored.state != FileGood) {
        FillDefaultTable(stored.table, stored.state == FileEdited);
    }
    return stored;
}

// A table left in the current folder by an older copy of the game is carried over: it is read
// from there until the data folder holds one.
StoredTable ReadStored() {
    std::string folder = DataFolder();
    StoredTable stored = ReadStored(folder + kFileName);
    if (stored.state == FileMissing && !folder.empty()) {
        StoredTable left = ReadStored(kFileName);
        if (left.state != FileMissing) {
            stored = left;
            stored.carriedOver = true;
        }
    }
    return stored;
}

bool Unchanged(const StoredTable& now) {
    return now.state == g_lastSeen.state && now.carriedOver == g_lastSeen.carriedOver &&
           (now.state != FileGood || SameTable(now.table, g_lastSeen.table));
}

// Moves a file that cannot be read out of the way of the new table, under a name not yet taken.
bool KeepAside(const std::string& path) {
    for (int i = 1; i <= kAsideNames; ++i) {
        std::string name = path + kAsideSuffix;
        if (i > 1) {
            name += '.';
            name += std::to_string(i);
        }
        if (PlatformRenameAside(path, name)) {
            std::fprintf(stderr, "poo: %s could not be read; it is kept as %s\n", path.c_str(),
                         name.c_str());
            return true;
        }
    }
    std::fprintf(stderr, "poo: %s could not be read nor set aside; the table is not saved\n",
                 path.c_str());
    return false;
}

bool SaveWhileLocked(const std::string& path) {
    StoredTable now = ReadStored();
    bool readable = now.state != FileNotAFile && now.state != FileUnreadable;
    // A table carried over from the current folder goes to the data folder at the first save, and
    // the first run of all writes the table it starts with; otherwise a run that entered nothing
    // leaves the file as it is.
    bool carry = now.carriedOver && readable;
    if (g_newEntries.empty() && !carry && now.state != FileMissing) {
        return true;
    }
    HighScoreTable table = g_highScores;
    if (!Unchanged(now) && readable) {
        // Another run saved since: its table, with this run's new entries by the same rule.
        table = now.table;
        for (const NewEntry& entry : g_newEntries) {
            if (entry.score > table.scores[kHighScoreCount - 1]) {
                InsertEntry(table, entry.name, entry.score);
            }
        }
    }
    if (!readable && !now.carriedOver && !KeepAside(path)) {
        return false;
    }
    std::string whyNot;
    if (!PlatformReplaceFile(path, FormatTable(table), whyNot)) {
        // The table stays in memory, and the next save tries again; the same failure is told once.
        std::string failure = path + ": " + whyNot;
        if (failure != g_lastFailure) {
            std::fprintf(stderr, "poo: cannot save the high scores in %s: %s\n", path.c_str(),
                         whyNot.c_str());
            g_lastFailure = failure;
        }
        return false;
    }
    g_lastFailure.clear();
    g_highScores = table;
    g_lastSeen = StoredTable{FileGood, false, table};
    g_newEntries.clear();
    return true;
}

}  // namespace

void ResetHighScores(uint8_t cheater) {
    FillDefaultTable(g_highScores, cheater != 0);
}

int32_t HighScoreCheck() {
    return TableCheck(g_highScores);
}

void LoadHighScores() {
    g_lastSeen = ReadStored();
    g_highScores = g_lastSeen.table;
    g_newEntries.clear();
    g_highScoresLoaded = true;
    std::string path = (g_lastSeen.carriedOver ? "" : DataFolder()) + kFileName;
    if (g_lastSeen.state == FileNotAFile) {
        std::fprintf(stderr, "poo: %s is not a file; the table starts afresh\n", path.c_str());
    } else if (g_lastSeen.state == FileUnreadable) {
        std::fprintf(stderr, "poo: %s cannot be read; the table starts afresh, the file is kept\n",
                     path.c_str());
    }
}

bool SaveHighScores() {
    // Two runs saving at once would each write over the other's new entries.
    std::string path = DataFolder() + kFileName;
    int lock = PlatformLockFile(path);
    bool saved = SaveWhileLocked(path);
    PlatformUnlockFile(lock);
    return saved;
}

bool InsertHighScore(const char* name, int32_t score) {
    InsertEntry(g_highScores, name, score);
    NewEntry entry{};
    std::strncpy(entry.name, name, kHighScoreNameSize - 1);
    entry.score = score;
    g_newEntries.push_back(entry);
    return true;
}
