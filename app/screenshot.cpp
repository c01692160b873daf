#include "app/screenshot.h"

#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/notice.h"
#include "core/printable.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "screens/title_notice.h"
#include "video/display.h"
#include "video/png_encoder.h"

namespace {

bool g_keyHeld = false;

// Anything but missing counts as taken, so a file that is there but cannot be read also makes the
// name move on.
bool Exists(const std::string& path) {
    std::vector<uint8_t> nothing;
    return PlatformReadFile(path, 0, nothing) != PlatformReadMissing;
}

// "poo-DATE_TIME", with a number after it when that second already has its picture.
std::string FreeName(const std::string& folder) {
    std::string stem = folder + "poo-" + PlatformDateTimeName();
    std::string name = stem;
    // The second picture of one second ends in -2, the third in -3.
    for (int n = 2; Exists(name + ".png"); ++n) {
        name = stem + "-" + std::to_string(n);
    }
    return name;
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The line on the screen names the file within the data folder, or by its name alone where that
// is too long for the line (a second picture of the same second); the told line names it whole.
std::string ShownLine(const std::string& path) {
    std::string line = "Saved " + PlatformPathText(path.substr(DataFolder().size()));
    return line.size() > kScreenNoticeLength ? "Saved " + FileName(path) : line;
}

// Where the player cannot reach the saved files (the page), the picture at the window's scale is
// offered as a download instead, which the line on the screen says: the files' names would tell
// such a player nothing.
void TellSaved(const std::string& told, const std::string& small, const std::string& shown) {
    if (PlatformOfferFile(shown)) {
        ShowOnScreen("Download: " + FileName(shown));
        return;
    }
    TellOnScreen(told, ShownLine(small));
}

void TellNotSaved(const std::string& line) {
    TellOnScreen(line, "The screenshot could not be saved");
}

bool Save(const std::string& path, const uint16_t* pixels, int scale) {
    std::string whyNot;
    if (PlatformReplaceFile(path, EncodePng(pixels, kScreenWidth, kScreenHeight, scale), whyNot)) {
        return true;
    }
    TellNotSaved("cannot save the screenshot " + Printable(PlatformPathText(path)) + ": " +
                 Printable(whyNot));
    return false;
}

// The picture the player sees is the one last handed to the platform; in a pause that is the
// game's picture under the dimming.
void TakeScreenshot() {
    std::string folder = DataFolder() + "screenshots/";
    std::string whyNot;
    if (!PlatformMakeFolder(folder, whyNot)) {
        TellNotSaved("cannot make the folder " + Printable(PlatformPathText(folder)) +
                     " for screenshots: " + Printable(whyNot));
        return;
    }
    const uint16_t* pixels = g_primarySurface->pixels.data();
    std::string name = FreeName(folder);
    int scale = PlatformPictureScale();
    std::string small = name + ".png";
    std::string large = name + "-" + std::to_string(scale) + "x.png";
    if (!Save(small, pixels, 1)) {
        return;
    }
    std::string told = "screenshot saved as " + Printable(PlatformPathText(small));
    if (scale > 1) {
        if (!Save(large, pixels, scale)) {
            return;
        }
        told += " and " + Printable(PlatformPathText(large));
    }
    TellSaved(told, small, scale > 1 ? large : small);
}

}  // namespace

void ScreenshotStep() {
    bool held = KeyDown(DIK_F12);
    // Only the change from up to down counts, so holding the key gives one picture.
    if (held && !g_keyHeld) {
        TakeScreenshot();
    }
    g_keyHeld = held;
}

void ResetScreenshots() {
    g_keyHeld = false;
}
