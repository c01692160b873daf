// The player's own folder on Windows: %APPDATA%\poo\, as SDL finds it.
#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/windows/wide_text.h"

std::string PlatformDataFolder(FolderUse use, std::string& whyNone) {
    // SDL makes the folder as it names it; a look only names it from the environment.
    if (use == FolderUse::LookOnly) {
        const wchar_t* appData = _wgetenv(L"APPDATA");
        if (appData == nullptr || appData[0] == L'\0') {
            whyNone = "APPDATA is not set";
            return "";
        }
        return NarrowText(appData) + "\\poo\\";
    }
    char* path = SDL_GetPrefPath("", "poo");
    if (path == nullptr) {
        whyNone = SDL_GetError();
        return "";
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}
