// The game's picture on the page's canvas, and the page's folders. The page scales the picture and
// owns full screen; a page is never closed by the game's own window events.
#include <vector>

#include "platform/picture/changed_areas.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

namespace {

const char* g_lastError = "";
std::vector<uint16_t> g_shown;  // the picture on the canvas

}  // namespace

bool PlatformOpenWindow(const char*, bool, const WindowPlace&) {
    if (poo_web_open_canvas() == 0) {
        g_lastError = "the browser gives the page no canvas to draw on";
        return false;
    }
    g_lastError = "";
    g_shown.clear();
    return true;
}

// The page's size is the browser's.
WindowPlace PlatformWindowPlace() {
    return {};
}

const char* PlatformLastError() {
    return g_lastError;
}

const char* PlatformPresenting() {
    return "drawn on the page's canvas, scaled by the browser";
}

void PlatformCloseWindow() {}

// The page's style hides the cursor over the picture.
void PlatformHideCursor() {}
// The line is on the browser's console already, as standard error is there.
void PlatformShowFailedStart(const std::string&) {}

// The page's icon is its own file.
void PlatformSetIcon(int, int, const uint16_t*) {}

PlatformEvent PlatformPollEvent() {
    return PlatformEventNone;
}

bool PlatformFullScreen() {
    return poo_web_full_screen() != 0;
}

int PlatformPictureScale() {
    return poo_web_picture_scale();
}

bool PlatformOfferFile(const std::string& path) {
    return poo_web_offer_file(path.c_str()) != 0;
}

bool PlatformWindowActive() {
    return poo_web_page_active() != 0;
}

// Never waits: the page's frame scheduler runs one pass per 60 Hz step. Only the rectangles that
// changed are converted and put on the canvas; a picture like the last costs one comparison.
void PlatformPresent(const uint16_t* pixels) {
    const bool whole = g_shown.empty() || poo_web_canvas_blank() != 0;
    const std::vector<PictureArea> areas =
        whole ? std::vector<PictureArea>{kWholePicture} : ChangedAreas(pixels, g_shown.data());
    for (const PictureArea& area : areas) {
        poo_web_present(pixels, area.left, area.top, area.right, area.bottom);
    }
    if (whole) {
        g_shown.assign(pixels, pixels + kScreenWidth * kScreenHeight);
    } else {
        CopyAreas(pixels, areas, g_shown.data());
    }
}

// The data file puts sound/ and music/ at the top of the page's file system.
std::string PlatformProgramFolder() {
    return "/";
}

std::string PlatformFindAssetFolder(std::vector<std::string>&) {
    return "/";
}

// The page keeps this folder in the browser's storage.
std::string PlatformDataFolder(FolderUse, std::string&) {
    return "/data/";
}

const char* PlatformAssetPlaces() {
    return "the page's data file";
}

const char* PlatformDataPlace() {
    return "the browser's storage for the page";
}
