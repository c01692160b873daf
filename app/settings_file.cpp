#include "app/settings_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "platform/platform.h"

namespace {

constexpr char kFileName[] = "poo.cfg";
constexpr size_t kLongestFile = 4096;  // far more than the game ever writes

bool g_noted = false;
Settings g_seen;  // how things stood after the frame before

Settings Current() {
    return Settings{g_soundVolume, g_musicVolume, PlatformFullScreen()};
}

}  // namespace

void LoadSettings() {
    std::string path = DataFolder() + kFileName;
    std::vector<uint8_t> bytes;
    PlatformReadResult result = PlatformReadFile(path, kLongestFile, bytes);
    if (result == PlatformReadMissing) {
        return;
    }
    if (result != PlatformReadDone) {
        std::fprintf(stderr, "poo: %s cannot be read; the settings are the defaults\n",
                     path.c_str());
        return;
    }
    std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> rejected;
    g_settings = ParseSettings(text, g_settings, rejected);
    for (const std::string& why : rejected) {
        std::fprintf(stderr, "poo: %s, %s: ignored\n", path.c_str(), why.c_str());
    }
}

// Only what the player changed is taken: a window asked for on the command line is no change.
void KeepSettings() {
    Settings now = Current();
    if (!g_noted || now == g_seen) {
        g_noted = true;
        g_seen = now;
        return;
    }
    if (now.soundVolume != g_seen.soundVolume) {
        g_settings.soundVolume = now.soundVolume;
    }
    if (now.musicVolume != g_seen.musicVolume) {
        g_settings.musicVolume = now.musicVolume;
    }
    if (now.fullScreen != g_seen.fullScreen) {
        g_settings.fullScreen = now.fullScreen;
    }
    g_seen = now;
    std::string path = DataFolder() + kFileName;
    std::string reason;
    if (!PlatformReplaceFile(path, SettingsText(g_settings), reason)) {
        std::fprintf(stderr, "poo: cannot save the settings in %s: %s\n", path.c_str(),
                     reason.c_str());
    }
}

void ResetKeptSettings() {
    g_noted = false;
}
