#include "replay/replay_file.h"

#include <algorithm>
#include <charconv>

#include "core/key_names.h"
#include "core/printable.h"

namespace {

constexpr std::string_view kMagic = "poo-replay";
constexpr size_t kLongestGroup = 8;     // frame times the writer folds into one repeated group
constexpr size_t kMostGroupTimes = 64;  // and that the reader takes in one
constexpr size_t kTimesPerLine = 90;    // characters of times the writer puts on one line
constexpr uint32_t kLongestFrame = 86400000;  // a day; a longer frame is no frame of a game
constexpr uint32_t kMostTyped = 4096;         // characters typed in one frame

const char* const kActionWords[kPlayActionCount] = {"up",    "down",  "left",
                                                    "right", "belch", "pause"};

// A word of the file in a message, on its one line and not too long.
std::string Quoted(std::string_view word) {
    constexpr size_t kLongestQuote = 40;
    std::string quoted = "\"";
    quoted += Printable(word.substr(0, kLongestQuote));
    return quoted += "\"";
}

bool PlainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// ---- writing ----

std::string KeyWord(uint8_t code) {
    if (const char* name = KeyName(code)) {
        return name;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("x") + kHex[code >> 4] + kHex[code & 15];
}

// Printable ASCII stays itself, but for the backslash; the rest is an escape.
std::string Escaped(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c == U'\\') {
            out += "\\\\";
        } else if (c == U'\b') {
            out += "\\b";
        } else if (c >= U' ' && c <= U'~') {
            out += static_cast<char>(c);
        } else {
            char hex[16];
            auto end = std::to_chars(hex, hex + sizeof hex, static_cast<uint32_t>(c), 16).ptr;
            out += "\\u{" + std::string(hex, end) + "}";
        }
    }
    return out;
}

std::u32string Widened(std::string_view text) {
    return std::u32string(text.begin(), text.end());
}

// How many times the group of 'length' times at 'at' repeats from there.
size_t Repeats(const std::vector<uint32_t>& times, size_t at, size_t length) {
    size_t count = 1;
    while (at + (count + 1) * length <= times.size() &&
           std::equal(times.begin() + static_cast<std::ptrdiff_t>(at),
                      times.begin() + static_cast<std::ptrdiff_t>(at + length),
                      times.begin() + static_cast<std::ptrdiff_t>(at + count * length))) {
        ++count;
    }
    return count;
}

// The frame times as words: "16", "16*40", "(16 17 17)*200", each covering as many frames as it
// can.
std::vector<std::string> TimeWords(const std::vector<uint32_t>& times) {
    std::vector<std::string> words;
    for (size_t at = 0; at < times.size();) {
        size_t bestLength = 1, bestCount = 1;
        for (size_t length = 1; length <= kLongestGroup && at + length <= times.size(); ++length) {
            size_t count = Repeats(times, at, length);
            if (count > 1 && length * count > bestLength * bestCount) {
                bestLength = length;
                bestCount = count;
            }
        }
        std::string word;
        for (size_t i = 0; i < bestLength; ++i) {
            word += i == 0 ? "" : " ";
            word += std::to_string(times[at + i]);
        }
        if (bestLength > 1) {
            word.insert(word.begin(), '(');
            word += ')';
        }
        if (bestCount > 1) {
            word += '*';
            word += std::to_string(bestCount);
        }
        words.push_back(word);
        at += bestLength * bestCount;
    }
    return words;
}

void AppendTimes(std::string& out, const std::vector<uint32_t>& times) {
    std::string line;
    for (const std::string& word : TimeWords(times)) {
        if (!line.empty() && line.size() + word.size() > kTimesPerLine) {
            out += "time" + line + "\n";
            line.clear();
        }
        line += " " + word;
    }
    if (!line.empty()) {
        out += "time" + line + "\n";
    }
}

// ---- reading ----

class LineReader {
   public:
    LineReader(std::string_view text) : rest_(text) {}
    bool Next(std::string_view& line) {
        if (rest_.empty()) {
            return false;
        }
        size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++number_;
        return true;
    }
    size_t Number() const { return number_; }

   private:
    std::string_view rest_;
    size_t number_ = 0;
};

bool Number(std::string_view word, uint64_t highest, uint64_t& value) {
    auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && fault == std::errc() && end == word.data() + word.size() &&
           value <= highest;
}

bool SignedNumber(std::string_view word, int32_t lowest, int32_t& value) {
    int64_t wide = 0;
    auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), wide);
    if (word.empty() || fault != std::errc() || end != word.data() + word.size() || wide < lowest ||
        wide > INT32_MAX) {
        return false;
    }
    value = static_cast<int32_t>(wide);
    return true;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool KeyCode(std::string_view word, uint8_t& code) {
    int named = KeyCodeByName(word);
    if (named >= 0) {
        code = static_cast<uint8_t>(named);
        return true;
    }
    uint8_t value = 0;
    auto [end, fault] = std::from_chars(word.data() + std::min<size_t>(1, word.size()),
                                        word.data() + word.size(), value, 16);
    if (word.size() != 3 || word[0] != 'x' || fault != std::errc() ||
        end != word.data() + word.size()) {
        return false;
    }
    code = value;
    return true;
}

bool Unescape(std::string_view text, std::u32string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < ' ' || c > '~') {
            return false;
        }
        if (c != '\\') {
            out += static_cast<char32_t>(c);
            continue;
        }
        std::string_view escape = text.substr(i + 1);
        if (escape.starts_with('\\') || escape.starts_with('b')) {
            out += escape[0] == 'b' ? U'\b' : U'\\';
            ++i;
            continue;
        }
        size_t close = escape.find('}');
        uint32_t value = 0;
        if (!escape.starts_with("u{") || close == std::string_view::npos ||
            std::from_chars(escape.data() + 2, escape.data() + close, value, 16).ptr !=
                escape.data() + close ||
            close == 2 || value > 0x10ffff) {
            return false;
        }
        out += static_cast<char32_t>(value);
        i += close + 1;
    }
    return true;
}

// The lines a replay holds exactly once.
constexpr std::string_view kOnceWords[] = {"game",   "date",  "name",     "score", "entry",
                                           "random", "start", "controls", "frames"};

// What one replay's reading has gathered so far.
class ReplayParser {
   public:
    explicit ReplayParser(Replay& replay) : replay_(replay) {}

    // False, with what is wrong in 'error', for a line this format does not hold.
    bool Take(std::string_view word, std::string_view rest, std::string& error);
    bool Finish(std::string& error);
    bool Ended() const { return ended_; }

   private:
    bool NoteOnce(std::string_view word, std::string& error);
    bool TakeValue(std::string_view word, std::string_view rest, std::string& error);
    bool TakeName(std::string_view rest, std::string& error);
    bool TakeTimes(std::string_view rest, std::string& error);
    bool TakeTimeWord(std::string_view word, std::string& error);
    bool TakeKeys(std::string_view rest, std::string& error);
    bool TakeTyped(std::string_view rest, std::string& error);
    bool TakeStart(std::string_view rest, std::string& error);
    bool TakeControls(std::string_view rest, std::string& error);
    bool AddTimes(const std::vector<uint32_t>& group, uint64_t count, std::string& error);

    Replay& replay_;
    uint64_t framesOfKeys_ = 0;
    uint64_t framesDeclared_ = 0;
    std::vector<uint32_t> openGroup_;
    bool inGroup_ = false;
    bool ended_ = false;
    std::array<bool, std::size(kOnceWords)> seen_{};
};

bool ReplayParser::AddTimes(const std::vector<uint32_t>& group, uint64_t count,
                            std::string& error) {
    if (group.empty() || count == 0 ||
        count * group.size() > kMostReplayFrames - replay_.frameDeltas.size()) {
        error = group.empty() ? "an empty group of frame times"
                : count == 0  ? "frame times repeated no times"
                              : "more frames than a game has";
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        replay_.frameDeltas.insert(replay_.frameDeltas.end(), group.begin(), group.end());
    }
    return true;
}

bool ReplayParser::TakeTimeWord(std::string_view word, std::string& error) {
    bool opens = word.starts_with('(');
    if (opens) {
        if (inGroup_) {
            error = "a group of frame times inside another";
            return false;
        }
        inGroup_ = true;
        openGroup_.clear();
        word.remove_prefix(1);
    }
    size_t star = word.find('*');
    std::string_view time = word.substr(0, star);
    bool closes = time.ends_with(')');
    if (closes) {
        time.remove_suffix(1);
    }
    uint64_t value = 0, count = 1;
    if (!Number(time, kLongestFrame, value) || (closes && !inGroup_) ||
        (star != std::string_view::npos &&
         (!Number(word.substr(star + 1), kMostReplayFrames, count) || (inGroup_ && !closes)))) {
        error = "a frame time that is not one: " + Quoted(word);
        return false;
    }
    if (!inGroup_) {
        return AddTimes({static_cast<uint32_t>(value)}, count, error);
    }
    openGroup_.push_back(static_cast<uint32_t>(value));
    if (openGroup_.size() > kMostGroupTimes) {
        error = "a group of more than " + std::to_string(kMostGroupTimes) + " frame times";
        return false;
    }
    if (!closes) {
        return true;
    }
    inGroup_ = false;
    return AddTimes(openGroup_, count, error);
}

bool ReplayParser::TakeTimes(std::string_view rest, std::string& error) {
    for (std::string_view word : Words(rest)) {
        if (!TakeTimeWord(word, error)) {
            return false;
        }
    }
    return true;
}

bool ReplayParser::TakeKeys(std::string_view rest, std::string& error) {
    std::vector<std::string_view> words = Words(rest);
    uint64_t frames = 0;
    if (words.empty() || !Number(words[0], kMostReplayFrames, frames) || frames == 0 ||
        framesOfKeys_ + frames > kMostReplayFrames) {
        error = "keys need a number of frames first";
        return false;
    }
    KeyRun run{static_cast<uint32_t>(frames), {}};
    for (size_t i = 1; i < words.size(); ++i) {
        uint8_t code = 0;
        if (!KeyCode(words[i], code)) {
            error = "no key is called " + Quoted(words[i]);
            return false;
        }
        run.codes.push_back(code);
    }
    framesOfKeys_ += frames;
    replay_.keys.push_back(std::move(run));
    return true;
}

bool ReplayParser::TakeTyped(std::string_view rest, std::string& error) {
    size_t space = rest.find(' ');
    uint64_t frame = 0;
    TypedInFrame typed;
    if (space == std::string_view::npos ||
        !Number(rest.substr(0, space), kMostReplayFrames, frame) ||
        !Unescape(rest.substr(space + 1), typed.text) || typed.text.size() > kMostTyped ||
        (!replay_.typed.empty() && frame < replay_.typed.back().frame)) {
        error = "typed text needs a frame, in order, and text with its escapes";
        return false;
    }
    typed.frame = static_cast<uint32_t>(frame);
    replay_.typed.push_back(std::move(typed));
    return true;
}

bool ReplayParser::TakeStart(std::string_view rest, std::string& error) {
    std::vector<std::string_view> words = Words(rest);
    uint64_t latch = 0;
    if (words.size() != 3 || !SignedNumber(words[0], INT32_MIN, replay_.start.stepAccumulator) ||
        !SignedNumber(words[1], INT32_MIN, replay_.start.secondElapsed) ||
        !Number(words[2], 255, latch)) {
        error = "start needs the step accumulator, the second timer and the key latch";
        return false;
    }
    replay_.start.keyLatch = static_cast<uint8_t>(latch);
    return true;
}

bool ReplayParser::TakeControls(std::string_view rest, std::string& error) {
    for (std::string_view word : Words(rest)) {
        size_t equals = word.find('=');
        auto action =
            std::find(std::begin(kActionWords), std::end(kActionWords), word.substr(0, equals));
        if (equals == std::string_view::npos || action == std::end(kActionWords)) {
            error = "controls are action=KEY,KEY, not " + Quoted(word);
            return false;
        }
        std::vector<uint8_t>& keys = replay_.controls[action - std::begin(kActionWords)];
        keys.clear();
        std::string_view names = word.substr(equals + 1);
        while (!names.empty()) {
            size_t comma = std::min(names.find(','), names.size());
            uint8_t code = 0;
            if (!KeyCode(names.substr(0, comma), code) || keys.size() >= 8) {
                error = "no key is called " + Quoted(names.substr(0, comma));
                return false;
            }
            keys.push_back(code);
            names.remove_prefix(std::min(comma + 1, names.size()));
        }
    }
    return true;
}

bool ReplayParser::NoteOnce(std::string_view word, std::string& error) {
    auto once = std::find(std::begin(kOnceWords), std::end(kOnceWords), word);
    if (once == std::end(kOnceWords)) {
        return true;
    }
    bool& seen = seen_[static_cast<size_t>(once - std::begin(kOnceWords))];
    if (seen) {
        error = "a second " + Quoted(word) + " line";
        return false;
    }
    seen = true;
    return true;
}

bool ReplayParser::TakeName(std::string_view rest, std::string& error) {
    std::u32string name;
    if (!Unescape(rest, name) || name.size() > 32) {
        error = "a name of more than 32 characters, or a broken escape in it";
        return false;
    }
    replay_.name = std::string(name.begin(), name.end());
    if (std::any_of(name.begin(), name.end(), [](char32_t c) { return c > U'~'; })) {
        error = "a name that is not plain text";
        return false;
    }
    return true;
}

// The lines of one plain value: the game's version, the date, the score, the entry, the
// generator's state and the number of frames.
bool ReplayParser::TakeValue(std::string_view word, std::string_view rest, std::string& error) {
    if (word == "game" || word == "date") {
        if (!PlainText(rest) || rest.size() > 64) {
            error = std::string(word) + " needs a short line of plain text";
            return false;
        }
        (word == "game" ? replay_.game : replay_.date) = std::string(rest);
        return true;
    }
    if (word == "score" || word == "entry") {
        int32_t& field = word == "score" ? replay_.score : replay_.entry;
        if (!SignedNumber(rest, 0, field) || (word == "entry" && field > 10)) {
            error = word == "score" ? "score needs a whole number" : "entry needs 0 to 10";
            return false;
        }
        return true;
    }
    if (word == "random") {
        uint64_t number = 0;
        if (!Number(rest, UINT32_MAX, number)) {
            error = "random needs the generator's 32-bit state";
            return false;
        }
        replay_.start.randomState = static_cast<uint32_t>(number);
        return true;
    }
    if (!Number(rest, kMostReplayFrames, framesDeclared_)) {
        error = "frames needs a number of at most " + std::to_string(kMostReplayFrames);
        return false;
    }
    return true;
}

bool ReplayParser::Take(std::string_view word, std::string_view rest, std::string& error) {
    if (!NoteOnce(word, error)) {
        return false;
    }
    for (std::string_view value : {"game", "date", "score", "entry", "random", "frames"}) {
        if (word == value) {
            return TakeValue(word, rest, error);
        }
    }
    using Taker = bool (ReplayParser::*)(std::string_view, std::string&);
    constexpr std::pair<std::string_view, Taker> kTakers[] = {
        {"name", &ReplayParser::TakeName},         {"start", &ReplayParser::TakeStart},
        {"controls", &ReplayParser::TakeControls}, {"time", &ReplayParser::TakeTimes},
        {"keys", &ReplayParser::TakeKeys},         {"type", &ReplayParser::TakeTyped},
    };
    for (const auto& [name, taker] : kTakers) {
        if (word == name) {
            return (this->*taker)(rest, error);
        }
    }
    if (word == "end" && rest.empty()) {
        ended_ = true;
        return true;
    }
    error = "no line of a replay starts " + Quoted(word);
    return false;
}

bool ReplayParser::Finish(std::string& error) {
    const std::string_view* missing = nullptr;
    for (size_t i = 0; i < seen_.size() && missing == nullptr; ++i) {
        if (!seen_[i]) {
            missing = &kOnceWords[i];
        }
    }
    if (missing != nullptr) {
        error = "no " + Quoted(*missing) + " line";
    } else if (!ended_) {
        error = "cut short: no \"end\" line";
    } else if (inGroup_) {
        error = "a group of frame times that is never closed";
    } else if (replay_.frameDeltas.size() != framesDeclared_ || framesOfKeys_ != framesDeclared_) {
        error = "the frames do not add up: " + std::to_string(framesDeclared_) + " declared, " +
                std::to_string(replay_.frameDeltas.size()) + " times, " +
                std::to_string(framesOfKeys_) + " of keys";
    } else if (!replay_.typed.empty() && replay_.typed.back().frame >= framesDeclared_) {
        error = "text typed after the last frame";
    } else {
        return true;
    }
    return false;
}

}  // namespace

std::string FormatReplay(const Replay& replay) {
    std::string out = std::string(kMagic) + " " + std::to_string(kReplayFormat) + "\n";
    out += "game " + replay.game + "\n";
    out += "date " + replay.date + "\n";
    out += "name " + Escaped(Widened(replay.name)) + "\n";
    out += "score " + std::to_string(replay.score) + "\n";
    out += "entry " + std::to_string(replay.entry) + "\n";
    out += "random " + std::to_string(replay.start.randomState) + "\n";
    out += "start " + std::to_string(replay.start.stepAccumulator) + " " +
           std::to_string(replay.start.secondElapsed) + " " +
           std::to_string(replay.start.keyLatch) + "\n";
    out += "controls";
    for (int action = 0; action < kPlayActionCount; ++action) {
        out += std::string(" ") + kActionWords[action] + "=";
        for (size_t i = 0; i < replay.controls[action].size(); ++i) {
            out += i == 0 ? "" : ",";
            out += KeyWord(replay.controls[action][i]);
        }
    }
    out += "\nframes " + std::to_string(replay.frameDeltas.size()) + "\n";
    AppendTimes(out, replay.frameDeltas);
    for (const KeyRun& run : replay.keys) {
        out += "keys " + std::to_string(run.frames);
        for (uint8_t code : run.codes) {
            out += ' ';
            out += KeyWord(code);
        }
        out += "\n";
    }
    for (const TypedInFrame& typed : replay.typed) {
        out += "type " + std::to_string(typed.frame) + " " + Escaped(typed.text) + "\n";
    }
    out += "end\n";
    return out;
}

bool ParseReplay(std::string_view text, Replay& replay, std::string& error) {
    replay = Replay{};
    if (text.size() > kMostReplayBytes) {
        error = "larger than " + std::to_string(kMostReplayBytes >> 20) + " MB, no replay";
        return false;
    }
    LineReader lines(text);
    std::string_view line;
    std::string magic = std::string(kMagic) + " ";
    if (!lines.Next(line) || !line.starts_with(magic)) {
        error = "not a replay (it does not start \"poo-replay\")";
        return false;
    }
    if (line != magic + std::to_string(kReplayFormat)) {
        error = "a replay of another format (" + Quoted(line) + "); this game reads poo-replay " +
                std::to_string(kReplayFormat);
        return false;
    }
    ReplayParser parser(replay);
    while (lines.Next(line)) {
        std::string where = "line " + std::to_string(lines.Number()) + ": ";
        if (line.size() > kMostReplayLine) {
            error = where + "longer than " + std::to_string(kMostReplayLine) + " characters";
            return false;
        }
        if (parser.Ended()) {
            if (!line.empty()) {
                error = where + "more after the \"end\" line";
                return false;
            }
            continue;
        }
        size_t space = line.find(' ');
        std::string_view word = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
        if (!parser.Take(word, rest, error)) {
            error = where + error;
            return false;
        }
    }
    return parser.Finish(error);
}

std::vector<std::vector<uint8_t>> KeysByFrame(const Replay& replay) {
    std::vector<std::vector<uint8_t>> frames;
    frames.reserve(replay.frameDeltas.size());
    for (const KeyRun& run : replay.keys) {
        frames.insert(frames.end(), run.frames, run.codes);
    }
    return frames;
}
