// The folder of the player's own files, HIGHSCORE.DAT among them.
#pragma once

#include <string>

// The folder given on the command line; empty goes back to the player's data folder.
void ChooseDataFolder(const std::string& folder);

// The chosen folder, else the player's data folder (made when missing), ending in '/'; empty for
// the current folder.
std::string DataFolder();
