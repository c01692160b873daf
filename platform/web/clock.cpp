// The game's clock on a page: steady 60 Hz steps that stand still while the tab is hidden; the
// calendar time that seeds the random numbers.
#include <cmath>

#include "platform/date_time_name.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

uint32_t PlatformMilliseconds() {
    return static_cast<uint32_t>(std::fmod(poo_web_game_clock(), 4294967296.0));
}

uint32_t PlatformCalendarTime() {
    return static_cast<uint32_t>(std::fmod(poo_web_calendar_time(), 4294967296.0));
}

std::string PlatformDateTimeName() {
    return LocalDateTimeName();
}
