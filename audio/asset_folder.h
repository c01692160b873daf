// Where the game's sound/ and music/ folders are.
#pragma once

#include <string>

// The folder, ending in '/', that holds sound/ and music/. When no place holds them, the first
// search says so in one line on stderr, and the folder beside the program is given, where loading
// then fails and the game plays silent.
std::string AssetFolder();
