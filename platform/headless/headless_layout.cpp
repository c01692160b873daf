// The headless keyboard prints what a US keyboard does, unless a test gives it another layout, and
// its text input types as a US keyboard does, so scripted names type as they always have.
#include <array>
#include <tuple>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t kBackspace = 14;
constexpr uint8_t kLeftShift = 42;
constexpr uint8_t kRightShift = 54;

// Scan code, the key's own character and the one Shift gives.
constexpr std::tuple<uint8_t, char, char> kUsLayout[] = {
    {2, '1', '!'},  {3, '2', '@'},   {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},
    {7, '6', '^'},  {8, '7', '&'},   {9, '8', '*'},  {10, '9', '('}, {11, '0', ')'},
    {12, '-', '_'}, {13, '=', '+'},  {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'},
    {19, 'r', 'R'}, {20, 't', 'T'},  {21, 'y', 'Y'}, {22, 'u', 'U'}, {23, 'i', 'I'},
    {24, 'o', 'O'}, {25, 'p', 'P'},  {26, '[', '{'}, {27, ']', '}'}, {30, 'a', 'A'},
    {31, 's', 'S'}, {32, 'd', 'D'},  {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'},  {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'},
    {41, '`', '~'}, {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'},
    {47, 'v', 'V'}, {48, 'b', 'B'},  {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'},
    {52, '.', '>'}, {53, '/', '?'},  {57, ' ', ' '},
};

constexpr int32_t kAsOnUs = -1;
std::array<int32_t, 256> g_otherLayout = [] {
    std::array<int32_t, 256> layout{};
    layout.fill(kAsOnUs);
    return layout;
}();

}  // namespace

void HeadlessResetLayout() {
    g_otherLayout.fill(kAsOnUs);
}

void HeadlessSetLayout(const std::vector<std::pair<uint8_t, int32_t>>& printed) {
    HeadlessResetLayout();
    for (auto [code, character] : printed) {
        g_otherLayout[code] = character;
    }
}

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

void TypeKeysPressed(const uint8_t before[256], const uint8_t now[256], std::u32string& typed) {
    bool shift = (now[kLeftShift] & 0x80) != 0 || (now[kRightShift] & 0x80) != 0;
    for (int code = 0; code < 256; ++code) {
        if ((now[code] & 0x80) == 0 || (before[code] & 0x80) != 0) {
            continue;
        }
        if (code == kBackspace) {
            typed += kTypedErase;
        }
        for (auto [key, plain, shifted] : kUsLayout) {
            if (key == code) {
                typed += static_cast<char32_t>(shift ? shifted : plain);
            }
        }
    }
}
