#include "tools/sim/key_script.h"

#include <algorithm>
#include <sstream>

#include "input/keyboard.h"
#include "tools/sim/sim_options.h"

namespace {

// Half the range leaves room for the hold.to + 1 in BuildSpans, which would wrap to 0 for the
// largest value.
constexpr uint64_t kLastFrame = UINT64_MAX / 2;

struct NamedKey {
    const char* name;
    uint8_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"ESCAPE", DIK_ESCAPE},
    {"RETURN", DIK_RETURN},
    {"SPACE", DIK_SPACE},
    {"BACK", DIK_BACK},
    {"TAB", DIK_TAB},
    {"MINUS", DIK_MINUS},
    {"EQUALS", DIK_EQUALS},
    {"LCONTROL", DIK_LCONTROL},
    {"RCONTROL", DIK_RCONTROL},
    {"LSHIFT", DIK_LSHIFT},
    {"RSHIFT", DIK_RSHIFT},
    {"UP", DIK_UP},
    {"DOWN", DIK_DOWN},
    {"LEFT", DIK_LEFT},
    {"RIGHT", DIK_RIGHT},
    {"SEMICOLON", DIK_SEMICOLON},
    {"APOSTROPHE", DIK_APOSTROPHE},
    {"GRAVE", DIK_GRAVE},
    {"COMMA", DIK_COMMA},
    {"PERIOD", DIK_PERIOD},
    {"SLASH", DIK_SLASH},
    {"BACKSLASH", DIK_BACKSLASH},
    {"LBRACKET", DIK_LBRACKET},
    {"RBRACKET", DIK_RBRACKET},
    {"PAUSE", DIK_PAUSE},
    {"SUBTRACT", DIK_SUBTRACT},
    {"ADD", DIK_ADD},
    {"A", DIK_A},
    {"B", DIK_B},
    {"C", DIK_C},
    {"D", DIK_D},
    {"E", DIK_E},
    {"F", DIK_F},
    {"G", DIK_G},
    {"H", DIK_H},
    {"I", DIK_I},
    {"J", DIK_J},
    {"K", DIK_K},
    {"L", DIK_L},
    {"M", DIK_M},
    {"N", DIK_N},
    {"O", DIK_O},
    {"P", DIK_P},
    {"Q", DIK_Q},
    {"R", DIK_R},
    {"S", DIK_S},
    {"T", DIK_T},
    {"U", DIK_U},
    {"V", DIK_V},
    {"W", DIK_W},
    {"X", DIK_X},
    {"Y", DIK_Y},
    {"Z", DIK_Z},
    {"0", DIK_0},
    {"1", DIK_1},
    {"2", DIK_2},
    {"3", DIK_3},
    {"4", DIK_4},
    {"5", DIK_5},
    {"6", DIK_6},
    {"7", DIK_7},
    {"8", DIK_8},
    {"9", DIK_9},
};

}  // namespace

int KeyCodeByName(const std::string& name) {
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.name) {
            return key.code;
        }
    }
    return -1;
}

// Codes are added to what the vector already holds, and those found before an unknown name stay in
// it. A line without names succeeds and adds nothing.
bool ParseKeyNames(const std::string& line, std::vector<uint8_t>& codes, std::string& error) {
    std::istringstream words(line);
    std::string name;
    while (words >> name) {
        int code = KeyCodeByName(name);
        if (code < 0) {
            error = "unknown key name \"" + name + "\"";
            return false;
        }
        codes.push_back(static_cast<uint8_t>(code));
    }
    return true;
}

bool KeyScript::Parse(const std::string& text, std::string& error) {
    // Holds are gathered here first, so a bad line leaves the spans of an earlier Parse as they
    // were.
    std::vector<KeyHold> holds;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string where = "line " + std::to_string(number) + ": ";
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string frames;
        if (!(words >> frames)) {
            // Blank and comment lines still count, so the number in an error matches the text.
            continue;
        }
        KeyHold hold{};
        size_t dash = frames.find('-');
        bool ranged = dash != std::string::npos;
        if (!ParseWholeNumber(frames.substr(0, dash), kLastFrame, hold.from) ||
            (ranged && !ParseWholeNumber(frames.substr(dash + 1), kLastFrame, hold.to))) {
            error = where + "bad frame range \"" + frames + "\"";
            return false;
        }
        if (!ranged) {
            hold.to = hold.from;
        }
        if (hold.to < hold.from) {
            error = where + "frame range \"" + frames + "\" ends before it begins";
            return false;
        }
        std::string rest;
        std::getline(words, rest);
        std::string keyError;
        if (!ParseKeyNames(rest, hold.codes, keyError)) {
            error = where + keyError;
            return false;
        }
        holds.push_back(hold);
    }
    BuildSpans(holds);
    return true;
}

// Each hold becomes +1 at its first frame and -1 just after its last. The same key held for 2-5
// and 4-8 changes at 2, 4, 6 and 9 with counts 1, 2, 1 and 0, so it stays down until frame 9, not
// 6.
void KeyScript::BuildSpans(const std::vector<KeyHold>& holds) {
    struct Change {
        uint64_t frame;
        int delta;
        uint8_t code;
    };
    std::vector<Change> changes;
    for (const KeyHold& hold : holds) {
        for (uint8_t code : hold.codes) {
            changes.push_back({hold.from, 1, code});
            changes.push_back({hold.to + 1, -1, code});
        }
    }
    // Order within one frame does not matter, because all its changes are added up before the
    // counts are read.
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.frame < b.frame; });
    int holding[256] = {};
    spans.clear();
    // The remembered index belongs to the old spans and could lie past the end of the new ones.
    lastSpan = 0;
    for (size_t at = 0; at < changes.size();) {
        Span span{changes[at].frame, {}};
        for (; at < changes.size() && changes[at].frame == span.from; ++at) {
            holding[changes[at].code] += changes[at].delta;
        }
        for (int code = 0; code < 256; ++code) {
            if (holding[code] > 0) {
                span.codes.push_back(static_cast<uint8_t>(code));
            }
        }
        spans.push_back(std::move(span));
    }
}

std::vector<uint8_t> KeyScript::KeysAt(uint64_t frame) const {
    // A span lasts until the next one begins; the last has no end, and holds no keys since every
    // hold has been released by then.
    auto covers = [&](size_t span) {
        return spans[span].from <= frame &&
               (span + 1 == spans.size() || frame < spans[span + 1].from);
    };
    // Returning here also makes sure that some span begins at or before the frame, which the
    // search below needs for its - 1.
    if (spans.empty() || frame < spans.front().from) {
        return {};
    }
    if (!covers(lastSpan)) {
        if (lastSpan + 1 < spans.size() && covers(lastSpan + 1)) {
            ++lastSpan;
        } else {
            // This finds the first span that begins after the frame, so the one before it covers
            // it: with spans from 2, 4, 6 and 9, frame 5 finds index 2 and uses index 1.
            auto after =
                std::upper_bound(spans.begin(), spans.end(), frame,
                                 [](uint64_t f, const Span& span) { return f < span.from; });
            lastSpan = static_cast<size_t>(after - spans.begin()) - 1;
        }
    }
    return spans[lastSpan].codes;
}
