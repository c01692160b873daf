// A window taken away from under the game (destroyed by another X client rather than closed by the
// player) ends the game as a closed window does, instead of Xlib's fatal error.
#include <SDL_syswm.h>

#include "platform/sdl/sdl_backend.h"

namespace {

using XSetErrorHandlerFunction = XErrorHandler (*)(XErrorHandler);
using XSyncFunction = int (*)(Display*, Bool);
using XGetWindowAttributesFunction = Status (*)(Display*, Window, XWindowAttributes*);
using XPutBackEventFunction = int (*)(Display*, XEvent*);

// SDL reaches Xlib at run time, so the game does the same rather than linking it.
void* g_xlib = nullptr;
XSetErrorHandlerFunction g_setErrorHandler = nullptr;
XSyncFunction g_sync = nullptr;
XGetWindowAttributesFunction g_getAttributes = nullptr;
XPutBackEventFunction g_putBack = nullptr;
XErrorHandler g_previousHandler = nullptr;
Display* g_display = nullptr;
Window g_xWindow = 0;
bool g_lost = false;

// The game's window is the only one it has, so a window or drawable the server no longer knows
// is that window: the reports do not always name it. Once it is gone, whatever depended on it
// may complain too, and none of that matters any more.
int NoticeLostWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        g_lost = true;
    }
    if (g_lost) {
        return 0;
    }
    return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
}

// Before it destroys a window, SDL hides it and waits for the server to say it is unmapped. A
// window another program destroyed is never unmapped again, and under a window manager the news
// that it was went elsewhere: the game gives SDL that news itself, so shut-down goes on.
void AnswerUnmapWaitForLostWindow() {
    XWindowAttributes attributes;
    if (g_getAttributes(g_display, g_xWindow, &attributes) != 0) {
        return;
    }
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = g_display;
    unmapped.xunmap.event = g_xWindow;
    unmapped.xunmap.window = g_xWindow;
    g_putBack(g_display, &unmapped);
}

}  // namespace

void WatchForLostWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    g_xlib = SDL_LoadObject("libX11.so.6");
    if (g_xlib == nullptr) {
        return;
    }
    g_setErrorHandler =
        reinterpret_cast<XSetErrorHandlerFunction>(SDL_LoadFunction(g_xlib, "XSetErrorHandler"));
    g_sync = reinterpret_cast<XSyncFunction>(SDL_LoadFunction(g_xlib, "XSync"));
    g_getAttributes = reinterpret_cast<XGetWindowAttributesFunction>(
        SDL_LoadFunction(g_xlib, "XGetWindowAttributes"));
    g_putBack = reinterpret_cast<XPutBackEventFunction>(SDL_LoadFunction(g_xlib, "XPutBackEvent"));
    if (g_setErrorHandler == nullptr || g_sync == nullptr || g_getAttributes == nullptr ||
        g_putBack == nullptr) {
        SDL_UnloadObject(g_xlib);
        g_xlib = nullptr;
        return;
    }
    g_display = info.info.x11.display;
    g_xWindow = info.info.x11.window;
    g_lost = false;
    g_previousHandler = g_setErrorHandler(NoticeLostWindow);
}

bool WindowWasLost() {
    return g_lost;
}

void DestroyWatchedWindow(SDL_Window* window, SDL_Renderer* renderer) {
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (g_xlib != nullptr) {
        AnswerUnmapWaitForLostWindow();
    }
    SDL_DestroyWindow(window);
    if (g_xlib == nullptr) {
        return;
    }
    g_sync(g_display, False);
    g_setErrorHandler(g_previousHandler);
    SDL_UnloadObject(g_xlib);
    g_xlib = nullptr;
    g_lost = false;
}
