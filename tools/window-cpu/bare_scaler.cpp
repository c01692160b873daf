// The least a program can do to show a 320x240 picture in a window: a picture in the window's own
// format, changed a little every frame, scaled by SDL by the largest whole factor that fits and
// centred on black painted with the first picture, only its rectangle handed to the display server,
// 60 times a second. window-cpu.sh sets the game's CPU beside this program's.
#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

SDL_Rect Place(const SDL_Surface* window) {
    int scale = std::max(1, std::min(window->w / kWidth, window->h / kHeight));
    return SDL_Rect{(window->w - kWidth * scale) / 2, (window->h - kHeight * scale) / 2,
                    kWidth * scale, kHeight * scale};
}

}  // namespace

int main(int argc, char** argv) {
    bool fullScreen = argc < 2 || std::strcmp(argv[1], "--window") != 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("no display: %s", SDL_GetError());
        return 1;
    }
    SDL_Rect desktop{0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &desktop);
    SDL_Window* window = fullScreen
                             ? SDL_CreateWindow("bare scaler", desktop.x, desktop.y, desktop.w,
                                                desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP)
                             : SDL_CreateWindow("bare scaler", SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr) {
        SDL_Log("no window: %s", SDL_GetError());
        return 1;
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, surface->format->format);
    Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 0;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                return 0;
            }
        }
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 40, 90, 40));
        SDL_Rect bar{static_cast<int>(frame % kWidth), 0, 16, kHeight};
        SDL_FillRect(picture, &bar, SDL_MapRGB(picture->format, 250, 220, 60));
        SDL_Rect place = Place(surface);
        if (frame == 0) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        }
        SDL_BlitScaled(picture, nullptr, surface, &place);
        if (frame == 0) {
            SDL_UpdateWindowSurface(window);
        } else {
            SDL_UpdateWindowSurfaceRects(window, &place, 1);
        }
        Uint64 next = start + (frame + 1) * 1000 / 60;
        Uint64 now = SDL_GetTicks64();
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        }
    }
}
