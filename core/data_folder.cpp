#include "core/data_folder.h"

#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"

namespace {

std::string g_chosenFolder;
FolderUse g_folderUse = FolderUse::MakeIfMissing;
bool g_toldNoFolder = false;

}  // namespace

void ChooseDataFolder(const std::string& folder, FolderUse use) {
    g_chosenFolder = folder;
    g_folderUse = use;
    g_toldNoFolder = false;
    if (!g_chosenFolder.empty() && g_chosenFolder.back() != '/') {
        g_chosenFolder += '/';
    }
}

std::string DataFolder() {
    if (!g_chosenFolder.empty()) {
        return g_chosenFolder;
    }
    std::string whyNone;
    std::string folder = PlatformDataFolder(g_folderUse, whyNone);
    if (folder.empty() && !whyNone.empty() && !g_toldNoFolder) {
        Tell("no data folder (" + Printable(whyNone) +
             "); the high scores and settings are kept in the current folder, " +
             Printable(PlatformCurrentFolder()));
        g_toldNoFolder = true;
    }
    return folder;
}

std::string DataFolderName() {
    std::string folder = DataFolder();
    return folder.empty() ? "the current folder" : Printable(folder);
}

std::string KeepAside(const std::string& path, const std::string& suffix) {
    constexpr int kAsideNames = 100;
    for (int i = 1; i <= kAsideNames; ++i) {
        std::string name = path + suffix;
        if (i > 1) {
            name += '.';
            name += std::to_string(i);
        }
        // The first rename that succeeds ends the search: path "a" with suffix ".bad" tries a.bad,
        // a.bad.2 and so on up to a.bad.100.
        if (PlatformRenameAside(path, name)) {
            return name;
        }
    }
    return "";
}
