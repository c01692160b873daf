// The state of every key, copied once a frame; the platform reports keys only while the game's
// window has the focus, so keys typed into other windows are never seen.
#include "input/keyboard.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

uint8_t KeyState[256] = {};

namespace {

bool g_inputReady = false;
bool g_keyboardReady = false;
uint8_t g_ignored[256] = {};  // 1 for a key held since before, 0 else

}  // namespace

bool LabelDown(int32_t printed) {
    // Eight keys at a time, for mostly none is held.
    constexpr uint64_t kHeldBits = 0x8080808080808080ull;
    for (int first = 0; first < 256; first += 8) {
        uint64_t eight;
        std::memcpy(&eight, KeyState + first, sizeof(eight));
        if ((eight & kHeldBits) == 0) {
            continue;
        }
        for (int code = std::max(first, 1); code < first + 8; ++code) {
            if (KeyDown(static_cast<uint8_t>(code)) &&
                PlatformLayoutKey(static_cast<uint8_t>(code)) == printed) {
                return true;
            }
        }
    }
    return false;
}

bool ActionHeld(PlayAction action) {
    // A gamepad plays whatever keys the keyboard has; it has no pause of its own.
    constexpr uint8_t kPadKeyOf[kPlayActionCount] = {PAD_UP,    PAD_DOWN,  PAD_LEFT,
                                                     PAD_RIGHT, PAD_BELCH, 0};
    if (kPadKeyOf[action] != 0 && KeyDown(kPadKeyOf[action])) {
        return true;
    }
    for (uint8_t code : ActionKeys(action)) {
        if (KeyDown(code)) {
            return true;
        }
    }
    return false;
}

int InitInput() {
    g_inputReady = true;
    return 1;
}

int CreateKeyboard() {
    if (!g_inputReady) {
        return 0;
    }
    g_keyboardReady = true;
    return 1;
}

int ReadKeyboard() {
    if (!g_keyboardReady) {
        std::memset(KeyState, 0, sizeof(KeyState));
        return 0;
    }
    if (!PlatformReadKeys(KeyState)) {
        return 0;
    }
    // Without a branch per key, so that the loop goes many keys at a time.
    for (int code = 0; code < 256; ++code) {
        const auto ignored = static_cast<uint8_t>(g_ignored[code] & (KeyState[code] >> 7));
        g_ignored[code] = ignored;
        KeyState[code] = static_cast<uint8_t>(KeyState[code] & (ignored - 1));
    }
    // The keypad's Enter is Enter wherever the game asks for it.
    KeyState[DIK_RETURN] |= KeyState[DIK_NUMPADENTER] & 0x80;
    return 1;
}

void IgnoreHeldKeys() {
    for (int code = 0; code < 256; ++code) {
        if ((KeyState[code] & 0x80) != 0) {
            g_ignored[code] = 1;
            KeyState[code] = 0;
        }
    }
}

void ShutdownInput() {
    g_keyboardReady = false;
    g_inputReady = false;
    std::memset(g_ignored, 0, sizeof(g_ignored));
}
