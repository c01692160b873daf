#include "core/data_folder.h"

#include "platform/platform.h"

namespace {

std::string g_chosenFolder;

}  // namespace

void ChooseDataFolder(const std::string& folder) {
    g_chosenFolder = folder;
    if (!g_chosenFolder.empty() && g_chosenFolder.back() != '/') {
        g_chosenFolder += '/';
    }
}

std::string DataFolder() {
    return g_chosenFolder.empty() ? PlatformDataFolder() : g_chosenFolder;
}
