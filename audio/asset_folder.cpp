/*
 * Asks the platform where the sounds and tunes are and, when no place has them, says so once and
 * falls back to the first place searched.
 */
#include "audio/asset_folder.h"

#include <vector>

#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"

namespace {

bool g_absenceTold = false;

}  // namespace

std::string AssetFolder() {
    std::vector<std::string> searched;
    std::string folder = PlatformFindAssetFolder(searched);
    // With no places listed there is no front() to fall back on.
    if (!folder.empty() || searched.empty()) {
        return folder;
    }
    if (!g_absenceTold) {
        g_absenceTold = true;
        std::string places;
        for (const std::string& place : searched) {
            places += (places.empty() ? "" : ", ") + place;
        }
        Tell("no sound/ or music/ folder in " + Printable(places) + "; the game plays silent");
    }
    return searched.front();
}
