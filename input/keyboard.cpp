// The state of every key, copied once a frame; the platform reports keys only while the game's
// window has the focus, so keys typed into other windows are never seen.
#include "input/keyboard.h"

#include <cstring>

#include "platform/platform.h"

uint8_t KeyState[256] = {};

namespace {

bool g_inputReady = false;
bool g_keyboardReady = false;
bool g_ignored[256] = {};

struct KeyChars {
    uint8_t code;
    char plain;
    char shifted;
};

constexpr KeyChars kKeyChars[] = {
    {DIK_1, '1', '!'},         {DIK_2, '2', '@'},           {DIK_3, '3', '#'},
    {DIK_4, '4', '$'},         {DIK_5, '5', '%'},           {DIK_6, '6', '^'},
    {DIK_7, '7', '&'},         {DIK_8, '8', '*'},           {DIK_9, '9', '('},
    {DIK_0, '0', ')'},         {DIK_MINUS, '-', '-'},       {DIK_EQUALS, '=', '+'},
    {DIK_Q, 'q', 'Q'},         {DIK_W, 'w', 'W'},           {DIK_E, 'e', 'E'},
    {DIK_R, 'r', 'R'},         {DIK_T, 't', 'T'},           {DIK_Y, 'y', 'Y'},
    {DIK_U, 'u', 'U'},         {DIK_I, 'i', 'I'},           {DIK_O, 'o', 'O'},
    {DIK_P, 'p', 'P'},         {DIK_LBRACKET, '[', '['},    {DIK_RBRACKET, ']', ']'},
    {DIK_A, 'a', 'A'},         {DIK_S, 's', 'S'},           {DIK_D, 'd', 'D'},
    {DIK_F, 'f', 'F'},         {DIK_G, 'g', 'G'},           {DIK_H, 'h', 'H'},
    {DIK_J, 'j', 'J'},         {DIK_K, 'k', 'K'},           {DIK_L, 'l', 'L'},
    {DIK_SEMICOLON, ';', ':'}, {DIK_APOSTROPHE, '\'', '"'}, {DIK_BACKSLASH, '\\', '\\'},
    {DIK_Z, 'z', 'Z'},         {DIK_X, 'x', 'X'},           {DIK_C, 'c', 'C'},
    {DIK_V, 'v', 'V'},         {DIK_B, 'b', 'B'},           {DIK_N, 'n', 'N'},
    {DIK_M, 'm', 'M'},         {DIK_COMMA, ',', '<'},       {DIK_PERIOD, '.', '>'},
    {DIK_SLASH, '/', '?'},     {DIK_SPACE, ' ', ' '},
};

}  // namespace

int InitInput() {
    g_inputReady = true;
    return 1;
}

int CreateKeyboard() {
    if (!g_inputReady) {
        return 0;
    }
    g_keyboardReady = true;
    return 1;
}

int ReadKeyboard() {
    if (!g_keyboardReady) {
        std::memset(KeyState, 0, sizeof(KeyState));
        return 0;
    }
    if (!PlatformReadKeys(KeyState)) {
        return 0;
    }
    for (int code = 0; code < 256; ++code) {
        if ((KeyState[code] & 0x80) == 0) {
            g_ignored[code] = false;
        } else if (g_ignored[code]) {
            KeyState[code] = 0;
        }
    }
    return 1;
}

void IgnoreHeldKeys() {
    for (int code = 0; code < 256; ++code) {
        if ((KeyState[code] & 0x80) != 0) {
            g_ignored[code] = true;
            KeyState[code] = 0;
        }
    }
}

void ShutdownInput() {
    g_keyboardReady = false;
    g_inputReady = false;
    std::memset(g_ignored, 0, sizeof(g_ignored));
}

char KeyToChar() {
    int held = -1;
    for (int code = 0; code < 256; ++code) {
        if (code != DIK_LSHIFT && code != DIK_RSHIFT && (KeyState[code] & 0x80) != 0) {
            held = code;
            break;
        }
    }
    if (held < 0) {
        return 0;
    }
    bool shift = KeyDown(DIK_LSHIFT) || KeyDown(DIK_RSHIFT);
    for (const KeyChars& key : kKeyChars) {
        if (key.code == held) {
            return shift ? key.shifted : key.plain;
        }
    }
    return 0;
}
