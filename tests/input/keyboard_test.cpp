#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "input/keyboard.h"
#include "platform/headless/headless.h"

namespace {

void Hold(std::initializer_list<uint8_t> codes) {
    std::memset(KeyState, 0, sizeof(KeyState));
    for (uint8_t code : codes) {
        KeyState[code] = 0x80;
    }
}

TEST(KeyToChar, FirstHeldKeyByScanCodeGivesItsCharacter) {
    struct Case {
        std::initializer_list<uint8_t> held;
        char expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{DIK_LSHIFT}, 0},
        {{DIK_LSHIFT, DIK_RSHIFT}, 0},
        {{DIK_A}, 'a'},
        {{DIK_A, DIK_LSHIFT}, 'A'},
        {{DIK_Z, DIK_RSHIFT}, 'Z'},
        {{DIK_ESCAPE, DIK_A}, 0},
        {{DIK_BACK, DIK_M}, 0},
        {{DIK_RETURN, DIK_A}, 0},
        {{DIK_RETURN, DIK_Q}, 'q'},
        {{DIK_A, DIK_UP}, 'a'},
        {{DIK_1}, '1'},
        {{DIK_1, DIK_LSHIFT}, '!'},
        {{DIK_2, DIK_LSHIFT}, '@'},
        {{DIK_6, DIK_LSHIFT}, '^'},
        {{DIK_0, DIK_LSHIFT}, ')'},
        {{DIK_MINUS, DIK_LSHIFT}, '-'},
        {{DIK_EQUALS, DIK_LSHIFT}, '+'},
        {{DIK_LBRACKET, DIK_LSHIFT}, '['},
        {{DIK_SEMICOLON}, ';'},
        {{DIK_SEMICOLON, DIK_LSHIFT}, ':'},
        {{DIK_APOSTROPHE, DIK_LSHIFT}, '"'},
        {{DIK_BACKSLASH, DIK_LSHIFT}, '\\'},
        {{DIK_COMMA, DIK_LSHIFT}, '<'},
        {{DIK_SLASH, DIK_LSHIFT}, '?'},
        {{DIK_SPACE, DIK_LSHIFT}, ' '},
        {{DIK_GRAVE}, 0},
        {{DIK_TAB}, 0},
        {{DIK_LCONTROL}, 0},
        {{DIK_DOWN}, 0},
    };
    for (const Case& c : cases) {
        Hold(c.held);
        EXPECT_EQ(KeyToChar(), c.expected)
            << "first held: " << int(c.held.size() ? *c.held.begin() : 0);
    }
}

TEST(KeyToChar, OnlyBitSevenCountsAsHeld) {
    Hold({});
    KeyState[DIK_A] = 0x7f;
    EXPECT_EQ(KeyToChar(), 0);
    EXPECT_FALSE(KeyDown(DIK_A));
}

TEST(ReadKeyboard, CopiesTheHeldKeysAndReadsNothingWithoutAKeyboard) {
    HeadlessReset();
    ASSERT_EQ(InitInput(), 1);
    ASSERT_EQ(CreateKeyboard(), 1);
    HeadlessSetKey(DIK_UP, true);
    EXPECT_EQ(ReadKeyboard(), 1);
    EXPECT_TRUE(KeyDown(DIK_UP));
    HeadlessSetKey(DIK_UP, false);
    ReadKeyboard();
    EXPECT_FALSE(KeyDown(DIK_UP));
    ShutdownInput();

    HeadlessSetKey(DIK_UP, true);
    EXPECT_EQ(CreateKeyboard(), 0);  // no input system yet
    EXPECT_EQ(ReadKeyboard(), 0);
    EXPECT_FALSE(KeyDown(DIK_UP));
    HeadlessReset();
}

}  // namespace
