// SDL's drivers that need no screen and no sound card, however the tests are started.
#pragma once

#include <SDL.h>

inline void UseDummyDrivers() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}
