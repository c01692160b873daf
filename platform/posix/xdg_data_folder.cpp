#include "platform/posix/xdg_data_folder.h"

#include <sys/stat.h>

#include "platform/platform.h"

namespace {

bool Absolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string XdgDataFolder(const char* dataHome, const char* home, FolderUse use,
                          std::string& whyNone) {
    std::string folder;
    if (Absolute(dataHome)) {
        folder = std::string(dataHome) + "/poo";
    } else if (home == nullptr || home[0] == '\0') {
        whyNone = "HOME is not set";
        return "";
    } else if (!Absolute(home)) {
        whyNone = "HOME, " + std::string(home) + ", is not an absolute path";
        return "";
    } else {
        struct stat status {};
        if (stat(home, &status) != 0 || !S_ISDIR(status.st_mode)) {
            whyNone = "HOME, " + std::string(home) + ", is not a folder";
            return "";
        }
        folder = std::string(home) + "/.local/share/poo";
    }
    std::string whyNot;
    if (use == FolderUse::MakeIfMissing && !PlatformMakeFolder(folder, whyNot)) {
        whyNone = folder + ": " + whyNot;
        return "";
    }
    return folder + "/";
}
