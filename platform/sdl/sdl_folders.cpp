// The program's folder, as SDL finds it on every system.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

std::string PlatformProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return "./";
    }
    std::string folder = base;
    SDL_free(base);
    // SDL ends the path with the system's own separator; '/' is one that every system takes.
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) {
        folder += '/';
    }
    return folder;
}
