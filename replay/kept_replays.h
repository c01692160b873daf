// The replays/ folder of the data folder: every game's replay is written there, and the folder is
// kept to the replays of the table's entries and the newest others, as many as poo.cfg says.
#pragma once

#include <string>
#include <vector>

#include "replay/replay_file.h"

// The folder, ending in '/'.
std::string ReplayFolder();
// Writes the replay under a new name and prunes the folder; a replay that cannot be written is
// told as a failed save is, and the game goes on.
bool KeepReplay(const Replay& replay);
// The kept replays that this version of the game plays, best score first (the newest first
// among equal scores).
std::vector<Replay> KeptReplaysByScore();
// A replay read from a file, of any version: false, with one line in 'error', for a file that is
// none.
bool ReadReplayText(const std::string& path, Replay& replay, std::string& error);
// A replay read from a file: false, with one line in 'error', for a file that is none, or one
// of another version of the game.
bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error);
// The game's own version, as a replay names it.
const char* GameVersion();
