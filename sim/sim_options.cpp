#include "sim/sim_options.h"

#include <algorithm>
#include <cstring>
#include <iterator>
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

namespace {

// "F:REST": a frame number, a colon and what follows it.
bool SplitAtFrame(const std::string& value, uint64_t& frame, std::string& rest) {
    size_t colon = value.find(':');
    if (colon == std::string::npos ||
        !ParseWholeNumber(value.substr(0, colon), UINT64_MAX / 2, frame)) {
        return false;
    }
    rest = value.substr(colon + 1);
    return true;
}

bool TakeFrames(const std::string& value, SimOptions& options, std::string& error) {
    if (!ParseWholeNumber(value, UINT64_MAX / 2, options.frames)) {
        error = "--frames needs a whole number, not \"" + value + "\"";
        return false;
    }
    options.framesGiven = true;
    return true;
}

bool TakeSeed(const std::string& value, SimOptions& options, std::string& error) {
    uint64_t seed = 0;
    if (!ParseWholeNumber(value, UINT32_MAX, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
        return false;
    }
    options.seed = static_cast<uint32_t>(seed);
    return true;
}

bool TakeFrameMs(const std::string& value, SimOptions& options, std::string& error) {
    if (value.find(',') != std::string::npos) {
        if (!ParseFramePattern(value, options.framePattern)) {
            error = "--frame-ms needs whole milliseconds between the commas, not \"" + value + "\"";
            return false;
        }
    } else if (!ParseFrameMs(value, options.frameMsNumerator, options.frameMsDenominator)) {
        error = "--frame-ms needs a positive number of milliseconds, not \"" + value + "\"";
        return false;
    }
    return true;
}

bool TakeFocusLost(const std::string& value, SimOptions& options, std::string& error) {
    FocusLoss loss{0, 0};
    std::string milliseconds;
    if (!SplitAtFrame(value, loss.frame, milliseconds) ||
        !ParseWholeNumber(milliseconds, UINT32_MAX / 2, loss.milliseconds)) {
        error = "--focus-lost needs FRAME:MILLISECONDS, not \"" + value + "\"";
        return false;
    }
    options.focusLosses.push_back(loss);
    return true;
}

bool TakeType(const std::string& value, SimOptions& options, std::string& error) {
    TypedText typed{0, ""};
    if (!SplitAtFrame(value, typed.frame, typed.text)) {
        error = "--type needs FRAME:TEXT, not \"" + value + "\"";
        return false;
    }
    options.typed.push_back(typed);
    return true;
}

bool TakeShot(const std::string& value, SimOptions& options, std::string& error) {
    Shot shot{0, ""};
    if (!SplitAtFrame(value, shot.frame, shot.path) || shot.path.empty()) {
        error = "--shot needs FRAME:FILE.png, not \"" + value + "\"";
        return false;
    }
    options.shots.push_back(shot);
    return true;
}

// An option that names a file or a folder takes any text.
template <std::string SimOptions::*field>
bool TakeText(const std::string& value, SimOptions& options, std::string&) {
    options.*field = value;
    return true;
}

template <bool SimOptions::*field>
bool TakeSwitch(const std::string&, SimOptions& options, std::string&) {
    options.*field = true;
    return true;
}

// Every option: whether a value follows it, and what it does with it.
struct OptionRule {
    const char* name;
    bool takesValue;
    bool (*take)(const std::string& value, SimOptions& options, std::string& error);
};

constexpr OptionRule kOptions[] = {
    {"--frames", true, TakeFrames},
    {"--seed", true, TakeSeed},
    {"--frame-ms", true, TakeFrameMs},
    {"--dir", true, TakeText<&SimOptions::dir>},
    {"--keys", true, TakeText<&SimOptions::keysFile>},
    {"--trace", true, TakeText<&SimOptions::traceFile>},
    {"--shot", true, TakeShot},
    {"--focus-lost", true, TakeFocusLost},
    {"--type", true, TakeType},
    {"--replay", true, TakeText<&SimOptions::replayFile>},
    {"--interactive", false, TakeSwitch<&SimOptions::interactive>},
    {"--help", false, TakeSwitch<&SimOptions::help>},
    {"--version", false, TakeSwitch<&SimOptions::version>},
};

// The options that cannot go together, and --frames where nothing else ends the run.
bool CheckTogether(SimOptions& options, std::string& error) {
    if (options.help || options.version) {
        return true;
    }
    if (!options.replayFile.empty()) {
        if (options.framesGiven || options.interactive || !options.keysFile.empty()) {
            error = "--replay plays the replay's own frames and keys";
            return false;
        }
        return true;
    }
    if (!options.framesGiven && options.interactive) {
        options.frames = UINT64_MAX;  // an interactive run goes on until its input ends
    } else if (!options.framesGiven) {
        error = std::string("--frames is required; ") + kUsage;
        return false;
    }
    if (options.interactive && !options.keysFile.empty()) {
        error = "--keys and --interactive cannot be used together";
        return false;
    }
    return true;
}

}  // namespace

bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const OptionRule* rule = std::find_if(
            std::begin(kOptions), std::end(kOptions),
            [&option](const OptionRule& candidate) { return option == candidate.name; });
        if (rule == std::end(kOptions)) {
            error = "unknown argument \"" + option + "\"; " + kUsage;
            return false;
        }
        if (rule->takesValue && i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        if (!rule->take(rule->takesValue ? argv[++i] : "", options, error)) {
            return false;
        }
    }
    return CheckTogether(options, error);
}
