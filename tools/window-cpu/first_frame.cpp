// Preloaded into a program by startup.sh: the first time the program hands a picture to SDL to
// show, the wall-clock time and the CPU used are printed on stderr and the program ends there.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

// The wall-clock time in nanoseconds, then the CPU the program used so far in microseconds.
[[noreturn]] void Shown() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    std::fprintf(stderr, "first frame %lld%09ld %lld\n", static_cast<long long>(now.tv_sec),
                 now.tv_nsec, static_cast<long long>(used.tv_sec) * 1000000 + used.tv_nsec / 1000);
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
