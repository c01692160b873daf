// Gamepads, any number, plugged in before or during the game: they read as the keys of the
// keyboard that platform/gamepad_keys.h gives them.
#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/gamepad_keys.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// SDL's names of the pad's places.
SDL_GameControllerButton SdlButton(PadButton button) {
    switch (button) {
        case PadA:
            return SDL_CONTROLLER_BUTTON_A;
        case PadB:
            return SDL_CONTROLLER_BUTTON_B;
        case PadBack:
            return SDL_CONTROLLER_BUTTON_BACK;
        case PadStart:
            return SDL_CONTROLLER_BUTTON_START;
        case PadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

std::vector<SDL_GameController*> g_pads;
bool g_opened = false;  // asked for once a window, whether SDL could or not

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
    if (g_opened) {
        return;
    }
    g_opened = true;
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
    g_opened = false;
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
        HoldPadKeys(
            [pad](PadButton button) {
                return SDL_GameControllerGetButton(pad, SdlButton(button)) != 0;
            },
            SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
            SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY), keys);
    }
}
