// What the keys of the digit row print on Windows: SDL names them by their digits on every
// layout, but a French keyboard prints "&", "-" and accented letters there, and the title's
// volume keys are found by what they print.
#include <windows.h>

#include "platform/sdl/sdl_backend.h"

namespace {

// Asks without changing the keyboard's state, so a dead key stays unpressed for the player.
constexpr UINT kKeepKeyboardState = 4;

}  // namespace

int32_t PrintedOnDigitKey(uint8_t scanCode) {
    HKL layout = GetKeyboardLayout(0);
    UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK, layout);
    BYTE noModifiers[256] = {};
    WCHAR printed[4] = {};
    int count =
        ToUnicodeEx(virtualKey, scanCode, noModifiers, printed, 4, kKeepKeyboardState, layout);
    return count == 1 ? static_cast<int32_t>(printed[0]) : 0;
}
