// The picture put straight onto the window's own pixels: each 5-6-5 colour looked up once in the
// window's format, channel by channel, each pixel repeated by the whole scale, and the rectangles
// that changed handed to the display server in shared memory. Without a graphics card this costs a
// small part of what drawing the picture through a software GL costs.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/picture/changed_areas.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The window's value of each 5-6-5 channel, made again when the window's format changes: in the
// window's packed formats a colour's value is its three channels' values together, so 128 values
// serve all 65,536 colours.
struct Palette {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    Uint32 red[32] = {};
    Uint32 green[64] = {};
    Uint32 blue[32] = {};
    Uint32 operator[](uint16_t pixel) const {
        return red[pixel >> 11] | green[(pixel >> 5) & 0x3f] | blue[pixel & 0x1f];
    }
};

Palette g_palette;

// The black around the picture is painted only when the window's pixels are new or were shown
// to the player afresh; every other frame scales and hands the display server only the
// rectangles of the picture that changed since the picture before, which stays in the window's
// pixels.
struct Painted {
    const SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    bool stale = true;
    std::vector<uint16_t> shown;  // the picture in the window now
};

Painted g_painted;
bool g_watching = false;

int NoteRepaint(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                g_painted.stale = true;
                break;
            default:
                break;
        }
    }
    return 0;
}

bool WholeWindowNeedsPainting(const SDL_Surface* surface) {
    return g_painted.stale || g_painted.surface != surface || g_painted.width != surface->w ||
           g_painted.height != surface->h;
}

void MakePalette(const SDL_PixelFormat* format) {
    if (g_palette.format == format->format) {
        return;
    }
    for (Uint32 level = 0; level < 64; ++level) {
        const auto five = static_cast<Uint8>((level & 0x1f) << 3 | (level & 0x1f) >> 2);
        const auto six = static_cast<Uint8>(level << 2 | level >> 4);
        g_palette.green[level] = SDL_MapRGB(format, 0, six, 0);
        if (level < 32) {
            g_palette.red[level] = SDL_MapRGB(format, five, 0, 0);
            g_palette.blue[level] = SDL_MapRGB(format, 0, 0, five);
        }
    }
    g_palette.format = format->format;
}

// The area of the picture, scaled onto the window's pixels.
template <typename Pixel>
void ScaleOnto(SDL_Surface* surface, const uint16_t* pixels, const SDL_Rect& place, int scale,
               const PictureArea& area) {
    const size_t rowBytes = static_cast<size_t>(area.right - area.left) * scale * sizeof(Pixel);
    const ptrdiff_t left =
        static_cast<ptrdiff_t>(place.x + area.left * scale) * static_cast<ptrdiff_t>(sizeof(Pixel));
    for (int y = area.top; y < area.bottom; ++y) {
        auto* line = static_cast<Uint8*>(surface->pixels) +
                     static_cast<ptrdiff_t>(place.y + y * scale) * surface->pitch;
        Pixel* row = reinterpret_cast<Pixel*>(line + left);
        const uint16_t* from = pixels + y * kScreenWidth;
        for (int x = area.left; x < area.right; ++x) {
            Pixel value = static_cast<Pixel>(g_palette[from[x]]);
            std::fill_n(row + (x - area.left) * scale, scale, value);
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(line + static_cast<ptrdiff_t>(copy) * surface->pitch + left, row, rowBytes);
        }
    }
}

// Formats of three bytes a pixel are rare; SDL's own scaling serves them.
void ScaleWithSdl(SDL_Surface* surface, const uint16_t* pixels, SDL_Rect place) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint16_t*>(pixels), kScreenWidth, kScreenHeight, 16,
        kScreenWidth * static_cast<int>(sizeof(uint16_t)), SDL_PIXELFORMAT_RGB565);
    if (picture != nullptr) {
        SDL_BlitScaled(picture, nullptr, surface, &place);
        SDL_FreeSurface(picture);
    }
}

void BlackAround(SDL_Surface* surface, const SDL_Rect& place) {
    const SDL_Rect bars[] = {
        {0, 0, surface->w, place.y},
        {0, place.y + place.h, surface->w, surface->h - place.y - place.h},
        {0, place.y, place.x, place.h},
        {place.x + place.w, place.y, surface->w - place.x - place.w, place.h},
    };
    Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(surface, &bar, black);
        }
    }
}

}  // namespace

SDL_Rect PicturePlace(int width, int height) {
    int scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    return SDL_Rect{(width - kScreenWidth * scale) / 2, (height - kScreenHeight * scale) / 2,
                    kScreenWidth * scale, kScreenHeight * scale};
}

namespace {

void ScaleAreas(SDL_Surface* surface, const uint16_t* pixels, const SDL_Rect& place,
                const std::vector<PictureArea>& areas) {
    const int scale = place.w / kScreenWidth;
    for (const PictureArea& area : areas) {
        if (surface->format->BytesPerPixel == 4) {
            ScaleOnto<Uint32>(surface, pixels, place, scale, area);
        } else {
            ScaleOnto<Uint16>(surface, pixels, place, scale, area);
        }
    }
}

}  // namespace

void ShowOnWindowSurface(SDL_Window* window, const uint16_t* pixels) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->w < kScreenWidth || surface->h < kScreenHeight) {
        return;
    }
    const SDL_Rect place = PicturePlace(surface->w, surface->h);
    const int bytes = surface->format->BytesPerPixel;
    const bool whole = WholeWindowNeedsPainting(surface) || (bytes != 2 && bytes != 4);
    const std::vector<PictureArea> areas = whole ? std::vector<PictureArea>{kWholePicture}
                                                 : ChangedAreas(pixels, g_painted.shown.data());
    if (areas.empty()) {
        return;  // the window shows this picture already
    }
    if (SDL_LockSurface(surface) != 0) {
        return;
    }
    MakePalette(surface->format);
    if (bytes == 2 || bytes == 4) {
        ScaleAreas(surface, pixels, place, areas);
        SDL_UnlockSurface(surface);
    } else {
        SDL_UnlockSurface(surface);
        ScaleWithSdl(surface, pixels, place);
    }
    if (whole) {
        BlackAround(surface, place);
        SDL_UpdateWindowSurface(window);
        g_painted.surface = surface;
        g_painted.width = surface->w;
        g_painted.height = surface->h;
        g_painted.stale = false;
        g_painted.shown.assign(pixels, pixels + kScreenWidth * kScreenHeight);
        return;
    }
    const int scale = place.w / kScreenWidth;
    std::vector<SDL_Rect> changed;
    for (const PictureArea& area : areas) {
        changed.push_back({place.x + area.left * scale, place.y + area.top * scale,
                           (area.right - area.left) * scale, (area.bottom - area.top) * scale});
    }
    SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
    CopyAreas(pixels, areas, g_painted.shown.data());
}

void WatchWindowPixels() {
    g_painted = Painted{};
    if (g_watching) {
        SDL_DelEventWatch(NoteRepaint, nullptr);
    }
    SDL_AddEventWatch(NoteRepaint, nullptr);
    g_watching = true;
}
