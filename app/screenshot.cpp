/*
 * Watches one key each frame and, on the frame it goes down, writes the picture last shown to PNG
 * files. The press leads to making the folder, finding a free name and saving at one or two sizes.
 * A folder or file that cannot be made is told on stderr and ends that attempt.
 */
#include "app/screenshot.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "input/keyboard.h"
#include "platform/platform.h"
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

bool Save(const std::string& path, const uint16_t* pixels, int scale) {
    std::string whyNot;
    if (PlatformReplaceFile(path, EncodePng(pixels, kScreenWidth, kScreenHeight, scale), whyNot)) {
        return true;
    }
    std::fprintf(stderr, "poo: cannot save the screenshot %s: %s\n", path.c_str(), whyNot.c_str());
    return false;
}

// The picture the player sees is the one last handed to the platform; in a pause that is the
// game's picture under the dimming.
void TakeScreenshot() {
    std::string folder = DataFolder() + "screenshots/";
    std::string whyNot;
    if (!PlatformMakeFolder(folder, whyNot)) {
        std::fprintf(stderr, "poo: cannot make the folder %s for screenshots: %s\n", folder.c_str(),
                     whyNot.c_str());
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
    // At scale 1 the larger file would only repeat the small one, so it is not written.
    if (scale == 1) {
        std::printf("poo: screenshot saved as %s\n", small.c_str());
    } else if (Save(large, pixels, scale)) {
        std::printf("poo: screenshot saved as %s and %s\n", small.c_str(), large.c_str());
    }
    std::fflush(stdout);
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
