// Gamepads on the page, any number, plugged in before or during the game: the page reads them once
// a frame, and they hold the keys platform/gamepad_keys.h gives them, as on the desktop.
#include "platform/gamepad_keys.h"
#include "platform/web/web_backend.h"

void ReadWebGamepads(uint8_t keys[256]) {
    for (int pad = 0; pad < poo_web_pad_count(); ++pad) {
        HoldPadKeys([pad](PadButton button) { return poo_web_pad_button(pad, button) != 0; },
                    poo_web_pad_axis(pad, 0), poo_web_pad_axis(pad, 1), keys);
    }
}
