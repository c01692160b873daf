// The window that is not there: a virtual clock set from outside and pictures kept in memory.
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace {

struct HeadlessMachine {
    uint32_t time = 0;
    uint32_t seed = 1;
    bool displayAvailable = true;
    bool windowOpen = false;
    bool closePending = false;
    bool windowActive = true;
    bool fullScreen = true;
    int pictureScale = 1;
    WindowPlace place;  // as the game opened it, or as a test moved it
    std::array<uint8_t, 256> keys{};
    std::array<uint8_t, 256> keysRead{};  // the keys as the game read them last
    bool textInput = false;
    std::u32string typed;
    std::array<uint16_t, kScreenWidth * kScreenHeight> frame{};
    const uint16_t* shown = nullptr;  // the picture shown last, not yet copied into frame
    uint32_t presentCount = 0;
    std::string programFolder;
    std::string noDataFolder;  // why there is no data folder, as a machine may have none
    std::string failedStart;   // the line a failed start showed, as a box would
};

HeadlessMachine g_machine;

}  // namespace

void HeadlessReset() {
    std::string folder = g_machine.programFolder;
    g_machine = HeadlessMachine{};
    g_machine.programFolder = folder;
    HeadlessResetAudio();
    HeadlessResetLayout();
}

void HeadlessSetTime(uint32_t milliseconds) {
    g_machine.time = milliseconds;
}
uint32_t HeadlessTime() {
    return g_machine.time;
}
void HeadlessSetKey(uint8_t scanCode, bool down) {
    g_machine.keys[scanCode] = down ? 0x80 : 0;
}
void HeadlessReleaseAllKeys() {
    g_machine.keys.fill(0);
}
void HeadlessTypeText(const std::string& text) {
    if (g_machine.textInput) {
        g_machine.typed += DecodeUtf8(text);
    }
}
bool HeadlessTextInput() {
    return g_machine.textInput;
}
void HeadlessSetSeed(uint32_t seed) {
    g_machine.seed = seed;
}
void HeadlessSetDisplayAvailable(bool available) {
    g_machine.displayAvailable = available;
}
void HeadlessSetProgramFolder(const std::string& folder) {
    g_machine.programFolder = folder;
}
void HeadlessSetNoDataFolder(const std::string& why) {
    g_machine.noDataFolder = why;
}
void HeadlessPostClose() {
    g_machine.closePending = true;
}
void HeadlessSetWindowActive(bool active) {
    g_machine.windowActive = active;
}
const uint16_t* HeadlessFrame() {
    if (g_machine.shown != nullptr) {
        std::memcpy(g_machine.frame.data(), g_machine.shown, sizeof(g_machine.frame));
        g_machine.shown = nullptr;
    }
    return g_machine.frame.data();
}
uint32_t HeadlessPresentCount() {
    return g_machine.presentCount;
}
const std::string& HeadlessFailedStart() {
    return g_machine.failedStart;
}

void PlatformShowFailedStart(const std::string& line) {
    g_machine.failedStart = line;
}

bool PlatformOfferFile(const std::string&) {
    return false;
}

bool PlatformOpenWindow(const char*, bool fullScreen, const WindowPlace& place) {
    g_machine.fullScreen = fullScreen;
    g_machine.place = place;
    g_machine.windowOpen = g_machine.displayAvailable;
    return g_machine.windowOpen;
}

WindowPlace PlatformWindowPlace() {
    return g_machine.place;
}

void HeadlessSetWindowPlace(const WindowPlace& place) {
    g_machine.place = place;
}

const char* PlatformLastError() {
    return g_machine.displayAvailable ? "" : "the headless machine was told it has no display";
}

const char* PlatformPresenting() {
    return "kept in memory by the headless window";
}

void PlatformCloseWindow() {
    g_machine.windowOpen = false;
}
void PlatformHideCursor() {}
void PlatformSetIcon(int, int, const uint16_t*) {}

PlatformEvent PlatformPollEvent() {
    if (g_machine.closePending) {
        g_machine.closePending = false;
        return PlatformEventClose;
    }
    return PlatformEventNone;
}

void HeadlessSetPictureScale(int scale) {
    g_machine.pictureScale = scale;
}

int PlatformPictureScale() {
    return g_machine.pictureScale;
}

bool PlatformFullScreen() {
    return g_machine.fullScreen;
}

bool PlatformWindowActive() {
    return g_machine.windowActive;
}

uint32_t PlatformMilliseconds() {
    return g_machine.time;
}
uint32_t PlatformCalendarTime() {
    return g_machine.seed;
}

// A day that never changes and the hours of the virtual clock, so names are the same every run.
std::string PlatformDateTimeName() {
    uint32_t seconds = g_machine.time / 1000;
    char name[32];
    std::snprintf(name, sizeof(name), "2000-01-01_%02u-%02u-%02u", seconds / 3600 % 24,
                  seconds / 60 % 60, seconds % 60);
    return name;
}

// The game leaves a picture it has shown alone until its next frame, so the picture is copied
// only when someone looks at it between two frames, not at every frame.
void PlatformPresent(const uint16_t* pixels) {
    g_machine.shown = pixels;
    ++g_machine.presentCount;
}

bool PlatformReadKeys(uint8_t keys[256]) {
    if (g_machine.textInput) {
        TypeKeysPressed(g_machine.keysRead.data(), g_machine.keys.data(), g_machine.typed);
    }
    g_machine.keysRead = g_machine.keys;
    std::memcpy(keys, g_machine.keys.data(), g_machine.keys.size());
    return true;
}

void PlatformTextInput(bool on) {
    g_machine.textInput = on;
    g_machine.typed.clear();
}

std::u32string PlatformTakeTypedText() {
    std::u32string typed;
    typed.swap(g_machine.typed);
    return typed;
}

std::string PlatformProgramFolder() {
    if (g_machine.programFolder.empty()) {
        g_machine.programFolder = PlatformExecutableFolder();
    }
    return g_machine.programFolder;
}

// Nothing is searched: the assets are where the program lies, or where a test put them.
std::string PlatformFindAssetFolder(std::vector<std::string>& searched) {
    searched = {PlatformProgramFolder()};
    return searched.front();
}

// The scores stay in the current folder, so that a run is wholly set up by its working folder.
std::string PlatformDataFolder(FolderUse, std::string& whyNone) {
    whyNone = g_machine.noDataFolder;
    return "";
}

const char* PlatformAssetPlaces() {
    return "beside the program";
}

const char* PlatformDataPlace() {
    return "the current folder";
}
