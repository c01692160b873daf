// Gamepads, any number, plugged in before or during the game: they read as the keys of the
// keyboard. The d-pad and the left stick are the arrows, A is Control, Start is Enter, B and Back
// are Escape.
#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Past a third of the way the stick counts as pushed, so a worn stick at rest is not.
constexpr Sint16 kStickPushed = 11000;

constexpr std::pair<SDL_GameControllerButton, uint8_t> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
    {SDL_CONTROLLER_BUTTON_A, DIK_LCONTROL},     {SDL_CONTROLLER_BUTTON_START, DIK_RETURN},
    {SDL_CONTROLLER_BUTTON_B, DIK_ESCAPE},       {SDL_CONTROLLER_BUTTON_BACK, DIK_ESCAPE},
};

std::vector<SDL_GameController*> g_pads;

// The game reads the pads' state once a frame; their events would only fill the queue it empties
// one event a frame.
void IgnorePadEvents() {
    for (Uint32 type = SDL_JOYAXISMOTION; type <= SDL_CONTROLLERSENSORUPDATE; ++type) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

// Pads that went away are let go; pads that came are opened.
void FollowPlugging() {
    auto gone = std::remove_if(g_pads.begin(), g_pads.end(), [](SDL_GameController* pad) {
        if (SDL_GameControllerGetAttached(pad)) {
            return false;
        }
        SDL_GameControllerClose(pad);
        return true;
    });
    g_pads.erase(gone, g_pads.end());
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) {
            continue;
        }
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        bool known = std::any_of(g_pads.begin(), g_pads.end(), [id](SDL_GameController* pad) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
        });
        if (SDL_GameController* pad = known ? nullptr : SDL_GameControllerOpen(index)) {
            g_pads.push_back(pad);
        }
    }
}

}  // namespace

void OpenGamepads() {
    // The game pauses when its window loses the focus, so the pads need not go quiet then; and a
    // window that never had the focus (no window manager) is played with them all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        IgnorePadEvents();
    }
}

void CloseGamepads() {
    for (SDL_GameController* pad : g_pads) {
        SDL_GameControllerClose(pad);
    }
    g_pads.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        QuitSdlPart(SDL_INIT_GAMECONTROLLER);
    }
}

void ReadGamepads(uint8_t keys[256]) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    SDL_GameControllerUpdate();
    FollowPlugging();
    for (SDL_GameController* pad : g_pads) {
        for (auto [button, code] : kButtons) {
            if (SDL_GameControllerGetButton(pad, button) != 0) {
                keys[code] = 0x80;
            }
        }
        Sint16 x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        Sint16 y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        for (auto [pushed, code] : {std::pair{x <= -kStickPushed, DIK_LEFT},
                                    {x >= kStickPushed, DIK_RIGHT},
                                    {y <= -kStickPushed, DIK_UP},
                                    {y >= kStickPushed, DIK_DOWN}}) {
            if (pushed) {
                keys[code] = 0x80;
            }
        }
    }
}
