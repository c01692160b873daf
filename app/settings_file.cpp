#include "app/settings_file.h"

#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/game_state.h"
#include "core/notice.h"
#include "core/printable.h"
#include "core/settings.h"
#include "platform/platform.h"

namespace {

constexpr char kFileName[] = "poo.cfg";
constexpr char kAsideSuffix[] = ".unreadable";
// Far more than any file of settings a player writes by hand, comments and all.
constexpr size_t kLongestFile = 64 * 1024;

bool g_noted = false;
Settings g_seen;            // how things stood after the frame before
WindowPlace g_openedPlace;  // where the window stood as the game began
std::string g_lastFailure;  // the failed save last told

Settings Current() {
    return Settings{g_soundVolume, g_musicVolume, PlatformFullScreen()};
}

std::string Path() {
    return DataFolder() + kFileName;
}

// Why a file that is there gives no settings, with the system's reason when it gave one.
std::string Unreadable(PlatformReadResult result, const std::string& why) {
    switch (result) {
        case PlatformReadTooLong:
            return "is longer than 64 KiB";
        case PlatformReadNotAFile:
            return "is not a file";
        default:
            return "cannot be read" + (why.empty() ? "" : " (" + why + ")");
    }
}

// The same failure again is not told again on standard error; the title shows it again.
void TellFailure(const std::string& line) {
    if (line != g_lastFailure) {
        Tell(line);
        g_lastFailure = line;
    }
    ShowOnTitle("The settings could not be saved");
}

// Writes the values changed from 'before' into the file as it is now, keeping all else of it. A
// file that cannot be read is kept aside first, never written over.
void SaveSettings(const Settings& before) {
    std::string path = Path();
    std::vector<uint8_t> bytes;
    std::string why;
    PlatformReadResult result = PlatformReadFile(path, kLongestFile, bytes, &why);
    std::string text;
    if (result == PlatformReadDone) {
        text.assign(bytes.begin(), bytes.end());
    } else if (result != PlatformReadMissing) {
        std::string aside = KeepAside(path, kAsideSuffix);
        if (aside.empty()) {
            TellFailure(Printable(path) + " " + Unreadable(result, why) +
                        ", and cannot be set aside; the settings are not saved");
            return;
        }
        Tell(Printable(path) + " " + Unreadable(result, why) + "; it is kept as " +
             Printable(aside));
    }
    std::string whyNot;
    if (!PlatformReplaceFile(path, RewriteSettings(text, before, g_settings), whyNot)) {
        TellFailure("cannot save the settings in " + Printable(path) + ": " + whyNot);
        return;
    }
    g_lastFailure.clear();
}

}  // namespace

void LoadSettings() {
    std::string path = Path();
    // A temporary left by a run stopped mid-save is gone at the next start.
    PlatformRemoveStaleTemporaries(path);
    std::vector<uint8_t> bytes;
    std::string why;
    PlatformReadResult result = PlatformReadFile(path, kLongestFile, bytes, &why);
    if (result == PlatformReadMissing) {
        return;
    }
    if (result != PlatformReadDone) {
        Tell(Printable(path) + " " + Unreadable(result, why) +
             "; the settings are the defaults, and the file is kept");
        return;
    }
    std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> rejected;
    g_settings = ParseSettings(text, g_settings, rejected);
    for (const std::string& complaint : rejected) {
        Tell(Printable(path) + ", " + complaint + ": ignored");
    }
}

// Only what the player changed is taken: a window asked for on the command line is no change.
void KeepSettings() {
    Settings now = Current();
    if (!g_noted) {
        g_openedPlace = PlatformWindowPlace();
    }
    if (!g_noted || now == g_seen) {
        g_noted = true;
        g_seen = now;
        return;
    }
    Settings before = g_settings;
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
    SaveSettings(before);
}

// A window never moved keeps the place the file gives, even where that was off every screen
// this time: a screen unplugged for one run takes it back when it is there again.
void KeepWindowPlace() {
    WindowPlace place = PlatformWindowPlace();
    if (place.width <= 0 || place == g_openedPlace || place == StoredWindowPlace()) {
        return;
    }
    Settings before = g_settings;
    g_settings.windowX = place.x;
    g_settings.windowY = place.y;
    g_settings.windowWidth = place.width;
    g_settings.windowHeight = place.height;
    SaveSettings(before);
}

WindowPlace StoredWindowPlace() {
    return WindowPlace{g_settings.windowX, g_settings.windowY, g_settings.windowWidth,
                       g_settings.windowHeight};
}

void ResetKeptSettings() {
    g_noted = false;
    g_lastFailure.clear();
}
