// The clocks: the frame driver's milliseconds, the calendar time, and the steady 60 Hz tick the
// picture is shown on, whatever the monitor's own refresh rate.
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/date_time_name.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr Uint64 kTicksPerSecond = 60;
// A frame or a few that come late (a busy machine) are made up by not sleeping until the clock is
// caught up, so a second still holds 60 frames. Further behind than this (a stall, a suspended
// machine) the clock starts afresh from now rather than racing through the missed ticks.
constexpr Uint64 kFramesBehindBeforeResync = 6;

bool g_clockRunning = false;
Uint64 g_clockStart = 0;  // performance counter at tick 0
Uint64 g_tick = 0;        // the tick the last frame waited for

Uint64 TickTime(Uint64 tick, Uint64 frequency) {
    // Split to keep the product in range while staying exact over any run length.
    return g_clockStart + tick / kTicksPerSecond * frequency +
           tick % kTicksPerSecond * frequency / kTicksPerSecond;
}

}  // namespace

uint32_t PlatformMilliseconds() {
    return SDL_GetTicks();
}

uint32_t PlatformCalendarTime() {
    return static_cast<uint32_t>(std::time(nullptr));
}

std::string PlatformDateTimeName() {
    return LocalDateTimeName();
}

void WaitForNextFrameTick() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (!g_clockRunning) {
        g_clockRunning = true;
        g_clockStart = now;
        g_tick = 0;
    }
    ++g_tick;
    Uint64 deadline = TickTime(g_tick, frequency);
    if (now > deadline + kFramesBehindBeforeResync * frequency / kTicksPerSecond) {
        g_clockStart = now;
        g_tick = 0;
        return;
    }
    while (now < deadline) {
        std::this_thread::sleep_for(
            std::chrono::nanoseconds((deadline - now) * 1000000000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
}
