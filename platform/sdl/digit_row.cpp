// What the keys of the digit row print on X11: SDL names them by their digits on every layout,
// but a French keyboard prints "&", "-" and accented letters there, and the title's volume keys
// are found by what they print.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>

#include "platform/sdl/sdl_backend.h"

namespace {

using KeycodeToKeysymFunction = KeySym (*)(Display*, KeyCode, int, int);
using GetStateFunction = Status (*)(Display*, unsigned int, XkbStatePtr);

// Set-1 scan codes of the basic keys are the kernel's key numbers, which X numbers from 8 on.
constexpr int kFirstKeycode = 8;
constexpr KeySym kUnicodeKeysyms = 0x01000000;

// Latin-1 keysyms are their own code points; the others carry theirs above 0x01000000.
int32_t CodePointOf(KeySym keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) {
        return static_cast<int32_t>(keysym);
    }
    if (keysym > kUnicodeKeysyms && keysym <= kUnicodeKeysyms + 0x10ffff) {
        return static_cast<int32_t>(keysym - kUnicodeKeysyms);
    }
    return 0;
}

}  // namespace

int32_t PrintedOnDigitKey(uint8_t scanCode) {
    // SDL reaches Xlib at run time, so the game does the same rather than linking it.
    static void* xlib = SDL_LoadObject("libX11.so.6");
    static auto keysymOf = reinterpret_cast<KeycodeToKeysymFunction>(
        xlib != nullptr ? SDL_LoadFunction(xlib, "XkbKeycodeToKeysym") : nullptr);
    static auto stateOf = reinterpret_cast<GetStateFunction>(
        xlib != nullptr ? SDL_LoadFunction(xlib, "XkbGetState") : nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = GameWindow();
    if (keysymOf == nullptr || stateOf == nullptr || window == nullptr ||
        SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    XkbStateRec state{};
    if (stateOf(info.info.x11.display, XkbUseCoreKbd, &state) != Success) {
        return 0;
    }
    KeySym printed = keysymOf(info.info.x11.display, static_cast<KeyCode>(scanCode + kFirstKeycode),
                              state.group, 0);
    return CodePointOf(printed);
}
