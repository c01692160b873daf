// Which of SDL's screen drivers may open the game's window on Linux.
#include "platform/sdl/sdl_backend.h"

// Only drivers that show the window to a player: left alone, SDL falls back to drawing into
// memory when it finds no screen. Wayland is tried only where a compositor is announced, for
// its library complains on stderr when there is none. A driver the player names is used as is.
void ChooseScreenDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) {
        return;
    }
    bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}
