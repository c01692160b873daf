// A window taken away from under the game (destroyed by another X client rather than closed by the
// player) ends the game as a closed window does, instead of Xlib's fatal error.
#include <SDL_syswm.h>

#include "platform/sdl/sdl_backend.h"

namespace {

using XSetErrorHandlerFunction = XErrorHandler (*)(XErrorHandler);
using XSyncFunction = int (*)(Display*, Bool);

// SDL reaches Xlib at run time, so the game does the same rather than linking it.
void* g_xlib = nullptr;
XSetErrorHandlerFunction g_setErrorHandler = nullptr;
XSyncFunction g_sync = nullptr;
XErrorHandler g_previousHandler = nullptr;
Display* g_display = nullptr;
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
    if (g_setErrorHandler == nullptr || g_sync == nullptr) {
        SDL_UnloadObject(g_xlib);
        g_xlib = nullptr;
        return;
    }
    g_display = info.info.x11.display;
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
