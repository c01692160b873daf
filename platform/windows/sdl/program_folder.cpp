// Where sound/ and music/ are, the Windows way: everything the game needs is unpacked beside the
// program. SDL puts the player's own folder in the roaming application data folder.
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

std::string PlatformFindAssetFolder(std::vector<std::string>& searched) {
    searched = {PlatformProgramFolder()};
    if (IsFolder(searched[0] + "sound") || IsFolder(searched[0] + "music")) {
        return searched[0];
    }
    return "";
}

const char* PlatformAssetPlaces() {
    return "beside the program";
}

const char* PlatformDataPlace() {
    return "%APPDATA%\\poo\\";
}
