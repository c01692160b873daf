// On Windows SDL_mixer's library comes beside the program and is loaded with it: once the game
// runs, it is there.
#include "platform/sdl/sdl_backend.h"

std::string MixerLibraryMissing() {
    return {};
}
