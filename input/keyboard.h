// The keyboard: the state of every key, read once a frame.
#pragma once

#include <cstdint>

#include "core/key_names.h"
#include "core/settings.h"

extern uint8_t KeyState[256];

inline bool KeyDown(uint8_t code) {
    return (KeyState[code] & 0x80) != 0;
}

// A key is held that the player's layout prints this character on (its unshifted one, a letter in
// lower case): such keys are found by their labels, wherever the layout puts them.
bool LabelDown(int32_t printed);

// A key of the action is held: the player's own keys for it from poo.cfg, or the game's.
bool ActionHeld(PlayAction action);

int InitInput();
int CreateKeyboard();
int ReadKeyboard();
// The keys held now read as up until they are let go, so that holding them is no press.
void IgnoreHeldKeys();
void ShutdownInput();
