// The state of every key, copied once a frame; the platform reports keys only while the game's
// window has the focus, so keys typed into other windows are never seen.
#include "input/keyboard.h"

#include <cstring>

#include "platform/platform.h"

uint8_t KeyState[256] = {};

namespace {

bool g_inputReady = false;
bool g_keyboardReady = false;
bool g_ignored[256] = {};

}  // namespace

bool LabelDown(int32_t printed) {
    for (int code = 1; code < 256; ++code) {
        if (KeyDown(static_cast<uint8_t>(code)) &&
            PlatformLayoutKey(static_cast<uint8_t>(code)) == printed) {
            return true;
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
    for (int code = 0; code < 256; ++code) {
        if ((KeyState[code] & 0x80) == 0) {
            g_ignored[code] = false;
        } else if (g_ignored[code]) {
            KeyState[code] = 0;
        }
    }
    // The keypad's Enter is Enter wherever the game asks for it.
    KeyState[DIK_RETURN] |= KeyState[DIK_NUMPADENTER] & 0x80;
    return 1;
}

void IgnoreHeldKeys() {
    for (int code = 0; code < 256; ++code) {
        if ((KeyState[code] & 0x80) != 0) {
            g_ignored[code] = true;
            KeyState[code] = 0;
        }
    }
}

void ShutdownInput() {
    g_keyboardReady = false;
    g_inputReady = false;
    std::memset(g_ignored, 0, sizeof(g_ignored));
}
