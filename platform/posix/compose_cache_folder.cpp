#include "platform/posix/compose_cache_folder.h"

#include <sys/stat.h>

#include "platform/platform.h"

namespace {

bool Absolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string ComposeCacheFolder(const char* composeCache, const char* cacheHome, const char* home,
                               bool root) {
    bool homeIsFolder = Absolute(home) && IsFolder(home);
    if (root || (composeCache != nullptr && composeCache[0] != '\0') ||
        (homeIsFolder && IsFolder(std::string(home) + "/.compose-cache"))) {
        return "";
    }
    std::string folder;
    if (Absolute(cacheHome)) {
        folder = std::string(cacheHome) + "/poo/compose";
    } else if (homeIsFolder) {
        folder = std::string(home) + "/.cache/poo/compose";
    } else {
        return "";
    }
    std::string whyNot;
    return PlatformMakeFolder(folder, whyNot) ? folder : "";
}
