#include "audio/asset_folder.h"

#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace {

bool g_absenceTold = false;

}  // namespace

std::string AssetFolder() {
    std::vector<std::string> searched;
    std::string folder = PlatformFindAssetFolder(searched);
    if (!folder.empty() || searched.empty()) {
        return folder;
    }
    if (!g_absenceTold) {
        g_absenceTold = true;
        std::string places;
        for (const std::string& place : searched) {
            places += (places.empty() ? "" : ", ") + place;
        }
        std::fprintf(stderr, "poo: no sound/ or music/ folder in %s; the game plays silent\n",
                     places.c_str());
    }
    return searched.front();
}
