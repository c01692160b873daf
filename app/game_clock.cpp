#include "app/game_clock.h"

#include "platform/platform.h"

namespace {

bool g_held = false;
uint32_t g_heldSince = 0;  // platform time the hold began
uint32_t g_heldTotal = 0;  // platform time spent held before that

}  // namespace

// Unsigned arithmetic, so the wrap of the platform's clock changes nothing.
uint32_t GameMilliseconds() {
    return (g_held ? g_heldSince : PlatformMilliseconds()) - g_heldTotal;
}

void HoldGameClock() {
    if (!g_held) {
        g_heldSince = PlatformMilliseconds();
        g_held = true;
    }
}

void ReleaseGameClock() {
    if (g_held) {
        g_heldTotal += PlatformMilliseconds() - g_heldSince;
        g_held = false;
    }
}

void ResetGameClock() {
    g_held = false;
    g_heldSince = 0;
    g_heldTotal = 0;
}
