// The local date and time as the names of the player's files carry them (screenshots, kept
// games), for the backends whose C library keeps the machine's clock and time zone.
#pragma once

#include <ctime>
#include <string>

inline std::string LocalDateTimeName() {
    std::time_t now = std::time(nullptr);
    char name[32] = "";
    if (const std::tm* local = std::localtime(&now)) {
        std::strftime(name, sizeof(name), "%Y-%m-%d_%H-%M-%S", local);
    }
    return name;
}
