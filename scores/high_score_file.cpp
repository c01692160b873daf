#include "scores/high_score_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"

HighScoreTable g_highScores;
bool g_highScoresLoaded = false;

namespace {

const char kFileName[] = "HIGHSCORE.DAT";
// Where a file that cannot be read is kept, so that a new table never takes its place unseen.
const char kAsideSuffix[] = ".unreadable";
// And where a file that fails its check is kept, before a table is saved in its place.
const char kRefusedSuffix[] = ".refused";
// Far more than any table the game writes; the reader stops at the tenth entry anyway.
constexpr size_t kMostFileBytes = 1 << 20;

enum FileState { FileMissing, FileGood, FileEdited, FileNotAFile, FileUnreadable };

// What the file holds, and the table the game takes from it.
struct StoredTable {
    FileState state = FileMissing;
    bool carriedOver = false;  // read from the current folder, never written there
    HighScoreTable table{};
    std::string whyUnreadable;  // the system's reason, when it gave one
};

// What is wrong with a file that gives no table of its own.
std::string Why(const StoredTable& stored) {
    switch (stored.state) {
        case FileEdited:
            return "fails its check value";
        case FileNotAFile:
            return "is not a file";
        default:
            return "cannot be read" +
                   (stored.whyUnreadable.empty() ? "" : " (" + stored.whyUnreadable + ")");
    }
}

struct NewEntry {
    char name[kHighScoreNameSize];
    int32_t score;
};

StoredTable g_lastSeen;              // the file as this run last read or wrote it
std::vector<NewEntry> g_newEntries;  // entered since then, not yet in the file
std::string g_lastFailure;           // the failed save last told on stderr
bool g_lockToldOnce = false;
int g_lastEntryPlace = -1;
bool g_tableHeld = false;

// The same failure again is not told again on standard error; the title shows it again.
void TellFailure(const std::string& line) {
    if (line != g_lastFailure) {
        Tell(line);
        g_lastFailure = line;
    }
    ShowOnTitle("The high scores could not be saved");
}

StoredTable ReadStoredAt(const std::string& path) {
    StoredTable stored;
    std::vector<uint8_t> text;
    switch (PlatformReadFile(path, kMostFileBytes, text, &stored.whyUnreadable)) {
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
// from there until the data folder holds one. Only a table that passes its check is taken; any
// other file there is not this player's table, and stays where it is. 'told' says so once.
StoredTable ReadStored(bool tell) {
    std::string folder = DataFolder();
    StoredTable stored = ReadStoredAt(folder + kFileName);
    if (stored.state == FileMissing && !folder.empty()) {
        StoredTable left = ReadStoredAt(kFileName);
        if (left.state == FileGood) {
            stored = left;
            stored.carriedOver = true;
        } else if (left.state != FileMissing && tell) {
            TellPlayer(std::string(kFileName) + " in the current folder " + Why(left) +
                           "; it is left there, not carried over to " + Printable(folder),
                       "HIGHSCORE.DAT here was not taken");
        }
    }
    return stored;
}

bool Unchanged(const StoredTable& now) {
    return now.state == g_lastSeen.state && now.carriedOver == g_lastSeen.carriedOver &&
           (now.state != FileGood || SameTable(now.table, g_lastSeen.table));
}

// A file that is not a table this game wrote goes out of the way of the new one, under a name not
// yet taken, so that nothing of it is lost.
bool SetAside(const std::string& path, const StoredTable& stored) {
    bool refused = stored.state == FileEdited;
    std::string aside = KeepAside(path, refused ? kRefusedSuffix : kAsideSuffix);
    if (aside.empty()) {
        TellFailure(Printable(path) + " " + Why(stored) +
                    ", and cannot be set aside; the table is not saved");
        return false;
    }
    TellPlayer(
        Printable(path) + " " + Why(stored) + "; it is kept as " + Printable(aside),
        std::string("Old table kept aside (") + (refused ? kRefusedSuffix : kAsideSuffix) + ")");
    return true;
}

bool SaveWhileLocked(const std::string& path) {
    StoredTable now = ReadStored(false);
    bool readable = now.state != FileNotAFile && now.state != FileUnreadable;
    // A table carried over from the current folder goes to the data folder at the first save, and
    // the first run of all writes the table it starts with; otherwise a run that entered nothing
    // leaves the file as it is.
    if (g_newEntries.empty() && !now.carriedOver && now.state != FileMissing) {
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
    if (!now.carriedOver && now.state != FileMissing && now.state != FileGood &&
        !SetAside(path, now)) {
        return false;
    }
    std::string whyNot;
    if (!PlatformReplaceFile(path, FormatTable(table), whyNot)) {
        // The table stays in memory, and the next save tries again.
        TellFailure("cannot save the high scores in " + Printable(path) + ": " + whyNot);
        return false;
    }
    g_lastFailure.clear();
    g_highScores = table;
    g_lastSeen = StoredTable{FileGood, false, table, ""};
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
    g_lastSeen = ReadStored(true);
    g_highScores = g_lastSeen.table;
    g_newEntries.clear();
    g_highScoresLoaded = true;
    g_lastFailure.clear();
    g_lockToldOnce = false;
    std::string path = Printable((g_lastSeen.carriedOver ? "" : DataFolder()) + kFileName);
    if (g_lastSeen.state == FileEdited) {
        TellPlayer(path + " fails its check value; the table is CHEATER!'s, and the file is kept",
                   "HIGHSCORE.DAT refused: CHEATER!");
    } else if (g_lastSeen.state == FileNotAFile || g_lastSeen.state == FileUnreadable) {
        TellPlayer(path + " " + Why(g_lastSeen) + "; the table starts afresh, the file is kept",
                   "HIGHSCORE.DAT cannot be read");
    }
}

bool SaveHighScores() {
    if (g_tableHeld) {
        return true;
    }
    // Two runs saving at once would each write over the other's new entries; but a run that holds
    // the lock for long holds up nobody else's frame for more than a moment.
    std::string path = DataFolder() + kFileName;
    int lock = PlatformLockFile(path);
    if (lock == kPlatformLockHeld && !g_lockToldOnce) {
        Tell("another run of the game holds the lock on " + DataFolderName() +
             "; the table is saved without it");
        g_lockToldOnce = true;
    }
    bool saved = SaveWhileLocked(path);
    PlatformUnlockFile(lock);
    return saved;
}

bool InsertHighScore(const char* name, int32_t score) {
    if (g_tableHeld) {
        return true;
    }
    InsertEntry(g_highScores, name, score);
    g_lastEntryPlace = -1;
    for (int place = 0; place < kHighScoreCount && g_lastEntryPlace < 0; ++place) {
        if (g_highScores.scores[place] == score &&
            std::strncmp(g_highScores.names[place], name, kHighScoreNameSize - 1) == 0) {
            g_lastEntryPlace = place;
        }
    }
    NewEntry entry{};
    std::strncpy(entry.name, name, kHighScoreNameSize - 1);
    entry.score = score;
    g_newEntries.push_back(entry);
    return true;
}

int LastEntryPlace() {
    return g_lastEntryPlace;
}

void ForgetLastEntry() {
    g_lastEntryPlace = -1;
}

void HoldTable(bool held) {
    g_tableHeld = held;
}
