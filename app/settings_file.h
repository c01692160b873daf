// poo.cfg in the data folder: the player's settings, read at start and written when they change.
#pragma once

#include "platform/platform.h"

// Reads poo.cfg (up to 64 KiB, any line ends) into g_settings; a missing file leaves the
// defaults, a bad line or a file that cannot be read is told on stderr.
void LoadSettings();
// After a frame: when the player changed a volume or switched the window since the frame before,
// puts the new values into poo.cfg and leaves every other line of it as it is. The first call
// only notes how things stand.
void KeepSettings();
// When the game ends: where the window stands as a window (or went back to from full screen),
// put into poo.cfg when the player moved it or changed its size since the game began.
void KeepWindowPlace();
// Where the window stood when the game was last left, as poo.cfg keeps it.
WindowPlace StoredWindowPlace();
void ResetKeptSettings();
