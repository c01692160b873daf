#include "core/settings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/key_names.h"
#include "core/printable.h"

Settings g_settings;

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Digits only, no sign, no spaces: what this game writes.
bool ParseNumber(const std::string& text, int32_t lowest, int32_t highest, int32_t step,
                 int32_t& value) {
    // The whole text must be used up, so "50x" fails although from_chars reads 50 from it. A minus
    // passes only where the range goes below zero, as for window_x; this also refuses "-0" for a
    // volume.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && (text[0] != '-' || lowest < 0) && error == std::errc() && stop == end &&
           value >= lowest && value <= highest && value % step == 0;
}

// The value of a number setting, or what it takes.
template <int32_t Settings::*field, int32_t kLowest, int32_t kHighest, int32_t kStep>
bool ParseNumberSetting(const std::string& value, Settings& settings, std::string& complaint) {
    // Parsed into a local first, so a refused value leaves the setting as it was. For
    // sound_volume, 55 is in range but 55 % 10 is 5, so it is refused with "takes 0 to 100 in
    // steps of 10".
    int32_t number = 0;
    if (!ParseNumber(value, kLowest, kHighest, kStep, number)) {
        complaint = "takes " + std::to_string(kLowest) + " to " + std::to_string(kHighest) +
                    (kStep > 1 ? " in steps of " + std::to_string(kStep) : "");
        return false;
    }
    settings.*field = number;
    return true;
}

template <int32_t Settings::*field>
std::string FormatNumber(const Settings& settings) {
    return std::to_string(settings.*field);
}

// A setting most players never change is written only once it is changed.
template <int32_t Settings::*field>
std::string FormatChangedNumber(const Settings& settings) {
    return settings.*field == Settings{}.*field ? "" : std::to_string(settings.*field);
}

// A file gets the window's place only once the game has left a window somewhere.
template <int32_t Settings::*field>
std::string FormatWindowNumber(const Settings& settings) {
    // The width serves as the sign that there is a place at all, because a position of 0 is a
    // valid one. The empty text makes SettingsText leave the line out.
    return settings.windowWidth > 0 ? std::to_string(settings.*field) : "";
}

bool ParseFullScreen(const std::string& value, Settings& settings, std::string& complaint) {
    // Compared as text, so "01", which a number setting would take as 1, is refused here.
    if (value != "0" && value != "1") {
        complaint = "takes 0 (a window) or 1 (full screen)";
        return false;
    }
    settings.fullScreen = value == "1";
    return true;
}

std::string FormatFullScreen(const Settings& settings) {
    return settings.fullScreen ? "1" : "0";
}

// Pixels of a desktop, beyond any screen made.
constexpr int32_t kFarthest = 65536;

constexpr uint8_t kUpKeys[] = {DIK_UP};
constexpr uint8_t kDownKeys[] = {DIK_DOWN};
constexpr uint8_t kLeftKeys[] = {DIK_LEFT};
constexpr uint8_t kRightKeys[] = {DIK_RIGHT};
constexpr uint8_t kBelchKeys[] = {DIK_LCONTROL, DIK_RCONTROL};
constexpr uint8_t kPauseKeys[] = {DIK_P, DIK_PAUSE};
// Indexed by PlayAction, so the order here must match that enum. The spans point at the arrays
// above, which last for the whole run.
constexpr std::span<const uint8_t> kDefaultKeys[kPlayActionCount] = {
    kUpKeys, kDownKeys, kLeftKeys, kRightKeys, kBelchKeys, kPauseKeys};

// Key names as the key scripts write them, separated by spaces; one name at least.
template <PlayAction action>
bool ParseKeys(const std::string& value, Settings& settings, std::string& complaint) {
    // Gathered apart from the settings, so one unknown name refuses the whole line and the action
    // keeps its earlier keys.
    std::vector<uint8_t> codes;
    size_t start = 0;
    while ((start = value.find_first_not_of(" \t", start)) != std::string::npos) {
        // Without a further space the search gives npos, which min turns into the end of the text.
        // For "UP  W" the names are cut at 0 to 2 and 4 to 5.
        size_t end = std::min(value.find_first_of(" \t", start), value.size());
        int code = KeyCodeByName(std::string_view(value).substr(start, end - start));
        if (code < 0) {
            complaint = "takes key names such as UP, W or SPACE, separated by spaces";
            return false;
        }
        codes.push_back(static_cast<uint8_t>(code));
        start = end;
    }
    if (codes.empty()) {
        complaint = "takes one key name at least, such as UP, W or SPACE";
        return false;
    }
    settings.keys[action] = codes;
    return true;
}

// Empty for the game's own keys: a file gets no line of them unless the player wrote one.
template <PlayAction action>
std::string FormatKeys(const Settings& settings) {
    std::string names;
    for (uint8_t code : settings.keys[action]) {
        if (!names.empty()) {
            names += ' ';
        }
        // KeyName gives null for a key without a name, so the list may hold only codes that have
        // one, as those from ParseKeys do.
        names += KeyName(code);
    }
    return names;
}

constexpr std::array kKeys{
    SettingKey{"sound_volume", ParseNumberSetting<&Settings::soundVolume, 0, 100, 10>,
               FormatNumber<&Settings::soundVolume>},
    SettingKey{"music_volume", ParseNumberSetting<&Settings::musicVolume, 0, 10000, 1000>,
               FormatNumber<&Settings::musicVolume>},
    SettingKey{"fullscreen", ParseFullScreen, FormatFullScreen},
    SettingKey{"window_x", ParseNumberSetting<&Settings::windowX, -kFarthest, kFarthest, 1>,
               FormatWindowNumber<&Settings::windowX>},
    SettingKey{"window_y", ParseNumberSetting<&Settings::windowY, -kFarthest, kFarthest, 1>,
               FormatWindowNumber<&Settings::windowY>},
    SettingKey{"window_width", ParseNumberSetting<&Settings::windowWidth, 320, kFarthest, 1>,
               FormatWindowNumber<&Settings::windowWidth>},
    SettingKey{"window_height", ParseNumberSetting<&Settings::windowHeight, 240, kFarthest, 1>,
               FormatWindowNumber<&Settings::windowHeight>},
    SettingKey{"key_up", ParseKeys<ActionUp>, FormatKeys<ActionUp>},
    SettingKey{"key_down", ParseKeys<ActionDown>, FormatKeys<ActionDown>},
    SettingKey{"key_left", ParseKeys<ActionLeft>, FormatKeys<ActionLeft>},
    SettingKey{"key_right", ParseKeys<ActionRight>, FormatKeys<ActionRight>},
    SettingKey{"key_belch", ParseKeys<ActionBelch>, FormatKeys<ActionBelch>},
    SettingKey{"key_pause", ParseKeys<ActionPause>, FormatKeys<ActionPause>},
    SettingKey{"replays_kept", ParseNumberSetting<&Settings::replaysKept, 0, 100000, 1>,
               FormatChangedNumber<&Settings::replaysKept>},
    SettingKey{"attract_seconds", ParseNumberSetting<&Settings::attractSeconds, 0, 86400, 1>,
               FormatChangedNumber<&Settings::attractSeconds>},
};

// Returns the address of the row itself, which lets RewriteSettings tell settings apart by
// comparing pointers. Case and spaces count, so "Key_up" finds nothing.
const SettingKey* FindKey(std::string_view name) {
    for (const SettingKey& key : kKeys) {
        if (name == key.name) {
            return &key;
        }
    }
    return nullptr;
}

std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    // Blank text has to leave here, since substr throws when it is given npos as its start.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One line of the text: where its characters start, how many, and how long its line end is.
struct Line {
    size_t start;
    size_t length;
    size_t endLength;
};

// The lines of the text after any byte-order mark; LF, CRLF and CR each end one.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    // Skipping the mark keeps it out of the first name, which would otherwise match no setting.
    size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            // Only a last line without a line end gets an end length of 0. Text that does finish
            // with a line end yields no extra empty line after it.
            lines.push_back({start, text.size() - start, 0});
            break;
        }
        // compare stops at the end of the text, so a lone CR there counts as 1. "a=1\r\nb=2" gives
        // the lines {0, 3, 2} and {5, 3, 0}.
        size_t endLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({start, end - start, endLength});
        start = end + endLength;
    }
    return lines;
}

// The known setting the line names, when it has the form name=value.
const SettingKey* KeyOfLine(std::string_view line) {
    // The name is not trimmed, in step with ParseLine: a line refused for spaces before its "=" is
    // not taken as that setting's line when the file is rewritten.
    size_t equals = line.find('=');
    return equals == std::string_view::npos ? nullptr : FindKey(line.substr(0, equals));
}

// Takes one line into 'settings', or says what is wrong with it.
void ParseLine(std::string_view line, Settings& settings, std::string& complaint) {
    // The first "=" divides the line; later ones belong to the value.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        complaint = "not name=value";
        return;
    }
    std::string name(line.substr(0, equals));
    std::string value(line.substr(equals + 1));
    const SettingKey* key = FindKey(name);
    std::string why;
    if (key != nullptr && key->parse(value, settings, why)) {
        return;
    }
    // Spaces around the name or the value are the likeliest slip of a hand-edited file.
    std::string bareName(Trimmed(name));
    std::string bareValue(Trimmed(value));
    const SettingKey* bareKey = FindKey(bareName);
    // The trimmed form is tried on throwaway settings, because the line is refused even if it
    // would then be good. "sound_volume = 50" changes nothing and gets the hint sound_volume=50.
    Settings ignored;
    std::string ignoredWhy;
    if (bareKey != nullptr && (bareName != name || bareValue != value) &&
        bareKey->parse(bareValue, ignored, ignoredWhy)) {
        complaint = "no spaces around \"=\": " + bareName + "=" + bareValue;
    } else if (key != nullptr) {
        // The parser's reason continues the name, as in: fullscreen takes 0 (a window) or 1 (full
        // screen), not "yes".
        complaint = name + " " + why + ", not \"" + Printable(value) + "\"";
    } else {
        complaint = "unknown setting \"" + Printable(name) + "\"";
    }
}

}  // namespace

std::span<const uint8_t> DefaultKeys(PlayAction action) {
    return kDefaultKeys[action];
}

// An empty list stands for the default keys. The span looks into g_settings, so fetch it again
// after the action's keys change.
std::span<const uint8_t> ActionKeys(PlayAction action) {
    const std::vector<uint8_t>& chosen = g_settings.keys[action];
    return chosen.empty() ? DefaultKeys(action) : std::span<const uint8_t>(chosen);
}

std::span<const SettingKey> SettingKeys() {
    return kKeys;
}

Settings ParseSettings(const std::string& text, const Settings& defaults,
                       std::vector<std::string>& rejected) {
    // Settings without a good line keep the value from the defaults. When a name comes twice, the
    // later good line wins.
    Settings settings = defaults;
    int number = 0;
    for (const Line& line : SplitLines(text)) {
        // Counted before blank lines and comments are skipped, so the number in a complaint
        // matches the one a text editor shows.
        ++number;
        std::string_view content = std::string_view(text).substr(line.start, line.length);
        if (Trimmed(content).empty() || Trimmed(content).starts_with('#')) {
            continue;
        }
        std::string complaint;
        ParseLine(content, settings, complaint);
        if (!complaint.empty()) {
            rejected.push_back("line " + std::to_string(number) + ": " + complaint);
        }
    }
    // A window's place counts only whole: a width without a height (or none) is no place, and
    // is written as none.
    if (settings.windowWidth == 0 || settings.windowHeight == 0) {
        settings.windowX = settings.windowY = settings.windowWidth = settings.windowHeight = 0;
    }
    return settings;
}

std::string SettingsText(const Settings& settings) {
    std::string text;
    for (const SettingKey& key : kKeys) {
        std::string value = key.format(settings);
        // An empty value means there is nothing to store, as for default keys or a window place
        // not yet known.
        if (!value.empty()) {
            text += std::string(key.name) + "=" + value + "\n";
        }
    }
    return text;
}

std::string RewriteSettings(const std::string& text, const Settings& before,
                            const Settings& settings) {
    // An empty file has nothing to preserve, so it gets every setting that has a value, changed or
    // not.
    if (text.empty()) {
        return SettingsText(settings);
    }
    std::vector<std::string> ignored;
    // What the file says now, which may differ from 'before' if it was edited since. Its
    // complaints are dropped because only the values matter here.
    Settings stored = ParseSettings(text, Settings{}, ignored);
    std::vector<Line> lines = SplitLines(text);
    std::vector<std::string> replaced(lines.size());
    std::string added;
    // Added lines take the line end of the first line that has one, so a CRLF file stays CRLF.
    std::string lineEnd = "\n";
    for (const Line& line : lines) {
        if (line.endLength > 0) {
            lineEnd = text.substr(line.start + line.length, line.endLength);
            break;
        }
    }
    for (const SettingKey& key : kKeys) {
        std::string value = key.format(settings);
        // A setting that did not change since 'before' leaves its line alone, even one edited by
        // hand meanwhile or refused. One that the file already gives needs no new line either.
        if (value == key.format(before) || value == key.format(stored)) {
            continue;
        }
        std::string line = std::string(key.name) + "=" + value;
        // The size stands for "not found". The last line of a name is the one to replace, because
        // ParseSettings lets later lines win; changing an earlier one could have no effect.
        size_t last = lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (KeyOfLine(std::string_view(text).substr(lines[i].start, lines[i].length)) == &key) {
                last = i;
            }
        }
        if (last < lines.size()) {
            replaced[last] = line;
        } else {
            added += line + lineEnd;
        }
    }
    // Keeps a byte-order mark, which lies before the first line. With no lines at all, the whole
    // text is that mark.
    std::string rewritten = text.substr(0, lines.empty() ? text.size() : lines[0].start);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // An empty entry can mean "unchanged" because a replacement holds at least the name and
        // "=". The old line end is copied separately and so stays.
        rewritten += replaced[i].empty() ? text.substr(line.start, line.length) : replaced[i];
        rewritten += text.substr(line.start + line.length, line.endLength);
    }
    // Without this the first added line would run into the last one: "# mine" plus
    // music_volume=8000 would become "# minemusic_volume=8000", a comment that is skipped on
    // reading.
    if (!added.empty() && !lines.empty() && lines.back().endLength == 0) {
        rewritten += lineEnd;
    }
    return rewritten + added;
}
