// Where the program lies, where its sound/ and music/ are, and the player's own folder for the
// scores, the Windows way: everything the game needs is unpacked beside the program, and the
// scores go to the roaming application data folder.
#include <windows.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/windows/wide_text.h"

namespace {

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WideText(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::string PlatformProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return ".\\";
    }
    std::string folder = base;
    SDL_free(base);
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) {
        folder += '\\';
    }
    return folder;
}

std::string PlatformFindAssetFolder(std::vector<std::string>& searched) {
    searched = {PlatformProgramFolder()};
    if (IsFolder(searched[0] + "sound") || IsFolder(searched[0] + "music")) {
        return searched[0];
    }
    return "";
}

std::string PlatformDataFolder() {
    char* path = SDL_GetPrefPath("", "poo");
    if (path == nullptr) {
        return "";
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

const char* PlatformAssetPlaces() {
    return "beside the program";
}

const char* PlatformDataPlace() {
    return "%APPDATA%\\poo\\";
}
