// The player's settings that outlive a run, and their text: lines of name=value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Settings {
    int32_t soundVolume = 100;   // 0..100 percent, in steps of 10
    int32_t musicVolume = 9000;  // 0..10000, in steps of 1000
    bool fullScreen = true;
    bool operator==(const Settings&) const = default;
};

// The settings the text gives, the rest as 'defaults' has them. A line that is not a known name
// with a value it may take is left out, and one message for it goes into 'rejected'.
Settings ParseSettings(const std::string& text, const Settings& defaults,
                       std::vector<std::string>& rejected);
std::string SettingsText(const Settings& settings);

// The settings of this run: read at start, changed as the player changes them.
extern Settings g_settings;
