// The player's settings that outlive a run, and their text: lines of name=value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Settings {
    int32_t soundVolume = 100;   // 0..100 percent, in steps of 10
    int32_t musicVolume = 9000;  // 0..10000, in steps of 1000
    bool fullScreen = true;
    bool operator==(const Settings&) const = default;
};

// One name the settings text knows, with how its value is read and written. A new setting is a
// field of Settings and one row of SettingKeys().
struct SettingKey {
    const char* name;
    // Takes the value into 'settings'; false, with 'complaint' saying what the name takes, when
    // the value is none it may have.
    bool (*parse)(const std::string& value, Settings& settings, std::string& complaint);
    std::string (*format)(const Settings& settings);
};
std::span<const SettingKey> SettingKeys();

// The settings the text gives, the rest as 'defaults' has them. A line that is not a known name
// with a value it may take is left out, and one message for it goes into 'rejected'. Lines end in
// LF, CRLF or CR; a UTF-8 byte-order mark before the first is no part of it; blank lines and
// lines that start with '#' are the player's own notes; a later line of the same name wins.
Settings ParseSettings(const std::string& text, const Settings& defaults,
                       std::vector<std::string>& rejected);
// A whole new file of every setting.
std::string SettingsText(const Settings& settings);
// The text again, with the values that the player changed from 'before' to 'settings' put in
// where the text does not already give them: each on the last line of its name (its line end
// kept), or on a new line at the end. Every other byte stays as it was. An empty text becomes a
// whole new file.
std::string RewriteSettings(const std::string& text, const Settings& before,
                            const Settings& settings);

// The settings of this run: read at start, changed as the player changes them.
extern Settings g_settings;
