// The keyboard as the game reads it: one byte per PC set-1 scan code, 0x80 while held, and only
// while the game's window has the keyboard focus, so keys typed into other windows are not seen.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// SDL's key positions are the keys' USB usages, each within SDL's table of positions.
constexpr bool UsagesAreSdlPositions() {
    for (const KeyPosition& key : kKeyPositions) {
        if (key.usbUsage >= SDL_NUM_SCANCODES) {
            return false;
        }
    }
    return true;
}
static_assert(UsagesAreSdlPositions());

// Keys that went down since the last read. The game looks at the keys once a frame, and a tap
// quicker than a frame (down and up between two looks) would otherwise never be seen.
bool g_pressedSinceRead[SDL_NUM_SCANCODES] = {};
bool g_watchingKeys = false;

int NoteKeyDown(void*, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0 && !IsFullScreenSwitch(event->key)) {
        int position = event->key.keysym.scancode;
        if (position >= 0 && position < SDL_NUM_SCANCODES) {
            g_pressedSinceRead[position] = true;
        }
    }
    return 0;
}

bool WindowHasFocus() {
    SDL_Window* window = GameWindow();
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

}  // namespace

bool PlatformReadKeys(uint8_t keys[256]) {
    if (!g_watchingKeys) {
        SDL_AddEventWatch(NoteKeyDown, nullptr);
        g_watchingKeys = true;
    }
    std::memset(keys, 0, 256);
    if (WindowHasFocus()) {
        int count = 0;
        const Uint8* held = SDL_GetKeyboardState(&count);
        // Enter with Alt switches the window, and is no Enter of the game's.
        bool alt = held[SDL_SCANCODE_LALT] != 0 || held[SDL_SCANCODE_RALT] != 0;
        for (const KeyPosition& key : kKeyPositions) {
            const int position = key.usbUsage;
            bool down = (position < count && held[position] != 0) || g_pressedSinceRead[position];
            if (down && !(alt && position == SDL_SCANCODE_RETURN)) {
                keys[key.scanCode] = 0x80;
            }
        }
    }
    std::fill(std::begin(g_pressedSinceRead), std::end(g_pressedSinceRead), false);
    ReadGamepads(keys);
    return true;
}

// Keys of the keypad and the like have no character of their own. SDL gives the digit row its
// digits on every layout; the system says what the layout prints there.
int32_t PlatformLayoutKey(uint8_t scanCode) {
    if (scanCode >= DIK_1 && scanCode <= DIK_0) {
        int32_t printed = PrintedOnDigitKey(scanCode);
        if (printed != 0) {
            return printed;
        }
    }
    for (const KeyPosition& key : kKeyPositions) {
        if (key.scanCode == scanCode) {
            SDL_Keycode printed = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key.usbUsage));
            return (printed & SDLK_SCANCODE_MASK) != 0 ? 0 : printed;
        }
    }
    return 0;
}

bool IsFullScreenSwitch(const SDL_KeyboardEvent& key) {
    SDL_Scancode position = key.keysym.scancode;
    return key.type == SDL_KEYDOWN && key.repeat == 0 &&
           (position == SDL_SCANCODE_F11 ||
            (position == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0));
}
