// The keyboard as the page sees it (the page listens to every key while it has the focus), with the
// keys the touch controls and the gamepads hold.
#include "platform/platform.h"
#include "platform/web/web_backend.h"

bool PlatformReadKeys(uint8_t keys[256]) {
    poo_web_read_keys(keys);
    ReadWebGamepads(keys);
    return true;
}

int32_t PlatformLayoutKey(uint8_t scanCode) {
    return poo_web_layout_key(scanCode);
}

void PlatformTextInput(bool on) {
    poo_web_text_input(on ? 1 : 0);
}

std::u32string PlatformTakeTypedText() {
    std::u32string typed;
    for (int32_t c = poo_web_take_typed(); c != 0; c = poo_web_take_typed()) {
        typed += static_cast<char32_t>(c);
    }
    return typed;
}
