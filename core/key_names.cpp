/*
 * Translates key names to scan codes and back through one table that both functions search from
 * the top.
 */
#include "core/key_names.h"

namespace {

struct NamedKey {
    const char* name;
    uint8_t code;
};

// Each name and each code has one row, so the two lookups undo each other: "UP" gives DIK_UP and
// DIK_UP gives "UP". A key without a row, such as DIK_F11, cannot be named in a file.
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

// The match is exact, so "up" gives -1. The result is an int because -1 must stay apart from the
// uint8_t codes; test for it before narrowing.
int KeyCodeByName(std::string_view name) {
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.name) {
            return key.code;
        }
    }
    return -1;
}

const char* KeyName(uint8_t code) {
    for (const NamedKey& key : kNamedKeys) {
        if (code == key.code) {
            return key.name;
        }
    }
    // A caller that appends the name to a string must make sure that the code has a row.
    return nullptr;
}
