// The names of the keys (DIK_ESCAPE and the rest, of platform/scan_codes.h) as key scripts and
// poo.cfg write them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

// The scan code of a key name ("ESCAPE", "A", "UP"...), or -1 for a name the game does not know.
int KeyCodeByName(std::string_view name);
// The name of the key of that scan code, or null for a key without one.
const char* KeyName(uint8_t code);
