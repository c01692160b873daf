// The headless keyboard's layout is the US one, so scripted names type as they always have.
#include <utility>

#include "platform/platform.h"

namespace {

constexpr std::pair<uint8_t, char> kUsLayout[] = {
    {2, '1'},  {3, '2'},  {4, '3'},   {5, '4'},   {6, '5'},  {7, '6'},  {8, '7'},  {9, '8'},
    {10, '9'}, {11, '0'}, {12, '-'},  {13, '='},  {16, 'q'}, {17, 'w'}, {18, 'e'}, {19, 'r'},
    {20, 't'}, {21, 'y'}, {22, 'u'},  {23, 'i'},  {24, 'o'}, {25, 'p'}, {26, '['}, {27, ']'},
    {30, 'a'}, {31, 's'}, {32, 'd'},  {33, 'f'},  {34, 'g'}, {35, 'h'}, {36, 'j'}, {37, 'k'},
    {38, 'l'}, {39, ';'}, {40, '\''}, {43, '\\'}, {44, 'z'}, {45, 'x'}, {46, 'c'}, {47, 'v'},
    {48, 'b'}, {49, 'n'}, {50, 'm'},  {51, ','},  {52, '.'}, {53, '/'}, {57, ' '},
};

}  // namespace

int32_t PlatformLayoutKey(uint8_t scanCode) {
    for (auto [code, printed] : kUsLayout) {
        if (code == scanCode) {
            return printed;
        }
    }
    return 0;
}
