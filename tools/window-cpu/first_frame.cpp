// Preloaded into a program by startup.sh: the first time the program hands a picture to SDL to
// show, the wall-clock time is printed on stderr and the program ends there.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

[[noreturn]] void Shown() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first frame %lld%09ld\n", static_cast<long long>(now.tv_sec),
                 now.tv_nsec);
    _exit(0);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_UpdateWindowSurface(SDL_Window* window) {
    Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface")(window);
    Shown();
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects")(window, rects,
                                                                                     count);
    Shown();
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
    Shown();
}
}
