#include "sim/key_script.h"

#include <algorithm>
#include <sstream>

#include "input/keyboard.h"
#include "sim/sim_options.h"

namespace {

constexpr uint64_t kLastFrame = UINT64_MAX / 2;

}  // namespace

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
    std::vector<KeyHold> holds;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string where = "line " + std::to_string(number) + ": ";
        if (line.size() > kLongestKeyLine) {
            error = where + "longer than " + std::to_string(kLongestKeyLine) + " characters";
            return false;
        }
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string frames;
        if (!(words >> frames)) {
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
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.frame < b.frame; });
    int holding[256] = {};
    spans.clear();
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
    auto covers = [&](size_t span) {
        return spans[span].from <= frame &&
               (span + 1 == spans.size() || frame < spans[span + 1].from);
    };
    if (spans.empty() || frame < spans.front().from) {
        return {};
    }
    if (!covers(lastSpan)) {
        if (lastSpan + 1 < spans.size() && covers(lastSpan + 1)) {
            ++lastSpan;
        } else {
            auto after =
                std::upper_bound(spans.begin(), spans.end(), frame,
                                 [](uint64_t f, const Span& span) { return f < span.from; });
            lastSpan = static_cast<size_t>(after - spans.begin()) - 1;
        }
    }
    return spans[lastSpan].codes;
}
