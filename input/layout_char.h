// The character a key types in the name entry, from what the player's layout prints on it.
#pragma once

#include <cstdint>

// 'printed' is the key's own character on the layout, as a Unicode code point (0: none). Letters
// take Shift as capitals; digits and signs take it as on a US keyboard, the only pairs the
// game knows. 0 for a key that types no plain ASCII character.
char LayoutChar(int32_t printed, bool shift);
