// Gamepads through SDL's virtual joystick on the dummy screen: every button and the stick reach
// the game as the keys they stand for, from pads plugged in while the window is open and from a
// pad plugged in before the game started.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "input/keyboard.h"
#include "platform/platform.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

// The game's first picture: the pads are there from then on.
void ShowAPicture() {
    std::vector<uint16_t> picture(kScreenWidth * kScreenHeight);
    PlatformPresent(picture.data());
}

// The keys held as the game reads them after the window's events are taken.
std::array<uint8_t, 256> Keys() {
    while (PlatformPollEvent() != PlatformEventNone) {
    }
    std::array<uint8_t, 256> keys{};
    PlatformReadKeys(keys.data());
    return keys;
}

class Gamepad : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
        ShowAPicture();
    }
    void TearDown() override {
        for (SDL_Joystick* pad : pads) {
            SDL_JoystickClose(pad);
        }
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
            SDL_JoystickDetachVirtual(index);
        }
        PlatformCloseWindow();
    }

    // A pad plugged in: SDL's virtual game controller, with every button and axis at rest.
    SDL_Joystick* Plug() {
        int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that returns the pad.
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        EXPECT_NE(pad, nullptr) << SDL_GetError();
        pads.push_back(pad);
        return pad;
    }

    std::vector<SDL_Joystick*> pads;
};

TEST_F(Gamepad, EachButtonIsItsKey) {
    SDL_Joystick* pad = Plug();
    // The key of the keyboard's, and the pad's own key of play, if any.
    struct Button {
        SDL_GameControllerButton button;
        uint8_t key;
        // 0 where the pad has no key of its own; the count below then expects one key down, not
        // two.
        uint8_t padKey;
    };
    const Button buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP, PAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN, PAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT, PAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT, PAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_A, DIK_LCONTROL, PAD_BELCH},
        {SDL_CONTROLLER_BUTTON_START, DIK_RETURN, 0},
        {SDL_CONTROLLER_BUTTON_B, DIK_ESCAPE, 0},
        {SDL_CONTROLLER_BUTTON_BACK, DIK_ESCAPE, 0},
    };
    for (auto [button, key, padKey] : buttons) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        std::array<uint8_t, 256> held = Keys();
        EXPECT_EQ(held[key], 0x80) << "button " << button;
        // Counting the whole table catches stray keys too: A must give DIK_LCONTROL and PAD_BELCH,
        // and nothing else.
        int down = 0;
        for (uint8_t state : held) {
            down += state != 0 ? 1 : 0;
        }
        EXPECT_EQ(down, padKey != 0 ? 2 : 1) << "button " << button;
        if (padKey != 0) {
            EXPECT_EQ(held[padKey], 0x80) << "button " << button;
        }
        // Let go before the next row, or its count would include this button's keys.
        SDL_JoystickSetVirtualButton(pad, button, 0);
        EXPECT_EQ(Keys()[key], 0) << "button " << button;
    }
    // X and Y stand for nothing.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    std::array<uint8_t, 256> none = Keys();
    EXPECT_EQ(std::count(none.begin(), none.end(), 0), 256);
}

TEST_F(Gamepad, TheLeftStickPushedFarEnoughIsAnArrow) {
    SDL_Joystick* pad = Plug();
    struct Push {
        SDL_GameControllerAxis axis;
        Sint16 value;
        // An int, since -1 in a uint8_t would become 255 and pass for a key.
        int key;  // -1: no key
        int padKey;
    };
    // Negative Y is up. The rows place the stick's threshold between 4000, which gives nothing,
    // and 20000, which gives an arrow.
    const Push pushes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, DIK_LEFT, PAD_LEFT},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, DIK_RIGHT, PAD_RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, DIK_UP, PAD_UP},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, DIK_DOWN, PAD_DOWN},
        {SDL_CONTROLLER_AXIS_LEFTX, 4000, -1, -1},
        {SDL_CONTROLLER_AXIS_LEFTY, -4000, -1, -1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, -1, -1},
    };
    for (const Push& push : pushes) {
        SDL_JoystickSetVirtualAxis(pad, push.axis, push.value);
        std::array<uint8_t, 256> held = Keys();
        int down = 0;
        for (uint8_t state : held) {
            down += state != 0 ? 1 : 0;
        }
        EXPECT_EQ(down, push.key < 0 ? 0 : 2) << push.axis << " " << push.value;
        if (push.key >= 0) {
            EXPECT_EQ(held[push.key], 0x80) << push.axis << " " << push.value;
            EXPECT_EQ(held[push.padKey], 0x80) << push.axis << " " << push.value;
        }
        // Centred again, or a push on X would still be counted when the next row pushes Y.
        SDL_JoystickSetVirtualAxis(pad, push.axis, 0);
    }
}

TEST_F(Gamepad, PadsPluggedInDuringTheGameAllCountAndOneUnpluggedStops) {
    EXPECT_EQ(Keys()[DIK_LCONTROL], 0);
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, 1);
    // Both pads feed one key table, so a single read shows A from the first and Start from the
    // second.
    std::array<uint8_t, 256> held = Keys();
    EXPECT_EQ(held[DIK_LCONTROL], 0x80);
    EXPECT_EQ(held[DIK_RETURN], 0x80);
    SDL_JoystickClose(second);
    // Taken off the list so that TearDown does not close it a second time.
    pads.pop_back();
    // Detaching goes by device index: the second pad, attached last, is 1. The first pad's A is
    // not set again, so it must survive the removal.
    ASSERT_EQ(SDL_JoystickDetachVirtual(1), 0) << SDL_GetError();
    held = Keys();
    EXPECT_EQ(held[DIK_LCONTROL], 0x80);
    EXPECT_EQ(held[DIK_RETURN], 0);
}

// The pad was plugged in before the game started (SDL's joysticks are opened here for that): its
// Start is Enter from the game's first picture on.
TEST(GamepadAtStart, APadPluggedInBeforeTheGameIsReadFromItsFirstPicture) {
    UseDummyDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
    ShowAPicture();
    EXPECT_EQ(Keys()[DIK_RETURN], 0x80);
    PlatformCloseWindow();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
