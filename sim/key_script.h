// The keys a scripted run holds down, frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/key_names.h"

struct KeyHold {
    uint64_t from;
    uint64_t to;
    std::vector<uint8_t> codes;
};

// Far more than any game's script, even one of hours: a file or a line beyond them is no script.
constexpr size_t kLongestKeyScript = 16 << 20;
constexpr size_t kLongestKeyLine = 4096;
// The limits in the words of the messages that name them.
constexpr char kLongestKeyScriptText[] = "16 MiB";

// Lines "FROM[-TO] KEY [KEY ...]"; '#' starts a comment, blank lines are skipped.
class KeyScript {
   public:
    // False with a message naming the line when a line cannot be read or is longer than
    // kLongestKeyLine.
    bool Parse(const std::string& text, std::string& error);
    // The keys held in the frame, each once, lowest scan code first. Frames asked in order take
    // the same short time however long the script is.
    std::vector<uint8_t> KeysAt(uint64_t frame) const;

   private:
    // From 'from' up to the next span's first frame, the same keys are held.
    struct Span {
        uint64_t from;
        std::vector<uint8_t> codes;
    };
    void BuildSpans(const std::vector<KeyHold>& holds);

    std::vector<Span> spans;
    mutable size_t lastSpan = 0;  // where the previous frame was found
};

// The names on one line of interactive input; false with a message for an unknown one.
bool ParseKeyNames(const std::string& line, std::vector<uint8_t>& codes, std::string& error);
