// The window's state as the game asks for it: full screen or not, the player's or not. Focus is
// followed from its events rather than read from the window's flags: a window that never had the
// focus (a screen without a window manager) is still played, as it always was, and only a window
// the player leaves pauses the game.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool g_focusLost = false;
bool g_watching = false;

int NoteFocus(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) {
        return 0;
    }
    if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        g_focusLost = true;
    } else if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        g_focusLost = false;
    }
    return 0;
}

}  // namespace

void WatchWindowFocus() {
    g_focusLost = false;
    if (g_watching) {
        SDL_DelEventWatch(NoteFocus, nullptr);
    }
    SDL_AddEventWatch(NoteFocus, nullptr);
    g_watching = true;
}

int PlatformPictureScale() {
    SDL_Window* window = GameWindow();
    if (window == nullptr) {
        return 1;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return PicturePlace(width, height).w / kScreenWidth;
}

bool PlatformFullScreen() {
    SDL_Window* window = GameWindow();
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool PlatformWindowActive() {
    SDL_Window* window = GameWindow();
    if (window == nullptr) {
        return true;
    }
    Uint32 flags = SDL_GetWindowFlags(window);
    return !g_focusLost && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}
