// The folder of the player's own files, HIGHSCORE.DAT among them.
#pragma once

#include <string>

#include "platform/platform.h"

// The folder given on the command line; empty goes back to the player's data folder, which a look
// only (--help reading the player's keys) never makes.
void ChooseDataFolder(const std::string& folder, FolderUse use = FolderUse::MakeIfMissing);

// The chosen folder, else the player's data folder (made when missing), ending in '/'; empty for
// the current folder. When there can be no data folder, one line says so, once.
std::string DataFolder();
// The same, for a message: "the current folder" rather than nothing.
std::string DataFolderName();

// Moves a file that could not be read out of the way of a new one, to its name with the suffix
// (then the suffix and .2, .3 ...), never over an earlier one. The name it has now; empty when it
// could not be moved.
std::string KeepAside(const std::string& path, const std::string& suffix);
