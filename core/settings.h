// The player's settings that outlive a run, and their text: lines of name=value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The actions of play the player may give keys of his own.
enum PlayAction : uint8_t {
    ActionUp,
    ActionDown,
    ActionLeft,
    ActionRight,
    ActionBelch,
    ActionPause
};
constexpr int kPlayActionCount = 6;

struct Settings {
    int32_t soundVolume = 100;   // 0..100 percent, in steps of 10
    int32_t musicVolume = 9000;  // 0..10000, in steps of 1000
    bool fullScreen = true;
    // Where the window stood as a window when the player last left the game; width 0: nowhere.
    int32_t windowX = 0;
    int32_t windowY = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    // The keys the player chose for each action, by scan code; none: the game's own.
    std::array<std::vector<uint8_t>, kPlayActionCount> keys{};
    // Replays kept besides those of the table's entries; the oldest go first.
    int32_t replaysKept = 50;
    // Seconds on the title without a key before a kept game plays as a demo; 0: never.
    int32_t attractSeconds = 30;
    bool operator==(const Settings&) const = default;
};

// The game's own keys of an action, and the keys in force for it now.
std::span<const uint8_t> DefaultKeys(PlayAction action);
std::span<const uint8_t> ActionKeys(PlayAction action);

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
