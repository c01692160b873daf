// The headless keyboard prints what a US keyboard does, unless a test gives it another layout, and
// its text input types as a US keyboard does, so scripted names type as they always have.
#include <array>
#include <tuple>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

namespace {

// Scan code, the key's own character and the one Shift gives.
constexpr std::tuple<uint8_t, char, char> kUsLayout[] = {
    {DIK_1, '1', '!'},          {DIK_2, '2', '@'},           {DIK_3, '3', '#'},
    {DIK_4, '4', '$'},          {DIK_5, '5', '%'},           {DIK_6, '6', '^'},
    {DIK_7, '7', '&'},          {DIK_8, '8', '*'},           {DIK_9, '9', '('},
    {DIK_0, '0', ')'},          {DIK_MINUS, '-', '_'},       {DIK_EQUALS, '=', '+'},
    {DIK_Q, 'q', 'Q'},          {DIK_W, 'w', 'W'},           {DIK_E, 'e', 'E'},
    {DIK_R, 'r', 'R'},          {DIK_T, 't', 'T'},           {DIK_Y, 'y', 'Y'},
    {DIK_U, 'u', 'U'},          {DIK_I, 'i', 'I'},           {DIK_O, 'o', 'O'},
    {DIK_P, 'p', 'P'},          {DIK_LBRACKET, '[', '{'},    {DIK_RBRACKET, ']', '}'},
    {DIK_A, 'a', 'A'},          {DIK_S, 's', 'S'},           {DIK_D, 'd', 'D'},
    {DIK_F, 'f', 'F'},          {DIK_G, 'g', 'G'},           {DIK_H, 'h', 'H'},
    {DIK_J, 'j', 'J'},          {DIK_K, 'k', 'K'},           {DIK_L, 'l', 'L'},
    {DIK_SEMICOLON, ';', ':'},  {DIK_APOSTROPHE, '\'', '"'}, {DIK_GRAVE, '`', '~'},
    {DIK_BACKSLASH, '\\', '|'}, {DIK_Z, 'z', 'Z'},           {DIK_X, 'x', 'X'},
    {DIK_C, 'c', 'C'},          {DIK_V, 'v', 'V'},           {DIK_B, 'b', 'B'},
    {DIK_N, 'n', 'N'},          {DIK_M, 'm', 'M'},           {DIK_COMMA, ',', '<'},
    {DIK_PERIOD, '.', '>'},     {DIK_SLASH, '/', '?'},       {DIK_SPACE, ' ', ' '},
};

// Kept apart from 0, which is a real answer here: a key that prints nothing.
constexpr int32_t kAsOnUs = -1;
// Indexed by scan code. Filled at start because zeroed entries would mean that no key prints
// anything until the first reset.
std::array<int32_t, 256> g_otherLayout = [] {
    std::array<int32_t, 256> layout{};
    layout.fill(kAsOnUs);
    return layout;
}();

}  // namespace

void HeadlessResetLayout() {
    g_otherLayout.fill(kAsOnUs);
}

// Each call starts again from the US layout, so layouts do not add up; when a scan code is listed
// twice, the later entry wins.
void HeadlessSetLayout(const std::vector<std::pair<uint8_t, int32_t>>& printed) {
    HeadlessResetLayout();
    for (auto [code, character] : printed) {
        g_otherLayout[code] = character;
    }
}

// The other layout is asked first, and its 0 counts as an answer, so a key can be made blank
// although the US table has it. A key in neither, such as an arrow, gives 0 as well.
int32_t PlatformLayoutKey(uint8_t scanCode) {
    if (g_otherLayout[scanCode] != kAsOnUs) {
        return g_otherLayout[scanCode];
    }
    for (auto [code, plain, shifted] : kUsLayout) {
        if (code == scanCode) {
            return plain;
        }
    }
    return 0;
}

// Only a key that is up in 'before' and down in 'now' types, so a held key types once and does not
// repeat. Shift is read from 'now' alone and applies to every key of the call: Shift and 1 going
// down together give '!'. The text is added to what 'typed' already holds, and g_otherLayout plays
// no part.
void TypeKeysPressed(const uint8_t before[256], const uint8_t now[256], std::u32string& typed) {
    bool shift = (now[DIK_LSHIFT] & 0x80) != 0 || (now[DIK_RSHIFT] & 0x80) != 0;
    for (int code = 0; code < 256; ++code) {
        if ((now[code] & 0x80) == 0 || (before[code] & 0x80) != 0) {
            continue;
        }
        // Backspace has no row in kUsLayout, so the loop below adds nothing to the erase mark.
        if (code == DIK_BACK) {
            typed += kTypedErase;
        }
        for (auto [key, plain, shifted] : kUsLayout) {
            if (key == code) {
                typed += static_cast<char32_t>(shift ? shifted : plain);
            }
        }
    }
}
