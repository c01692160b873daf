// The keys in force for the actions of play, in words, for the controls page and the usage text.
#pragma once

#include <string>

#include "core/settings.h"

// The player has chosen keys of his own for one of the four directions at least.
bool PlayersOwnMoveKeys();
// 'gameKeys' while the game's own keys walk; else the keys of up, left, down and right, in that
// order (as W, A, S, D lie), the keys of one direction joined by "/".
std::string MoveKeysText(const std::string& gameKeys);
// 'gameKeys' while the action has the game's own keys; else the player's, joined by " or ".
std::string ActionKeysText(PlayAction action, const std::string& gameKeys);
