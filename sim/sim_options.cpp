#include "sim/sim_options.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: poo-sim --frames N [--seed S] [--keys FILE | --interactive] [--trace FILE] "
    "[--shot F:FILE.png]... [--dir DIR] [--frame-ms MS | MS,MS...] [--focus-lost F:MS]... "
    "[--type F:TEXT]...; or poo-sim --replay FILE [--dir DIR] [--shot F:FILE.png]...";

// "16,17,33": whole milliseconds, one frame each, in turn.
bool ParseFramePattern(const std::string& text, std::vector<uint32_t>& pattern) {
    constexpr size_t kLongestPattern = 1000;
    size_t start = 0;
    while (start <= text.size() && pattern.size() < kLongestPattern) {
        size_t comma = std::min(text.find(',', start), text.size());
        uint64_t value = 0;
        if (!ParseWholeNumber(text.substr(start, comma - start), 1000000, value)) {
            return false;
        }
        pattern.push_back(static_cast<uint32_t>(value));
        start = comma + 1;
    }
    return start > text.size();
}

constexpr const char* kHelp =
    "Plays the game on a virtual clock, with no window and no sound card.\n"
    "  --frames N          at most N frames (frame 0 is the loading screen)\n"
    "  --seed S            the random seed (default 1)\n"
    "  --frame-ms MS       virtual milliseconds per frame (default 1000/60), or a pattern "
    "MS,MS...\n"
    "  --dir DIR           the folder of HIGHSCORE.DAT and poo.cfg\n"
    "  --keys FILE         the keys held, lines FROM[-TO] KEY [KEY ...]\n"
    "  --interactive       a line of keys on standard input before each frame, its trace after\n"
    "  --trace FILE        one JSON line per frame\n"
    "  --shot F:FILE.png   the picture shown at the end of frame F\n"
    "  --focus-lost F:MS   the window loses the focus for MS milliseconds before frame F\n"
    "  --type F:TEXT       the player types TEXT in frame F\n"
    "  --replay FILE       plays a kept game, and ends 0 only at the score it tells\n"
    "  --version           print the version and exit\n"
    "  --help              print this help and exit\n";

// "16", "16.5" or "16.667": a positive decimal number, kept as an exact fraction.
bool ParseFrameMs(const std::string& text, uint64_t& numerator, uint64_t& denominator) {
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (fraction.size() > 6 || (whole.empty() && fraction.empty())) {
        return false;
    }
    uint64_t wholeValue = 0, fractionValue = 0;
    if ((!whole.empty() && !ParseWholeNumber(whole, 1000000, wholeValue)) ||
        (!fraction.empty() && !ParseWholeNumber(fraction, 999999, fractionValue))) {
        return false;
    }
    denominator = 1;
    for (size_t i = 0; i < fraction.size(); ++i) {
        denominator *= 10;
    }
    numerator = wholeValue * denominator + fractionValue;
    return numerator > 0;
}

}  // namespace

const char* SimHelp() {
    static const std::string help = std::string(kUsage) + "\n" + kHelp;
    return help.c_str();
}

bool ParseWholeNumber(const std::string& text, uint64_t limit, uint64_t& value) {
    if (text.empty() || text.size() > 19) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value <= limit;
}

bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
    bool haveFrames = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool takesValue = option == "--frames" || option == "--seed" || option == "--frame-ms" ||
                          option == "--dir" || option == "--keys" || option == "--trace" ||
                          option == "--shot" || option == "--focus-lost" || option == "--type" ||
                          option == "--replay";
        if (option == "--interactive") {
            options.interactive = true;
            continue;
        }
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (!takesValue) {
            error = "unknown argument \"" + option + "\"; " + kUsage;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        std::string value = argv[++i];
        uint64_t number = 0;
        if (option == "--frames") {
            if (!ParseWholeNumber(value, UINT64_MAX / 2, number)) {
                error = "--frames needs a whole number, not \"" + value + "\"";
                return false;
            }
            options.frames = number;
            haveFrames = true;
        } else if (option == "--seed") {
            if (!ParseWholeNumber(value, UINT32_MAX, number)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
                return false;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (option == "--frame-ms" && value.find(',') != std::string::npos) {
            if (!ParseFramePattern(value, options.framePattern)) {
                error =
                    "--frame-ms needs whole milliseconds between the commas, not \"" + value + "\"";
                return false;
            }
        } else if (option == "--replay") {
            options.replayFile = value;
        } else if (option == "--frame-ms") {
            if (!ParseFrameMs(value, options.frameMsNumerator, options.frameMsDenominator)) {
                error = "--frame-ms needs a positive number of milliseconds, not \"" + value + "\"";
                return false;
            }
        } else if (option == "--dir") {
            options.dir = value;
        } else if (option == "--keys") {
            options.keysFile = value;
        } else if (option == "--trace") {
            options.traceFile = value;
        } else if (option == "--focus-lost") {
            size_t colon = value.find(':');
            uint64_t milliseconds = 0;
            if (colon == std::string::npos ||
                !ParseWholeNumber(value.substr(0, colon), UINT64_MAX / 2, number) ||
                !ParseWholeNumber(value.substr(colon + 1), UINT32_MAX / 2, milliseconds)) {
                error = "--focus-lost needs FRAME:MILLISECONDS, not \"" + value + "\"";
                return false;
            }
            options.focusLosses.push_back(FocusLoss{number, milliseconds});
        } else if (option == "--type") {
            size_t colon = value.find(':');
            if (colon == std::string::npos ||
                !ParseWholeNumber(value.substr(0, colon), UINT64_MAX / 2, number)) {
                error = "--type needs FRAME:TEXT, not \"" + value + "\"";
                return false;
            }
            options.typed.push_back(TypedText{number, value.substr(colon + 1)});
        } else {
            size_t colon = value.find(':');
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !ParseWholeNumber(value.substr(0, colon), UINT64_MAX / 2, number)) {
                error = "--shot needs FRAME:FILE.png, not \"" + value + "\"";
                return false;
            }
            options.shots.push_back(Shot{number, value.substr(colon + 1)});
        }
    }
    if (options.help || options.version) {
        return true;
    }
    if (!options.replayFile.empty()) {
        if (haveFrames || options.interactive || !options.keysFile.empty()) {
            error = "--replay plays the replay's own frames and keys";
            return false;
        }
        return true;
    }
    if (!haveFrames && options.interactive) {
        options.frames = UINT64_MAX;  // an interactive run goes on until its input ends
    } else if (!haveFrames) {
        error = std::string("--frames is required; ") + kUsage;
        return false;
    }
    if (options.interactive && !options.keysFile.empty()) {
        error = "--keys and --interactive cannot be used together";
        return false;
    }
    return true;
}
