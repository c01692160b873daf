// Entries a run could not put into HIGHSCORE.DAT itself, because another run held the lock: each
// run keeps them in files of its own beside the table, "HIGHSCORE.DAT.RUN-COUNT.wait", which
// the next run to hold the lock puts in. While it does, a file is renamed
// "HIGHSCORE.DAT.RUN-COUNT.into-HASH", HASH that of the table's text that holds its entries, so
// that a save cut short is finished by the next, never done twice.
#pragma once

#include <string>
#include <vector>

#include "scores/high_score_table.h"

struct WaitingFile {
    std::string path;
    std::string run;                      // RUN-COUNT
    std::string intoTable;                // the hash, once a save has taken the file
    std::vector<HighScoreEntry> entries;  // the best first
};

// Keeps the entries in a new file of this run's beside the table at 'table'; its name, or empty
// with 'whyNot' when it could not be written.
std::string KeepWaiting(const std::string& table, const std::vector<HighScoreEntry>& entries,
                        std::string& whyNot);
// Every such file beside the table as it is now. One that is not such a file of the game's is
// left where it is, and told once.
std::vector<WaitingFile> FindWaiting(const std::string& table);
// Each file renamed as going into the table at 'table' of the text 'tableText'; false when one
// could not be.
bool TakeWaiting(std::vector<WaitingFile>& files, const std::string& table,
                 const std::string& tableText);
void RemoveWaiting(const std::vector<WaitingFile>& files);
// Every entry of the files.
std::vector<HighScoreEntry> EntriesOf(const std::vector<WaitingFile>& files);
// Nothing told yet, as at the start of a run.
void ResetWaitingNotices();
