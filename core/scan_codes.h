// The keys by their PC set-1 scan codes, as every backend reports them, and their names as key
// scripts and poo.cfg write them.
#pragma once

#include <cstdint>
#include <string_view>

// PC set-1 scan codes of the keys the game knows.
enum : uint8_t {
    DIK_ESCAPE = 1,
    DIK_1 = 2,
    DIK_2 = 3,
    DIK_3 = 4,
    DIK_4 = 5,
    DIK_5 = 6,
    DIK_6 = 7,
    DIK_7 = 8,
    DIK_8 = 9,
    DIK_9 = 10,
    DIK_0 = 11,
    DIK_MINUS = 12,
    DIK_EQUALS = 13,
    DIK_BACK = 14,
    DIK_TAB = 15,
    DIK_Q = 16,
    DIK_W = 17,
    DIK_E = 18,
    DIK_R = 19,
    DIK_T = 20,
    DIK_Y = 21,
    DIK_U = 22,
    DIK_I = 23,
    DIK_O = 24,
    DIK_P = 25,
    DIK_LBRACKET = 26,
    DIK_RBRACKET = 27,
    DIK_RETURN = 28,
    DIK_LCONTROL = 29,
    DIK_A = 30,
    DIK_S = 31,
    DIK_D = 32,
    DIK_F = 33,
    DIK_G = 34,
    DIK_H = 35,
    DIK_J = 36,
    DIK_K = 37,
    DIK_L = 38,
    DIK_SEMICOLON = 39,
    DIK_APOSTROPHE = 40,
    DIK_GRAVE = 41,
    DIK_LSHIFT = 42,
    DIK_BACKSLASH = 43,
    DIK_Z = 44,
    DIK_X = 45,
    DIK_C = 46,
    DIK_V = 47,
    DIK_B = 48,
    DIK_N = 49,
    DIK_M = 50,
    DIK_COMMA = 51,
    DIK_PERIOD = 52,
    DIK_SLASH = 53,
    DIK_RSHIFT = 54,
    DIK_SPACE = 57,
    DIK_SUBTRACT = 74,  // the keypad's minus
    DIK_ADD = 78,       // the keypad's plus
    DIK_F11 = 87,
    DIK_F12 = 88,
    DIK_NUMPADENTER = 156,
    DIK_RCONTROL = 157,
    DIK_PAUSE = 197,
    DIK_UP = 200,
    DIK_LEFT = 203,
    DIK_RIGHT = 205,
    DIK_DOWN = 208,
};

// The scan code of a key name ("ESCAPE", "A", "UP"...), or -1 for a name the game does not know.
int KeyCodeByName(std::string_view name);
// The name of the key of that scan code, or null for a key without one.
const char* KeyName(uint8_t code);
