// On Windows the game's window opens through Windows' own screen driver, never into memory.
#include "platform/sdl/sdl_backend.h"

void ChooseScreenDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
    }
}
