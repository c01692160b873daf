// The real keyboard on an X screen with a layout of its own (tests/xvfb/layouts.sh sets it with
// setxkbmap and names it in POO_LAYOUT): what the SDL backend looks up on each key, the text the
// system's text input makes of keys pressed with Shift, AltGr and dead keys, and the keypad.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/keyboard.h"
#include "platform/platform.h"

namespace {

struct Printed {
    uint8_t position;
    int32_t printed;
};

struct Typed {
    const char* keys;  // as xdotool names them, pressed one after the other
    std::u32string text;
};

struct Layout {
    const char* name;
    std::vector<Printed> printed;
    std::vector<Typed> typed;
};

const Layout kLayouts[] = {
    {"us",
     {{DIK_MINUS, '-'}, {DIK_EQUALS, '='}, {DIK_S, 's'}, {DIK_M, 'm'}, {DIK_GRAVE, '`'}},
     {{"shift+2 shift+apostrophe z BackSpace", U"@\"z\b"}}},
    {"de",
     {{DIK_SLASH, '-'},
      {DIK_RBRACKET, '+'},
      {DIK_MINUS, 0xdf},
      {DIK_EQUALS, 0},  // a dead key: nothing of its own
      {DIK_Y, 'z'},
      {DIK_Z, 'y'},
      {DIK_S, 's'},
      {DIK_M, 'm'}},
     {{"shift+2 shift+7 shift+8 shift+0 shift+comma", U"\"/(=;"},
      {"adiaeresis odiaeresis ssharp ISO_Level3_Shift+q", U"\u00e4\u00f6\u00df@"},
      {"dead_circumflex e", U"\u00ea"}}},
    {"fr",
     {{DIK_SEMICOLON, 'm'},
      {DIK_M, ','},
      {DIK_6, '-'},
      {DIK_EQUALS, '='},
      {DIK_Q, 'a'},
      {DIK_A, 'q'},
      {DIK_S, 's'}},
     {{"ampersand eacute shift+ampersand ISO_Level3_Shift+agrave", U"&\u00e91@"},
      {"dead_circumflex e", U"\u00ea"}}},
    {"gb",
     {{DIK_MINUS, '-'}, {DIK_EQUALS, '='}, {DIK_BACKSLASH, '#'}, {86, '\\'}, {DIK_M, 'm'}},
     {{"shift+2 shift+3 shift+apostrophe", U"\"\u00a3@"}}},
};

// Waits, a little at a time, for the typed text to reach the game's window.
std::u32string TakeTyped(size_t length) {
    std::u32string typed;
    for (int wait = 0; wait < 500 && typed.size() < length; ++wait) {
        while (PlatformPollEvent() != PlatformEventNone) {
        }
        typed += PlatformTakeTypedText();
        SDL_Delay(10);
    }
    return typed;
}

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

class RealKeyboard : public testing::Test {
   protected:
    void SetUp() override {
        const char* name = SDL_getenv("POO_LAYOUT");
        ASSERT_NE(name, nullptr) << "needs an X screen with a layout: tests/xvfb/layouts.sh";
        for (const Layout& each : kLayouts) {
            if (each.name == std::string(name)) {
                layout = &each;
            }
        }
        ASSERT_NE(layout, nullptr) << name;
        ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
        // This program's one window, given the keyboard.
        ASSERT_TRUE(Shell("xdotool search --sync --pid " + std::to_string(getpid()) +
                          " --name '^Poo$' windowfocus --sync"));
        for (int wait = 0; wait < 500 && SDL_GetKeyboardFocus() == nullptr; ++wait) {
            while (PlatformPollEvent() != PlatformEventNone) {
            }
            SDL_Delay(10);
        }
        ASSERT_NE(SDL_GetKeyboardFocus(), nullptr);
    }
    void TearDown() override {
        PlatformTextInput(false);
        PlatformCloseWindow();
    }
    const Layout* layout = nullptr;
};

TEST_F(RealKeyboard, EachKeyIsLookedUpAsTheLayoutPrintsIt) {
    for (const Printed& key : layout->printed) {
        EXPECT_EQ(PlatformLayoutKey(key.position), key.printed)
            << layout->name << " key " << int{key.position};
    }
    EXPECT_EQ(PlatformLayoutKey(DIK_SUBTRACT), 0) << layout->name;
}

TEST_F(RealKeyboard, KeysTypeWhatTheLayoutPrints) {
    PlatformTextInput(true);
    for (const Typed& typed : layout->typed) {
        ASSERT_TRUE(Shell(std::string("xdotool key --delay 20 ") + typed.keys)) << typed.keys;
        EXPECT_EQ(TakeTyped(typed.text.size()), typed.text) << layout->name << ": " << typed.keys;
    }
}

TEST_F(RealKeyboard, TheKeypadsMinusAndPlusAreTheirOwnKeys) {
    uint8_t keys[256] = {};
    for (const char* key : {"KP_Subtract", "KP_Add"}) {
        ASSERT_TRUE(Shell(std::string("xdotool keydown ") + key));
        for (int wait = 0; wait < 500 && keys[DIK_SUBTRACT] == 0 && keys[DIK_ADD] == 0; ++wait) {
            while (PlatformPollEvent() != PlatformEventNone) {
            }
            PlatformReadKeys(keys);
            SDL_Delay(10);
        }
        ASSERT_TRUE(Shell(std::string("xdotool keyup ") + key));
        bool minus = std::string(key) == "KP_Subtract";
        EXPECT_EQ(keys[DIK_SUBTRACT], minus ? 0x80 : 0) << layout->name << " " << key;
        EXPECT_EQ(keys[DIK_ADD], minus ? 0 : 0x80) << layout->name << " " << key;
        for (int wait = 0; wait < 500 && (keys[DIK_SUBTRACT] != 0 || keys[DIK_ADD] != 0); ++wait) {
            while (PlatformPollEvent() != PlatformEventNone) {
            }
            PlatformReadKeys(keys);
            SDL_Delay(10);
        }
    }
}

}  // namespace
