// The player's own folder on Windows: %APPDATA%\poo\, as SDL finds it.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

std::string PlatformDataFolder(std::string& whyNone) {
    char* path = SDL_GetPrefPath("", "poo");
    if (path == nullptr) {
        whyNone = SDL_GetError();
        return "";
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}
