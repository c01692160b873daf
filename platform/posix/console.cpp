// Standard error and standard output are the terminal's, or wherever the player sent them: the
// game keeps no log of its own and needs no console of its own.
#include "platform/platform.h"

void PlatformLog(const std::string&) {}

void PlatformUseParentConsole() {}

std::string PlatformPathText(const std::string& path) {
    return path;
}
