/*
 * Copies text one UTF-8 sequence at a time and writes as hex the bytes that are invalid or form a
 * control character.
 */
#include "core/printable.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence that starts at 'at', 0 when none does. Overlong forms,
// surrogates and code points beyond U+10FFFF are not valid.
size_t SequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(at);
    // Bytes 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5
    // and above would pass U+10FFFF, so none of them can lead.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xc2 && lead <= 0xdf ? 2
                    : lead >= 0xe0 && lead <= 0xef ? 3
                    : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                   : 0;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text
    // counts as invalid.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    uint8_t second = length > 1 ? byte(at + 1) : 0;
    // The lead alone does not settle these four: E0 and F0 with a low second byte are overlong, ED
    // above 9F is a surrogate, and F4 above 8F passes U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string shown;
    size_t at = 0;
    while (at < text.size()) {
        size_t length = SequenceLength(text, at);
        uint8_t lead = static_cast<uint8_t>(text[at]);
        // C1 controls are U+0080..U+009F, two bytes from C2 80 to C2 9F.
        bool control =
            length == 1 ? lead < 0x20 || lead == 0x7f
                        : length == 2 && lead == 0xc2 && static_cast<uint8_t>(text[at + 1]) < 0xa0;
        // An invalid byte is escaped alone and the scan resumes at the next one, while a control
        // is escaped whole: C2 85 becomes \xc2\x85.
        if (length == 0 || control) {
            size_t bytes = length == 0 ? 1 : length;
            for (size_t i = 0; i < bytes; ++i) {
                uint8_t b = static_cast<uint8_t>(text[at + i]);
                shown += "\\x";
                shown += kDigits[b >> 4];
                shown += kDigits[b & 0xf];
            }
            at += bytes;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}
