// Surfaces are plain pixel buffers in memory, so nothing here can be lost to another program and
// a flip never has to be retried: FlipScreen hands the finished picture to the platform at once.
#include "video/display.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/platform.h"

Surface* g_primarySurface = nullptr;
Surface* g_backBuffer = nullptr;
Clipper* g_backBufferClipper = nullptr;
uint16_t* g_backBufferBits = nullptr;
int32_t g_backBufferPitch = 0;

namespace {

Surface* NewSurface(int32_t width, int32_t height, bool colorKey) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return nullptr;
    }
    Surface* surface = new Surface;
    surface->width = width;
    surface->height = height;
    surface->colorKey = colorKey;
    surface->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return surface;
}

// Copies count sprite pixels over the pixels below, leaving out the transparent 0. Done many
// pixels at a time without a branch per pixel, which the black edges of sprites would mispredict.
void BlendRow(const uint16_t* from, uint16_t* to, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i transparent = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        __m128i clear = _mm_cmpeq_epi16(source, transparent);
        below = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), below);
    }
#else
    // Four pixels in one word: each pixel that is not 0 gets all ones in the mask.
    constexpr uint64_t kLow15 = 0x7fff7fff7fff7fffull;
    constexpr uint64_t kTop = 0x8000800080008000ull;
    for (; i + 4 <= count; i += 4) {
        uint64_t source, below;
        std::memcpy(&source, from + i, sizeof(source));
        std::memcpy(&below, to + i, sizeof(below));
        uint64_t kept = ((((source & kLow15) + kLow15) | source) & kTop) >> 15;
        kept *= 0xffffull;
        below = (source & kept) | (below & ~kept);
        std::memcpy(to + i, &below, sizeof(below));
    }
#endif
    for (; i < count; ++i) {
        to[i] = from[i] != kTransparentColor ? from[i] : to[i];
    }
}

// Copies the part of source (0,0)-(width,height) that lands inside clip, leaving out 0 pixels.
void BlitClipped(int32_t x, int32_t y, int32_t width, int32_t height, const Surface& source,
                 const Rect& clip) {
    Rect inside{std::max(clip.left, 0), std::max(clip.top, 0),
                std::min(clip.right, g_backBuffer->width),
                std::min(clip.bottom, g_backBuffer->height)};
    int64_t left = std::max<int64_t>(x, inside.left);
    int64_t top = std::max<int64_t>(y, inside.top);
    int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width, inside.right);
    int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height, inside.bottom);
    if (left >= right) {
        return;
    }
    size_t count = static_cast<size_t>(right - left);
    for (int64_t row = top; row < bottom; ++row) {
        const uint16_t* from =
            &source.pixels[static_cast<size_t>((row - y) * source.width + (left - x))];
        uint16_t* to = &g_backBuffer->pixels[static_cast<size_t>(row * g_backBuffer->width + left)];
        if (source.colorKey && !source.opaque) {
            BlendRow(from, to, count);
        } else {
            std::memcpy(to, from, count * sizeof(uint16_t));
        }
    }
}

}  // namespace

bool CreateDisplay(int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (bitsPerPixel != 16 || width != kScreenWidth || height != kScreenHeight) {
        return false;
    }
    g_primarySurface = NewSurface(width, height, false);
    g_backBuffer = NewSurface(width, height, false);
    FillSurface(g_primarySurface, 0);
    FillSurface(g_backBuffer, 0);
    return true;
}

void ReleaseDisplay() {
    ReleaseSurface(g_backBuffer);
    ReleaseSurface(g_primarySurface);
    delete g_backBufferClipper;
    g_backBufferClipper = nullptr;
    g_backBufferBits = nullptr;
    g_backBufferPitch = 0;
}

Clipper* AttachClipper(Surface* surface, int32_t count, const Rect* rects) {
    if (surface == nullptr || count < 0 || (count > 0 && rects == nullptr)) {
        return nullptr;
    }
    Clipper* clipper = new Clipper;
    clipper->rects.assign(rects, rects + count);
    clipper->bounds = Rect{64000, 64000, -64000, -64000};
    for (const Rect& rect : clipper->rects) {
        clipper->bounds.left = std::min(clipper->bounds.left, rect.left);
        clipper->bounds.top = std::min(clipper->bounds.top, rect.top);
        clipper->bounds.right = std::max(clipper->bounds.right, rect.right);
        clipper->bounds.bottom = std::max(clipper->bounds.bottom, rect.bottom);
    }
    surface->clipper = clipper;
    return clipper;
}

int32_t FillSurface(Surface* surface, uint16_t color) {
    if (surface == nullptr) {
        return -1;
    }
    surface->opaque = color != kTransparentColor;
    if ((color & 0xff) == (color >> 8)) {
        std::memset(surface->pixels.data(), color & 0xff,
                    surface->pixels.size() * sizeof(uint16_t));
    } else {
        std::fill(surface->pixels.begin(), surface->pixels.end(), color);
    }
    return 0;
}

bool FlipScreen() {
    if (g_backBufferBits != nullptr || g_backBuffer == nullptr || g_primarySurface == nullptr) {
        return false;
    }
    // After a flip the back buffer holds the picture shown before, as a flipping chain leaves it.
    std::swap(g_primarySurface->pixels, g_backBuffer->pixels);
    PlatformPresent(g_primarySurface->pixels.data());
    return true;
}

bool CreateSurface(int32_t width, int32_t height, Surface** result) {
    if (result == nullptr) {
        return false;
    }
    *result = NewSurface(width, height, true);
    return *result != nullptr;
}

void ReleaseSurface(Surface*& surface) {
    delete surface;
    surface = nullptr;
}

bool BlitSprite(int32_t x, int32_t y, int32_t width, int32_t height, const Surface* source) {
    if (g_backBuffer == nullptr || source == nullptr || g_backBufferBits != nullptr || width <= 0 ||
        height <= 0 || width > source->width || height > source->height) {
        return false;
    }
    if (g_backBuffer->clipper == nullptr) {
        BlitClipped(x, y, width, height, *source,
                    Rect{0, 0, g_backBuffer->width, g_backBuffer->height});
        return true;
    }
    for (const Rect& clip : g_backBuffer->clipper->rects) {
        BlitClipped(x, y, width, height, *source, clip);
    }
    return true;
}

uint16_t* LockBackBuffer() {
    if (g_backBufferBits == nullptr && g_backBuffer != nullptr) {
        g_backBufferBits = g_backBuffer->pixels.data();
        g_backBufferPitch = g_backBuffer->width * 2;
    }
    return g_backBufferBits;
}

bool UnlockBackBuffer() {
    if (g_backBufferBits == nullptr) {
        return false;
    }
    g_backBufferBits = nullptr;
    g_backBufferPitch = 0;
    return true;
}

void PlotPixel(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue, uint16_t* bits,
               int32_t pitch) {
    uint32_t value = static_cast<uint32_t>(blue & 31) | (static_cast<uint32_t>(green & 63) << 5) |
                     (static_cast<uint32_t>(red & 31) << 11);
    bits[x + y * (pitch / 2)] = static_cast<uint16_t>(value);
}

void DrawHorizontalLine(int32_t x, int32_t y, int32_t length, int32_t red, int32_t green,
                        int32_t blue, uint16_t* bits, int32_t pitch) {
    for (int32_t i = 0; i < length; ++i) {
        PlotPixel(x + i, y, red, green, blue, bits, pitch);
    }
}
