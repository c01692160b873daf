// Names typed on the player's own layout: the keys and the text SDL's text input makes of them on a
// US, a German, a French and a UK keyboard, and what the backend hands the name entry.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input/keyboard.h"
#include "platform/platform.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

struct Press {
    SDL_Scancode position;
    const char* text;  // what the system types for it, UTF-8; empty for a dead key or Backspace
    bool repeat = false;
};

struct LayoutCase {
    const char* what;
    std::vector<Press> presses;
    std::u32string typed;
};

const LayoutCase kLayouts[] = {
    {"us: Shift with 2, the apostrophe, the grave accent",
     {{SDL_SCANCODE_2, "@"}, {SDL_SCANCODE_APOSTROPHE, "\""}, {SDL_SCANCODE_GRAVE, "`"}},
     U"@\"`"},
    {"de: Shift with 2, 7, 8, 0 and comma as printed",
     {{SDL_SCANCODE_2, "\""},
      {SDL_SCANCODE_7, "/"},
      {SDL_SCANCODE_8, "("},
      {SDL_SCANCODE_0, "="},
      {SDL_SCANCODE_COMMA, ";"}},
     U"\"/(=;"},
    {"de: umlauts, sharp s, AltGr with Q, a dead circumflex",
     {{SDL_SCANCODE_APOSTROPHE, "\xc3\xa4"},
      {SDL_SCANCODE_MINUS, "\xc3\x9f"},
      {SDL_SCANCODE_Q, "@"},
      {SDL_SCANCODE_GRAVE, ""},
      {SDL_SCANCODE_E, "\xc3\xaa"}},
     U"\u00e4\u00df@\u00ea"},
    {"fr: the digits' row unshifted and shifted, AltGr with 0",
     {{SDL_SCANCODE_1, "&"},
      {SDL_SCANCODE_2, "\xc3\xa9"},
      {SDL_SCANCODE_1, "1"},
      {SDL_SCANCODE_0, "@"}},
     U"&\u00e91@"},
    {"fr: A and Q swapped, M beside L",
     {{SDL_SCANCODE_Q, "a"}, {SDL_SCANCODE_A, "Q"}, {SDL_SCANCODE_SEMICOLON, "m"}},
     U"aQm"},
    {"gb: Shift with 2 and 3, the apostrophe's @, the keys beside Shift and Enter",
     {{SDL_SCANCODE_2, "\""},
      {SDL_SCANCODE_3, "\xc2\xa3"},
      {SDL_SCANCODE_APOSTROPHE, "@"},
      {SDL_SCANCODE_NONUSBACKSLASH, "\\"},
      {SDL_SCANCODE_BACKSLASH, "#"}},
     U"\"\u00a3@\\#"},
    {"Backspace in its place among the letters, once while held",
     {{SDL_SCANCODE_A, "a"},
      {SDL_SCANCODE_BACKSPACE, ""},
      {SDL_SCANCODE_BACKSPACE, "", true},
      {SDL_SCANCODE_B, "b"}},
     U"a\bb"},
    {"a letter held types once",
     {{SDL_SCANCODE_X, "x"}, {SDL_SCANCODE_X, "x", true}, {SDL_SCANCODE_X, "x", true}},
     U"x"},
};

// As the system sends them: the key, then the text it made.
void PressKey(const Press& press) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.repeat = press.repeat ? 1 : 0;
    down.key.keysym.scancode = press.position;
    down.key.keysym.sym = SDL_GetKeyFromScancode(press.position);
    SDL_PushEvent(&down);
    if (press.text[0] != 0) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::strncpy(text.text.text, press.text, sizeof(text.text.text) - 1);
        SDL_PushEvent(&text);
    }
}

void DrainEvents() {
    while (PlatformPollEvent() != PlatformEventNone) {
    }
}

class TypedTextTest : public testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
    }
    void TearDown() override {
        PlatformTextInput(false);
        PlatformCloseWindow();
    }
};

TEST_F(TypedTextTest, EachLayoutTypesWhatItsKeysPrint) {
    for (const LayoutCase& c : kLayouts) {
        PlatformTextInput(true);
        for (const Press& press : c.presses) {
            PressKey(press);
        }
        DrainEvents();
        EXPECT_EQ(PlatformTakeTypedText(), c.typed) << c.what;
        PlatformTextInput(false);
    }
}

// Outside the name entry the system's text input is off, and nothing typed is kept for later.
TEST_F(TypedTextTest, NothingIsKeptWhileTheGameTakesNoText) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    PressKey({SDL_SCANCODE_A, "a"});
    PressKey({SDL_SCANCODE_BACKSPACE, ""});
    DrainEvents();
    EXPECT_EQ(PlatformTakeTypedText(), U"");
    PlatformTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    PressKey({SDL_SCANCODE_C, "\xc3\xa7"});  // c cedilla
    DrainEvents();
    PlatformTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(PlatformTakeTypedText(), U"");
}

// The dummy screen has SDL's own US keymap: the backend asks SDL, key by key.
TEST(Layout, TheBackendAsksSdlWhatTheKeyPrints) {
    UseDummyDrivers();
    ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
    EXPECT_EQ(PlatformLayoutKey(DIK_Z), 'z');
    EXPECT_EQ(PlatformLayoutKey(DIK_SLASH), '/');
    EXPECT_EQ(PlatformLayoutKey(DIK_SPACE), ' ');
    EXPECT_EQ(PlatformLayoutKey(DIK_UP), 0);
    EXPECT_EQ(PlatformLayoutKey(55), 0);  // the keypad's star
    PlatformCloseWindow();
}

}  // namespace
