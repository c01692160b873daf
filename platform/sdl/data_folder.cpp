// The player's own folder, by the XDG Base Directory rules.
#include <cstdlib>

#include "platform/platform.h"
#include "platform/posix/xdg_data_folder.h"

std::string PlatformDataFolder(FolderUse use, std::string& whyNone) {
    return XdgDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), use, whyNone);
}
