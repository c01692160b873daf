// On Windows the window ends through its own messages, which SDL turns into a close like the
// player's: there is nothing more to watch for.
#include "platform/sdl/sdl_backend.h"

void WatchForLostWindow(SDL_Window*) {}

bool WindowWasLost() {
    return false;
}

void DestroyWatchedWindow(SDL_Window* window, SDL_Renderer* renderer) {
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
}
