// Where the program lies, so that its sound/ and music/ folders are found from any working folder.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

std::string PlatformProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return "./";
    }
    std::string folder = base;
    SDL_free(base);
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}
