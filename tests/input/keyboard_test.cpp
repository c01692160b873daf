/*
 * Drives the game's keyboard input from the headless platform: a test sets keys or text there,
 * ReadKeyboard brings the held keys into the state that KeyDown reads, and PlatformTakeTypedText
 * hands over the characters typed. The key state and the headless platform outlive a single test,
 * so the tests that use the platform reset it before and after. InitInput has to come before
 * CreateKeyboard, and text is gathered only once PlatformTextInput is on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Writes the key state directly, without ReadKeyboard, and clears it first so that keys left by an
// earlier test do not count.
void Hold(std::initializer_list<uint8_t> codes) {
    std::memset(KeyState, 0, sizeof(KeyState));
    for (uint8_t code : codes) {
        KeyState[code] = 0x80;
    }
}

// 0x7f sets every bit but the seventh, so a check for any nonzero value would fail here.
TEST(KeyState, OnlyBitSevenCountsAsHeld) {
    Hold({});
    KeyState[DIK_A] = 0x7f;
    EXPECT_FALSE(KeyDown(DIK_A));
    KeyState[DIK_A] = 0x80;
    EXPECT_TRUE(KeyDown(DIK_A));
}

// The headless keyboard types as a US keyboard does, one character for each key as it goes down.
TEST(TypedText, KeysPressedTypeWhatAUsKeyboardPrints) {
    using Keys = std::vector<uint8_t>;
    struct Case {
        const char* what;
        // Each entry is the full set of keys down at one read, not a change; an empty one lets all
        // go.
        std::vector<Keys> frames;
        std::u32string typed;
    };
    const Case cases[] = {
        {"a letter", {{DIK_A}}, U"a"},
        {"held, typed once", {{DIK_A}, {DIK_A}, {DIK_A}}, U"a"},
        {"pressed again", {{DIK_A}, {}, {DIK_A}}, U"aa"},
        {"with Shift", {{DIK_LSHIFT, DIK_A}, {DIK_RSHIFT}, {DIK_RSHIFT, DIK_Z}}, U"AZ"},
        {"Shift added to a held key", {{DIK_A}, {DIK_A, DIK_RSHIFT}}, U"a"},
        {"digits and their signs",
         {{DIK_1}, {DIK_LSHIFT, DIK_2}, {DIK_LSHIFT}, {DIK_LSHIFT, DIK_0}},
         U"1@)"},
        {"signs",
         {{DIK_MINUS},
          {},
          {DIK_LSHIFT, DIK_MINUS},
          {DIK_LSHIFT, DIK_SEMICOLON},
          {DIK_LSHIFT},
          {DIK_LSHIFT, DIK_APOSTROPHE},
          {},
          {DIK_GRAVE},
          {},
          {DIK_SLASH},
          {DIK_SPACE}},
         U"-_:\"`/ "},
        {"two at once, by scan code", {{DIK_S, DIK_A}}, U"as"},
        {"keys that type nothing",
         {{DIK_ESCAPE}, {DIK_TAB}, {DIK_LCONTROL}, {DIK_RETURN}, {DIK_DOWN}, {DIK_F11}},
         U""},
        {"Backspace", {{DIK_A}, {DIK_BACK}, {DIK_BACK}, {}, {DIK_BACK}}, U"a\b\b"},
    };
    for (const Case& c : cases) {
        HeadlessReset();
        InitInput();
        CreateKeyboard();
        PlatformTextInput(true);
        for (const Keys& keys : c.frames) {
            // Only the state at the read counts: a key released and set again here is still held,
            // so {A}, {A} types one "a" but {A}, {}, {A} types two.
            HeadlessReleaseAllKeys();
            for (uint8_t code : keys) {
                HeadlessSetKey(code, true);
            }
            ReadKeyboard();
        }
        EXPECT_EQ(PlatformTakeTypedText(), c.typed) << c.what;
        EXPECT_EQ(PlatformTakeTypedText(), U"") << c.what << ": taken twice";
        ShutdownInput();
    }
    HeadlessReset();
}

// Only what is typed while the game takes text is kept; a key held when it starts is no typing.
TEST(TypedText, KeptOnlyWhileTheGameTakesIt) {
    HeadlessReset();
    InitInput();
    CreateKeyboard();
    // Q goes down and "before" is typed ahead of PlatformTextInput(true), so neither may appear in
    // the text taken below.
    HeadlessSetKey(DIK_Q, true);
    HeadlessTypeText("before");
    ReadKeyboard();
    PlatformTextInput(true);
    HeadlessSetKey(DIK_W, true);
    ReadKeyboard();
    HeadlessTypeText("\xc3\xa9\xe2\x82\xac\xff");  // e acute, the euro sign, a stray byte
    EXPECT_EQ(PlatformTakeTypedText(), U"w\u00e9\u20ac\ufffd");
    // The "x" is typed in time but not yet taken; turning text input off drops it, and E pressed
    // afterwards adds nothing.
    HeadlessTypeText("x");
    PlatformTextInput(false);
    HeadlessReleaseAllKeys();
    ReadKeyboard();
    HeadlessSetKey(DIK_E, true);
    ReadKeyboard();
    EXPECT_EQ(PlatformTakeTypedText(), U"");
    ShutdownInput();
    HeadlessReset();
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

    // The key is down on the platform, yet without a keyboard the failed read must not show it as
    // held.
    HeadlessSetKey(DIK_UP, true);
    EXPECT_EQ(CreateKeyboard(), 0);  // no input system yet
    EXPECT_EQ(ReadKeyboard(), 0);
    EXPECT_FALSE(KeyDown(DIK_UP));
    HeadlessReset();
}

}  // namespace
