// The files of a folder, and removing one, for the kept replays.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform.h"

std::vector<std::string> PlatformListFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return names;
    }
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        struct stat info {};
        if (lstat((prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            names.push_back(name);
        }
    }
    closedir(listing);
    return names;
}

bool PlatformRemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}
