// poo.cfg: any text gives settings within their ranges, which are written and read back the
// same without a rejected line; and one value changed and written back changes that one line
// (or adds it at the end), every other byte as it was.
#include <cstdlib>

#include "core/settings.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The settings with one value other than before, chosen by the byte; the name of that value.
const char* ChangeOne(uint8_t choice, Settings& settings) {
    int32_t step = choice / 3 % 10 + 1;
    switch (choice % 3) {
        case 0:
            settings.soundVolume = (settings.soundVolume + 10 * step) % 110;
            return "sound_volume";
        case 1:
            settings.musicVolume = (settings.musicVolume + 1000 * step) % 11000;
            return "music_volume";
        default:
            settings.fullScreen = !settings.fullScreen;
            return "fullscreen";
    }
}

// Added at the end: after a line end for the last line when it had none.
bool Added(const std::string& text, const std::string& out, const std::string& line) {
    if (!out.starts_with(text)) {
        return false;
    }
    std::string added = out.substr(text.size());
    for (const char* end : {"\n", "\r\n", "\r"}) {
        if (added == line + end || added == end + line + end) {
            return true;
        }
    }
    return false;
}

// One whole line of that name replaced in place.
bool Replaced(const std::string& text, const std::string& out, const std::string& name,
              const std::string& line) {
    size_t same = 0;
    while (same < text.size() && same < out.size() && text[same] == out[same]) {
        ++same;
    }
    size_t start = same == 0 ? std::string::npos : text.find_last_of("\r\n", same - 1);
    start = start == std::string::npos ? 0 : start + 1;
    if (start == 0 && text.starts_with("\xef\xbb\xbf")) {
        start = 3;
    }
    size_t end = text.find_first_of("\r\n", start);
    end = end == std::string::npos ? text.size() : end;
    return text.compare(start, name.size() + 1, name + "=") == 0 &&
           out.compare(0, start, text, 0, start) == 0 &&
           out.compare(start, line.size(), line) == 0 &&
           out.substr(start + line.size()) == text.substr(end);
}

void CheckRewrite(const std::string& text, uint8_t choice) {
    std::vector<std::string> ignored;
    Settings before = ParseSettings(text, Settings{}, ignored);
    Settings after = before;
    std::string name = ChangeOne(choice, after);
    std::string out = RewriteSettings(text, before, after);
    ignored.clear();
    Check(ParseSettings(out, Settings{}, ignored) == after);
    std::string line;
    for (const SettingKey& key : SettingKeys()) {
        if (key.name == name) {
            line = name + "=" + key.format(after);
        }
    }
    if (text.empty()) {
        Check(out == SettingsText(after));
        return;
    }
    Check(Added(text, out, line) || Replaced(text, out, name, line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> rejected;
    Settings read = ParseSettings(text, Settings{}, rejected);
    Check(read.soundVolume >= 0 && read.soundVolume <= 100);
    Check(read.musicVolume >= 0 && read.musicVolume <= 10000);
    std::vector<std::string> none;
    Settings again = ParseSettings(SettingsText(read), Settings{}, none);
    Check(none.empty());
    Check(again == read);
    CheckRewrite(text, data[0]);
    return 0;
}
