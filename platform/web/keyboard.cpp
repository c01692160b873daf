// The keyboard as the page sees it: the page listens to every key while it has the focus.
#include "platform/platform.h"
#include "platform/web/web_backend.h"

bool PlatformReadKeys(uint8_t keys[256]) {
    poo_web_read_keys(keys);
    return true;
}

int32_t PlatformLayoutKey(uint8_t scanCode) {
    return poo_web_layout_key(scanCode);
}
