// The keys a scripted run holds down, frame by frame.
#pragma once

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

// Lines "FROM[-TO] KEY [KEY ...]"; '#' starts a comment, blank lines are skipped.
class KeyScript {
   public:
    // False with a message naming the line when a line cannot be read.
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
