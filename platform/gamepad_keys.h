// The keys a gamepad holds, the same in every backend: the d-pad and the left stick are the arrows,
// A is Control, Start is Enter, B and Back are Escape; the d-pad, the stick and A also hold the
// pad's own keys of play (PAD_UP and the rest).
#pragma once

#include <cstdint>

#include "platform/scan_codes.h"

// A pad's buttons by their place, numbered as the browser's standard layout numbers them; SDL's
// game controller names the same places.
enum PadButton : uint8_t {
    PadA = 0,
    PadB = 1,
    PadBack = 8,
    PadStart = 9,
    PadUp = 12,
    PadDown = 13,
    PadLeft = 14,
    PadRight = 15,
};

struct PadKey {
    PadButton button;
    uint8_t key;
};

constexpr PadKey kPadKeys[] = {
    {PadUp, DIK_UP},      {PadDown, DIK_DOWN},    {PadLeft, DIK_LEFT}, {PadRight, DIK_RIGHT},
    {PadA, DIK_LCONTROL}, {PadStart, DIK_RETURN}, {PadB, DIK_ESCAPE},  {PadBack, DIK_ESCAPE},
    {PadUp, PAD_UP},      {PadDown, PAD_DOWN},    {PadLeft, PAD_LEFT}, {PadRight, PAD_RIGHT},
    {PadA, PAD_BELCH},
};

// Past a third of the way (of 32767) the stick counts as pushed, so a worn stick at rest is not.
constexpr int kStickPushed = 11000;

// Holds the keys of one pad in 'keys' (by scan code): 'pressed' tells whether a button is down,
// 'x' and 'y' are the left stick's place, -32768 (left, up) to 32767.
template <typename Pressed>
void HoldPadKeys(Pressed pressed, int x, int y, uint8_t keys[256]) {
    for (auto [button, key] : kPadKeys) {
        if (pressed(button)) {
            keys[key] = 0x80;
        }
    }
    const bool pushed[] = {x <= -kStickPushed, x >= kStickPushed, y <= -kStickPushed,
                           y >= kStickPushed};
    const uint8_t arrows[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};
    const uint8_t padArrows[] = {PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN};
    for (int i = 0; i < 4; ++i) {
        if (pushed[i]) {
            keys[arrows[i]] = 0x80;
            keys[padArrows[i]] = 0x80;
        }
    }
}
