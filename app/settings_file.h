// poo.cfg in the data folder: the player's settings, read at start and written when they change.
#pragma once

// Reads poo.cfg into g_settings; a missing file leaves the defaults, a bad line is told on stderr.
void LoadSettings();
// After a frame: writes poo.cfg when the player changed a volume or switched the window since the
// frame before. The first call only notes how things stand.
void KeepSettings();
void ResetKeptSettings();
