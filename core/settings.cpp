#include "core/settings.h"

#include <charconv>

Settings g_settings;

namespace {

struct Field {
    const char* name;
    int32_t lowest;
    int32_t highest;
    int32_t step;
};

constexpr Field kSoundVolume{"sound_volume", 0, 100, 10};
constexpr Field kMusicVolume{"music_volume", 0, 10000, 1000};
constexpr Field kFullScreen{"fullscreen", 0, 1, 1};

// Digits only, no sign, no spaces: what this game writes.
bool ParseValue(const std::string& text, const Field& field, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && text[0] != '-' && error == std::errc() && stop == end &&
           value >= field.lowest && value <= field.highest && value % field.step == 0;
}

std::string Printable(const std::string& text) {
    std::string shown;
    for (char c : text) {
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return shown;
}

void ParseLine(const std::string& line, Settings& settings, std::string& complaint) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
        complaint = "not name=value";
        return;
    }
    std::string name = line.substr(0, equals);
    std::string text = line.substr(equals + 1);
    for (const Field* field : {&kSoundVolume, &kMusicVolume, &kFullScreen}) {
        if (name != field->name) {
            continue;
        }
        int32_t value = 0;
        if (!ParseValue(text, *field, value)) {
            complaint = name + " takes " + std::to_string(field->lowest) + " to " +
                        std::to_string(field->highest) +
                        (field->step > 1 ? " in steps of " + std::to_string(field->step) : "");
        } else if (field == &kSoundVolume) {
            settings.soundVolume = value;
        } else if (field == &kMusicVolume) {
            settings.musicVolume = value;
        } else {
            settings.fullScreen = value != 0;
        }
        return;
    }
    complaint = "unknown setting \"" + Printable(name) + "\"";
}

}  // namespace

Settings ParseSettings(const std::string& text, const Settings& defaults,
                       std::vector<std::string>& rejected) {
    Settings settings = defaults;
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        std::string complaint;
        ParseLine(line, settings, complaint);
        if (!complaint.empty()) {
            rejected.push_back("line " + std::to_string(number) + ": " + complaint);
        }
    }
    return settings;
}

std::string SettingsText(const Settings& settings) {
    return std::string(kSoundVolume.name) + "=" + std::to_string(settings.soundVolume) + "\n" +
           kMusicVolume.name + "=" + std::to_string(settings.musicVolume) + "\n" +
           kFullScreen.name + "=" + (settings.fullScreen ? "1" : "0") + "\n";
}
