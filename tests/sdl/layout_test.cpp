// Names typed on the player's own layout: what SDL says a German or a French keyboard prints on
// a key, and the character that gives in the name entry.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "input/keyboard.h"
#include "input/layout_char.h"
#include "platform/platform.h"
#include "tests/sdl/dummy_drivers.h"
#include "video/font.h"

namespace {

struct Key {
    const char* layout;
    uint8_t position;     // the key, by its place on the keyboard
    SDL_Keycode printed;  // what SDL gives for it on that layout
    bool shift;
    char typed;  // 0: nothing the font can draw
};

const Key kKeys[] = {
    {"de", DIK_Y, SDLK_z, false, 'z'},
    {"de", DIK_Y, SDLK_z, true, 'Z'},
    {"de", DIK_Z, SDLK_y, false, 'y'},
    {"de", DIK_SLASH, SDLK_MINUS, false, '-'},
    {"de", DIK_RBRACKET, SDLK_PLUS, false, '+'},
    {"de", DIK_BACKSLASH, SDLK_HASH, false, '#'},
    {"de", 86, SDLK_LESS, false, '<'},
    {"de", DIK_7, SDLK_7, false, '7'},
    {"de", DIK_MINUS, 0xdf, false, 0},     // sharp s
    {"de", DIK_SEMICOLON, 0xf6, true, 0},  // o umlaut
    {"de", DIK_GRAVE, SDLK_CARET, false, '^'},
    {"fr", DIK_Q, SDLK_a, false, 'a'},
    {"fr", DIK_A, SDLK_q, true, 'Q'},
    {"fr", DIK_W, SDLK_z, false, 'z'},
    {"fr", DIK_Z, SDLK_w, false, 'w'},
    {"fr", DIK_SEMICOLON, SDLK_m, true, 'M'},
    {"fr", DIK_M, SDLK_COMMA, false, ','},
    {"fr", DIK_COMMA, SDLK_SEMICOLON, false, ';'},
    {"fr", DIK_PERIOD, SDLK_COLON, false, ':'},
    {"fr", DIK_SLASH, SDLK_EXCLAIM, false, '!'},
    {"fr", DIK_1, SDLK_AMPERSAND, false, '&'},
    {"fr", DIK_2, 0xe9, false, 0},  // e acute
    {"fr", DIK_LBRACKET, SDLK_CARET, false, '^'},
    {"fr", DIK_RBRACKET, SDLK_DOLLAR, false, '$'},
    {"fr", DIK_APOSTROPHE, 0xf9, false, 0},  // u grave
    {"us", DIK_GRAVE, SDLK_BACKQUOTE, false, '`'},
    {"us", DIK_LBRACKET, SDLK_LEFTBRACKET, true, '['},
    {"us", DIK_BACKSLASH, SDLK_BACKSLASH, true, '\\'},
    {"us", DIK_1, SDLK_1, true, '!'},
    {"us", DIK_SLASH, SDLK_SLASH, true, '?'},
    {"us", DIK_SPACE, SDLK_SPACE, true, ' '},
    {"us", 55, SDLK_KP_MULTIPLY, false, 0},
    {"us", DIK_TAB, SDLK_TAB, false, 0},
};

TEST(Layout, EachKeyTypesWhatItsLayoutPrintsOnIt) {
    for (const Key& key : kKeys) {
        char c = LayoutChar(key.printed & SDLK_SCANCODE_MASK ? 0 : key.printed, key.shift);
        EXPECT_EQ(FontCanDraw(c) ? c : 0, key.typed)
            << key.layout << " key " << int{key.position} << (key.shift ? " with Shift" : "");
    }
}

TEST(Layout, ANameTypedOnAGermanKeyboardIsTheNameOnItsKeys) {
    std::string name;
    for (const Key& key : {kKeys[1], kKeys[2], Key{"de", DIK_X, SDLK_x, false, 'x'}, kKeys[3]}) {
        name += LayoutChar(key.printed, key.shift);
    }
    EXPECT_EQ(name, "Zyx-");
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
