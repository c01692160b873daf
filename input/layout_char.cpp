/*
 * Turns a printed code point into the ASCII character typed, with Shift worked out by arithmetic
 * for letters and by table for signs.
 */
#include "input/layout_char.h"

#include <utility>

namespace {

constexpr std::pair<char, char> kShiftedSigns[] = {
    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'}, {'5', '%'},  {'6', '^'}, {'7', '&'}, {'8', '*'},
    {'9', '('}, {'0', ')'}, {'=', '+'}, {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'},
};

}  // namespace

char LayoutChar(int32_t printed, bool shift) {
    // Checked before the cast, which could cut a larger code point down to a wrong character.
    if (printed < ' ' || printed > '~') {
        return 0;
    }
    char c = static_cast<char>(printed);
    if (!shift) {
        return c;
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    for (auto [plain, shifted] : kShiftedSigns) {
        if (c == plain) {
            return shifted;
        }
    }
    // A sign without a pair, such as '-', stays as it is under Shift.
    return c;
}
