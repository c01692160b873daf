// Where the window stands as a window: the place the player left it in, moved onto a screen that
// can show it, so a screen unplugged since or a smaller desktop never hides it.
#include <algorithm>
#include <string_view>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kDefaultScale = 2;
constexpr int kDefaultWidth = kScreenWidth * kDefaultScale;
constexpr int kDefaultHeight = kScreenHeight * kDefaultScale;

// The usable part of the screen that shows most of the place, or of the first screen; 'display'
// is that screen's number.
SDL_Rect ScreenFor(const SDL_Rect& place, int* display = nullptr) {
    SDL_Rect best{0, 0, kDefaultWidth, kDefaultHeight};
    int bestArea = -1;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(index, &bounds) != 0) {
            continue;
        }
        SDL_Rect shown{};
        int area = SDL_IntersectRect(&place, &bounds, &shown) == SDL_TRUE ? shown.w * shown.h : 0;
        if (area > bestArea) {
            best = bounds;
            bestArea = area;
            if (display != nullptr) {
                *display = index;
            }
        }
    }
    return best;
}

// 640x480 at the desktop's scale, counted in the screen's pixels: the largest whole scale of the
// picture within that and within the screen; a screen too small for twice the picture gets what
// room it has, as ever.
SDL_Rect FirstPlace() {
    int display = 0;
    SDL_Rect screen = ScreenFor(SDL_Rect{0, 0, 1, 1}, &display);
    int fits = std::min(screen.w / kScreenWidth, screen.h / kScreenHeight);
    int scaled = kDefaultScale * DesktopScalePercent(display) / 100;
    int scale = std::max(kDefaultScale, std::min(scaled, fits));
    SDL_Rect place{0, 0, std::min(kScreenWidth * scale, screen.w),
                   std::min(kScreenHeight * scale, screen.h)};
    place.x = screen.x + (screen.w - place.w) / 2;
    place.y = screen.y + (screen.h - place.h) / 2;
    return place;
}

int Within(int position, int length, int start, int room) {
    return std::max(start, std::min(position, start + room - length));
}

}  // namespace

SDL_Rect FitWindowPlace(const WindowPlace& wanted) {
    if (wanted.width <= 0 || wanted.height <= 0) {
        return FirstPlace();
    }
    SDL_Rect place{wanted.x, wanted.y, std::max(wanted.width, kScreenWidth),
                   std::max(wanted.height, kScreenHeight)};
    SDL_Rect screen = ScreenFor(place);
    // Too big for the screen now: the largest whole scale of the picture that fits it.
    if (place.w > screen.w || place.h > screen.h) {
        int scale = std::max(1, std::min(screen.w / kScreenWidth, screen.h / kScreenHeight));
        place.w = kScreenWidth * scale;
        place.h = kScreenHeight * scale;
    }
    place.x = Within(place.x, place.w, screen.x, screen.w);
    place.y = Within(place.y, place.h, screen.y, screen.h);
    return place;
}

// On X11 the window manager's frame stands between the window and where it was asked to be;
// elsewhere a window is placed by itself.
SDL_Point FrameSize(SDL_Window* window) {
    SDL_Point frame{0, 0};
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_GetWindowBordersSize(window, &frame.y, &frame.x, nullptr, nullptr);
    }
    return frame;
}
