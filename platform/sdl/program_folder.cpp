// Where sound/ and music/ are found from any working folder: beside the program, where an
// installed game keeps them, or in the system's data folders.
#include <sys/stat.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

// Beside the program (the build folder, an unpacked copy), the share/ of the installed program,
// then the system's data folders, by their usual default when none is named. A game's own files
// sit in games/poo/ of a share/; older installs kept them in poo/.
std::vector<std::string> AssetPlaces() {
    std::string program = PlatformProgramFolder();
    std::vector<std::string> places{program, program + "../share/games/poo/",
                                    program + "../share/poo/"};
    const char* dataFolders = std::getenv("XDG_DATA_DIRS");
    std::string list =
        dataFolders != nullptr && *dataFolders != 0 ? dataFolders : "/usr/local/share:/usr/share";
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        std::string folder = list.substr(start, end - start);
        if (!folder.empty()) {
            folder += folder.back() == '/' ? "" : "/";
            places.push_back(folder + "games/poo/");
            places.push_back(folder + "poo/");
        }
        start = end + 1;
    }
    return places;
}

}  // namespace

std::string PlatformFindAssetFolder(std::vector<std::string>& searched) {
    searched = AssetPlaces();
    for (const std::string& place : searched) {
        if (IsFolder(place + "sound") || IsFolder(place + "music")) {
            return place;
        }
    }
    return "";
}

const char* PlatformAssetPlaces() {
    return "beside the program, in ../share/games/poo/ or ../share/poo/ from it, or in games/poo/ "
           "or poo/ under $XDG_DATA_DIRS";
}

const char* PlatformDataPlace() {
    return "$XDG_DATA_HOME/poo/, by default ~/.local/share/poo/";
}
