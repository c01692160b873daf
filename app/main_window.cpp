// The window's side of the program: one message at most between two frames, and the loop that
// ends only when the window has been told to go.
#include "app/main_window.h"

#include "app/frame_driver.h"
#include "app/settings_file.h"
#include "core/notice.h"
#include "platform/platform.h"
#include "replay/replay_frames.h"
#include "video/bmp_decoder.h"
#include "video/embedded_resources.h"

namespace {

bool g_loopEnded = false;

void SetWindowIcon() {
    const EmbeddedResource* icon = FindEmbeddedResource("icon");
    if (icon == nullptr) {
        return;
    }
    std::unique_ptr<Surface> pixels = DecodeBmp(icon->bytes, icon->size);
    if (pixels != nullptr) {
        PlatformSetIcon(pixels->width, pixels->height, pixels->pixels.data());
    }
}

// What the window does with a message it is given.
void MainWindowProc(WindowMessage message) {
    switch (message) {
        case MsgDestroy:
            PostWindowMessage(MsgQuit);
            break;
        case MsgClose:
            // A closed window is destroyed, and a destroyed window ends the program.
            PostWindowMessage(MsgDestroy);
            break;
        default:
            break;
    }
}

WindowMessage TakeMessage() {
    WindowMessage posted = TakePostedMessage();
    if (posted != MsgNone) {
        return posted;
    }
    switch (PlatformPollEvent()) {
        case PlatformEventClose:
            return MsgClose;
        case PlatformEventOther:
            return MsgOther;
        default:
            return MsgNone;
    }
}

}  // namespace

bool StartProgram(bool fullScreen, bool verbose) {
    PlatformHideCursor();
    ClearWindowMessages();
    g_loopEnded = false;
    if (!PlatformOpenWindow("Poo", fullScreen, StoredWindowPlace())) {
        TellFailedStart(std::string("no display to open the game's window on (") +
                        PlatformLastError() + ")");
        return false;
    }
    if (verbose) {
        Tell(std::string("the picture is ") + PlatformPresenting());
    }
    SetWindowIcon();
    InitializeGame();
    return true;
}

bool RunMessageLoopPass() {
    if (g_loopEnded) {
        return false;
    }
    WindowMessage message = TakeMessage();
    if (message == MsgQuit) {
        g_loopEnded = true;
        return false;
    }
    MainWindowProc(message);
    RunFrame();
    return true;
}

int FinishProgram() {
    KeepWindowPlace();
    ShutdownGame();
    PlatformCloseWindow();
    return 0;
}

int RunProgram(bool fullScreen, bool verbose, const Replay* watched) {
    if (!StartProgram(fullScreen, verbose)) {
        return 1;
    }
    if (watched != nullptr) {
        PlayReplayAtTitle(*watched, PlaybackWatch);
    }
    while (RunMessageLoopPass()) {
    }
    return FinishProgram();
}
