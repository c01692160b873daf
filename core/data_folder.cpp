#include "core/data_folder.h"

#include "core/printable.h"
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

std::string DataFolderName() {
    std::string folder = DataFolder();
    return folder.empty() ? "the current folder" : Printable(folder);
}

std::string KeepAside(const std::string& path, const std::string& suffix) {
    constexpr int kAsideNames = 100;
    for (int i = 1; i <= kAsideNames; ++i) {
        std::string name = path + suffix + (i > 1 ? "." + std::to_string(i) : "");
        if (PlatformRenameAside(path, name)) {
            return name;
        }
    }
    return "";
}
