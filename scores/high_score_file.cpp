#include "scores/high_score_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"
#include "scores/waiting_entries.h"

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
    std::string textHash;       // of the file's text, when it was read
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

StoredTable g_lastSeen;                    // the file as this run last read or wrote it
std::vector<HighScoreEntry> g_newEntries;  // entered since then, in no file yet
std::string g_lastFailure;                 // the failed save last told on stderr
bool g_lockToldOnce = false;
int g_lastEntryPlace = -1;
bool g_tableHeld = false;
// This run has entries waiting beside the table that no save of its own has seen in it since.
bool g_ownWaiting = false;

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
            stored.textHash = TextHash(std::string(text.begin(), text.end()));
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

bool Readable(const StoredTable& stored) {
    return stored.state != FileNotAFile && stored.state != FileUnreadable;
}

// The table as it stands with every entry still waiting, this run's among them: what the title
// and the bar for a high score go by.
HighScoreTable TableWithWaiting(const StoredTable& stored, const std::vector<WaitingFile>& files) {
    HighScoreTable table = Readable(stored) ? stored.table : g_lastSeen.table;
    std::vector<HighScoreEntry> waiting = EntriesOf(files);
    waiting.insert(waiting.end(), g_newEntries.begin(), g_newEntries.end());
    InsertEntries(table, waiting);
    return table;
}

// Another run holds the lock and may be replacing the table this moment: anything written now
// could be written over unseen. The new entries wait in a file of this run's for the next save,
// whichever run makes it.
bool KeepForLater(const std::string& path) {
    std::string whyNot;
    if (!g_newEntries.empty()) {
        std::string kept = KeepWaiting(path, g_newEntries, whyNot);
        if (kept.empty()) {
            TellFailure("another run of the game holds the lock on " + DataFolderName() +
                        ", and the new entries cannot be kept beside the table (" + whyNot +
                        "); they are kept in memory for the next save");
            return false;
        }
        g_newEntries.clear();
        g_ownWaiting = true;
        Tell("another run of the game holds the lock on " + DataFolderName() +
             "; the new entries wait in " + Printable(kept) + " for the next save");
    } else if (!g_lockToldOnce) {
        Tell("another run of the game holds the lock on " + DataFolderName() +
             "; the table is left to it");
    }
    g_lockToldOnce = true;
    g_highScores = TableWithWaiting(ReadStored(false), FindWaiting(path));
    // Another run may be putting them in this moment, or have done so; only a save holding the
    // lock knows for sure.
    if (g_ownWaiting) {
        ShowOnTitle("High scores wait for the next save");
    }
    return !g_ownWaiting;
}

// The table as the file holds it now, with every entry waiting beside it and this run's new ones.
// Waiting files already in this very table are only taken away.
bool SaveWhileLocked(const std::string& path) {
    StoredTable now = ReadStored(false);
    std::vector<WaitingFile> joining;
    std::vector<WaitingFile> done;
    for (WaitingFile& file : FindWaiting(path)) {
        bool inTheTable = !file.intoTable.empty() && file.intoTable == now.textHash;
        (inTheTable && !now.carriedOver ? done : joining).push_back(file);
    }
    // A table carried over from the current folder goes to the data folder at the first save, and
    // the first run of all writes the table it starts with; otherwise, with nothing to put in, the
    // file stays as it is.
    if (g_newEntries.empty() && joining.empty() && !now.carriedOver && now.state != FileMissing) {
        RemoveWaiting(done);
        return true;
    }
    HighScoreTable table = TableWithWaiting(now, joining);
    if (!now.carriedOver && now.state != FileMissing && now.state != FileGood &&
        !SetAside(path, now)) {
        return false;
    }
    std::string text = FormatTable(table);
    std::string whyNot;
    if (!TakeWaiting(joining, path, text) || !PlatformReplaceFile(path, text, whyNot)) {
        // The entries stay in memory and beside the table, and the next save tries again.
        TellFailure("cannot save the high scores in " + Printable(path) + ": " +
                    (whyNot.empty() ? "the entries waiting beside it cannot be taken" : whyNot));
        g_highScores = table;
        return false;
    }
    RemoveWaiting(done);
    RemoveWaiting(joining);
    g_lastFailure.clear();
    g_highScores = table;
    g_lastSeen = StoredTable{FileGood, false, table, "", TextHash(text)};
    g_newEntries.clear();
    g_ownWaiting = false;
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
    // A temporary left by a run stopped mid-save is gone at the next start; another run's live
    // one stays.
    PlatformRemoveStaleTemporaries(DataFolder() + kFileName);
    ResetWaitingNotices();
    g_lastSeen = ReadStored(true);
    g_newEntries.clear();
    g_highScores = TableWithWaiting(g_lastSeen, FindWaiting(DataFolder() + kFileName));
    g_highScoresLoaded = true;
    g_lastFailure.clear();
    g_lockToldOnce = false;
    g_ownWaiting = false;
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
    // the lock for long holds up nobody else's frame for more than a moment. Where there are no
    // locks at all, the table is read again just before it is replaced.
    std::string path = DataFolder() + kFileName;
    int lock = PlatformLockFile(path);
    if (lock == kPlatformLockHeld) {
        return KeepForLater(path);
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
    HighScoreEntry entry{};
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
