// Surfaces are plain pixel buffers in memory, so nothing here can be lost to another program and
// a flip never has to be retried: FlipScreen hands the finished picture to the platform at once.
#include "video/display.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

// Sprites blend eight pixels at a time where the machine has SSE2, else one at a time; a build
// may choose the one-at-a-time path (POO_PORTABLE_BLEND) to test it on any machine.
#if defined(__SSE2__) && !defined(POO_PORTABLE_BLEND)
#define POO_BLEND_EIGHT 1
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

// A clear of the back buffer waits for the next drawing: a plain copy over the whole screen,
// such as a background, makes it needless; anything else has it done first.
bool g_clearPending = false;
uint16_t g_clearColor = 0;
// The picture as shown with something drawn over it, kept until the next one is shown.
std::vector<uint16_t> g_shownCopy;

// What a screen's pixels are known to hold: a whole-screen picture, the background, with the
// areas drawn over it since. Drawing that background again then copies only those areas back.
struct ScreenHistory {
    const Surface* background = nullptr;  // none known
    std::vector<Rect> drawnOver;
    // The still picture it holds, by the name its screen gave it, and the surfaces then.
    std::string named;
    uint64_t namedSurfaces = 0;
};
// More areas than this make a plain copy of the whole background as cheap.
constexpr size_t kMostAreasKept = 96;
ScreenHistory g_backHistory;
ScreenHistory g_primaryHistory;
bool g_backgroundsWhole = false;
// Counts the changes of any surface: a name given before one is no longer true.
uint64_t g_surfaceChanges = 0;

void Forget(ScreenHistory& history) {
    history.background = nullptr;
    history.drawnOver.clear();
    history.named.clear();
}

// A surface whose pixels may have changed, or that is gone, is no screen's background any more.
void ForgetBackground(const Surface* surface) {
    ++g_surfaceChanges;
    for (ScreenHistory* history : {&g_backHistory, &g_primaryHistory}) {
        if (history->background == surface) {
            Forget(*history);
        }
    }
}

int64_t Area(const Rect& rect) {
    return static_cast<int64_t>(rect.right - rect.left) * (rect.bottom - rect.top);
}

// Areas drawn one beside the other, as a number's digits, are kept as one when that copies no
// more pixels.
void NoteDrawn(const Rect& area) {
    ScreenHistory& history = g_backHistory;
    history.named.clear();
    if (history.background == nullptr) {
        return;
    }
    if (!history.drawnOver.empty()) {
        Rect& last = history.drawnOver.back();
        Rect both{std::min(last.left, area.left), std::min(last.top, area.top),
                  std::max(last.right, area.right), std::max(last.bottom, area.bottom)};
        if (Area(both) <= Area(last) + Area(area)) {
            last = both;
            return;
        }
    }
    if (history.drawnOver.size() == kMostAreasKept) {
        Forget(history);
        return;
    }
    history.drawnOver.push_back(area);
}

void Fill(Surface& surface, uint16_t color) {
    if ((color & 0xff) == (color >> 8)) {
        std::memset(surface.pixels.data(), color & 0xff, surface.pixels.size() * sizeof(uint16_t));
    } else {
        std::fill(surface.pixels.begin(), surface.pixels.end(), color);
    }
}

void FinishPendingClear() {
    if (g_clearPending) {
        g_clearPending = false;
        Fill(*g_backBuffer, g_clearColor);
        Forget(g_backHistory);
    }
}

bool CoversBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) {
    return x <= 0 && y <= 0 && static_cast<int64_t>(x) + width >= g_backBuffer->width &&
           static_cast<int64_t>(y) + height >= g_backBuffer->height;
}

bool CoversBackBuffer(const Rect& rect) {
    return CoversBackBuffer(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Whether this blit writes every pixel of the back buffer.
bool PaintsWholeBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height,
                           const Surface& source) {
    if ((source.colorKey && !source.opaque) || !CoversBackBuffer(x, y, width, height)) {
        return false;
    }
    const Clipper* clipper = g_backBuffer->clipper;
    return clipper == nullptr ||
           std::any_of(clipper->rects.begin(), clipper->rects.end(),
                       [](const Rect& clip) { return CoversBackBuffer(clip); });
}

#if defined(POO_BLEND_EIGHT)
// Eight sprite pixels over the eight below, leaving out the transparent 0.
inline __m128i Blended8(const uint16_t* from, const uint16_t* to) {
    __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    __m128i clear = _mm_cmpeq_epi16(source, _mm_setzero_si128());
    return _mm_or_si128(source, _mm_and_si128(clear, below));
}

inline void Blend8(const uint16_t* from, uint16_t* to) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), Blended8(from, to));
}
#endif

// Copies count sprite pixels over the pixels below, leaving out the transparent 0. Done many
// pixels at a time without a branch per pixel, which the black edges of sprites would mispredict.
void BlendRow(const uint16_t* from, uint16_t* to, size_t count) {
    size_t i = 0;
#if defined(POO_BLEND_EIGHT)
    if (count >= 8) {
        // The last eight may overlap the group before them. They are blended from the pixels
        // as they were and stored last, which gives the same pixels and reads nothing that was
        // just stored.
        const size_t tail = count - 8;
        const __m128i last = Blended8(from + tail, to + tail);
        for (; i + 8 < count; i += 8) {
            Blend8(from + i, to + i);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + tail), last);
        return;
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
        below = source | (below & ~kept);
        std::memcpy(to + i, &below, sizeof(below));
    }
#endif
    for (; i < count; ++i) {
        to[i] = from[i] != kTransparentColor ? from[i] : to[i];
    }
}

// Rows of count pixels, from and to each a whole row of their surface apart.
void BlendRows(const uint16_t* from, size_t fromWidth, uint16_t* to, size_t toWidth, size_t count,
               size_t rows) {
#if defined(POO_BLEND_EIGHT)
    // The width of the game's figures and of the curtain, done without a loop inside the row.
    if (count == 16) {
        for (size_t row = 0; row < rows; ++row, from += fromWidth, to += toWidth) {
            Blend8(from, to);
            Blend8(from + 8, to + 8);
        }
        return;
    }
#endif
    for (size_t row = 0; row < rows; ++row, from += fromWidth, to += toWidth) {
        BlendRow(from, to, count);
    }
}

// Copies the part of source (0,0)-(width,height) that lands inside clip, leaving out 0 pixels.
void BlitClipped(int32_t x, int32_t y, int32_t width, int32_t height, const Surface& source,
                 const Rect& clip) {
    const bool plain = !source.colorKey || source.opaque;
    // A colour-keyed sprite keeps to its visible part: the rest would leave every pixel alone.
    Rect part = plain ? Rect{0, 0, width, height} : source.visible;
    Rect inside{std::max(clip.left, 0), std::max(clip.top, 0),
                std::min(clip.right, g_backBuffer->width),
                std::min(clip.bottom, g_backBuffer->height)};
    int64_t left = std::max<int64_t>(static_cast<int64_t>(x) + std::max(part.left, 0), inside.left);
    int64_t top = std::max<int64_t>(static_cast<int64_t>(y) + std::max(part.top, 0), inside.top);
    int64_t right =
        std::min<int64_t>(static_cast<int64_t>(x) + std::min(part.right, width), inside.right);
    int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(y) + std::min(part.bottom, height), inside.bottom);
    if (left >= right || top >= bottom) {
        return;
    }
    FinishPendingClear();
    NoteDrawn(Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                   static_cast<int32_t>(right), static_cast<int32_t>(bottom)});
    const auto fromWidth = static_cast<size_t>(source.width);
    const auto toWidth = static_cast<size_t>(g_backBuffer->width);
    const auto count = static_cast<size_t>(right - left);
    const auto rows = static_cast<size_t>(bottom - top);
    const uint16_t* from = source.pixels.data() + static_cast<size_t>(top - y) * fromWidth +
                           static_cast<size_t>(left - x);
    uint16_t* to = g_backBuffer->pixels.data() + static_cast<size_t>(top) * toWidth +
                   static_cast<size_t>(left);
    if (!plain) {
        BlendRows(from, fromWidth, to, toWidth, count, rows);
    } else if (count == fromWidth && count == toWidth) {
        // Whole rows on both sides lie one after the other: one copy does them all.
        std::memcpy(to, from, rows * count * sizeof(uint16_t));
    } else {
        for (size_t row = 0; row < rows; ++row, from += fromWidth, to += toWidth) {
            std::memcpy(to, from, count * sizeof(uint16_t));
        }
    }
}

// A plain picture the size of the screen drawn over all of it, as the restaurant's floor is.
bool IsBackground(int32_t x, int32_t y, int32_t width, int32_t height, const Surface& source) {
    return &source != g_backBuffer && &source != g_primarySurface && x == 0 && y == 0 &&
           width == g_backBuffer->width && height == g_backBuffer->height &&
           source.width == width && source.height == height &&
           PaintsWholeBackBuffer(x, y, width, height, source);
}

// The areas are mostly a figure wide: copies of a fixed size, which need no call, do their rows,
// the last one overlapping the one before where the width is no multiple of it.
void CopyRow(const uint16_t* from, uint16_t* to, size_t count) {
    constexpr size_t kGroup = 8;
    constexpr size_t kLongRow = 64;
    if (count >= kLongRow) {
        std::memcpy(to, from, count * sizeof(uint16_t));
    } else if (count >= kGroup) {
        for (size_t i = 0; i + kGroup < count; i += kGroup) {
            std::memcpy(to + i, from + i, kGroup * sizeof(uint16_t));
        }
        std::memcpy(to + count - kGroup, from + count - kGroup, kGroup * sizeof(uint16_t));
    } else {
        std::copy_n(from, count, to);
    }
}

void CopyArea(const Surface& source, const Rect& area) {
    const auto width = static_cast<size_t>(g_backBuffer->width);
    const auto count = static_cast<size_t>(area.right - area.left);
    for (auto row = static_cast<size_t>(area.top); row < static_cast<size_t>(area.bottom); ++row) {
        const size_t at = row * width + static_cast<size_t>(area.left);
        CopyRow(source.pixels.data() + at, g_backBuffer->pixels.data() + at, count);
    }
}

// Over the same background, only what was drawn over it since needs copying back.
void DrawBackground(const Surface& source) {
    ScreenHistory& history = g_backHistory;
    if (history.background == &source && !g_backgroundsWhole) {
        for (const Rect& area : history.drawnOver) {
            CopyArea(source, area);
        }
    } else {
        std::memcpy(g_backBuffer->pixels.data(), source.pixels.data(),
                    g_backBuffer->pixels.size() * sizeof(uint16_t));
    }
    history.background = &source;
    history.drawnOver.clear();
    history.named.clear();
}

}  // namespace

bool CreateDisplay(int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (bitsPerPixel != 16 || width != kScreenWidth || height != kScreenHeight) {
        return false;
    }
    g_primarySurface = NewSurface(width, height, false);
    g_backBuffer = NewSurface(width, height, false);
    Forget(g_backHistory);
    Forget(g_primaryHistory);
    FillSurface(g_primarySurface, 0);
    FillSurface(g_backBuffer, 0);
    return true;
}

void ReleaseDisplay() {
    g_clearPending = false;
    Forget(g_backHistory);
    Forget(g_primaryHistory);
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
    ++g_surfaceChanges;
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
    surface->visible = Surface{}.visible;
    if (surface == g_backBuffer) {
        g_clearPending = true;
        g_clearColor = color;
        g_backHistory.named.clear();
        return 0;
    }
    Fill(*surface, color);
    if (surface == g_primarySurface) {
        Forget(g_primaryHistory);
    }
    ForgetBackground(surface);
    return 0;
}

void PresentPicture(const uint16_t* pixels, DrawOver drawOver) {
    if (drawOver == nullptr || g_backBuffer == nullptr || g_backBufferBits != nullptr) {
        PlatformPresent(pixels);
        return;
    }
    g_shownCopy.assign(pixels, pixels + g_backBuffer->pixels.size());
    std::swap(g_backBuffer->pixels, g_shownCopy);
    // The copy has no history of its own: what is drawn over it is no part of the back buffer's.
    ScreenHistory backHistory = std::exchange(g_backHistory, ScreenHistory{});
    bool clearPending = std::exchange(g_clearPending, false);
    drawOver();
    g_clearPending = clearPending;
    g_backHistory = std::move(backHistory);
    std::swap(g_backBuffer->pixels, g_shownCopy);
    PlatformPresent(g_shownCopy.data());
}

bool FlipScreen(DrawOver drawOver) {
    if (g_backBufferBits != nullptr || g_backBuffer == nullptr || g_primarySurface == nullptr) {
        return false;
    }
    FinishPendingClear();
    // After a flip the back buffer holds the picture shown before, as a flipping chain leaves it.
    std::swap(g_primarySurface->pixels, g_backBuffer->pixels);
    std::swap(g_primaryHistory, g_backHistory);
    PresentPicture(g_primarySurface->pixels.data(), drawOver);
    return true;
}

bool CreateSurface(int32_t width, int32_t height, Surface** result) {
    if (result == nullptr) {
        return false;
    }
    ++g_surfaceChanges;
    *result = NewSurface(width, height, true);
    return *result != nullptr;
}

void ReleaseSurface(Surface*& surface) {
    ForgetBackground(surface);
    delete surface;
    surface = nullptr;
}

bool BlitSprite(int32_t x, int32_t y, int32_t width, int32_t height, const Surface* source) {
    if (g_backBuffer == nullptr || source == nullptr || g_backBufferBits != nullptr || width <= 0 ||
        height <= 0 || width > source->width || height > source->height) {
        return false;
    }
    if (g_clearPending && PaintsWholeBackBuffer(x, y, width, height, *source)) {
        g_clearPending = false;
    }
    if (IsBackground(x, y, width, height, *source)) {
        DrawBackground(*source);
        return true;
    }
    const Clipper* clipper = g_backBuffer->clipper;
    if (clipper == nullptr) {
        BlitClipped(x, y, width, height, *source,
                    Rect{0, 0, g_backBuffer->width, g_backBuffer->height});
        return true;
    }
    // A sprite wholly off the screen, like the curtain once it has risen, costs nothing more.
    if (x >= clipper->bounds.right || y >= clipper->bounds.bottom ||
        static_cast<int64_t>(x) + width <= clipper->bounds.left ||
        static_cast<int64_t>(y) + height <= clipper->bounds.top) {
        return true;
    }
    for (const Rect& clip : clipper->rects) {
        BlitClipped(x, y, width, height, *source, clip);
    }
    return true;
}

bool HidesBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, const Surface* source) {
    return !g_backgroundsWhole && g_backBuffer != nullptr && source != nullptr &&
           width <= source->width && height <= source->height &&
           PaintsWholeBackBuffer(x, y, width, height, *source);
}

uint16_t* LockBackBuffer() {
    if (g_backBuffer == nullptr) {
        return g_backBufferBits;
    }
    uint16_t* bits = LockBackBuffer(Rect{0, 0, g_backBuffer->width, g_backBuffer->height});
    Forget(g_backHistory);
    return bits;
}

uint16_t* LockBackBuffer(const Rect& area) {
    if (g_backBuffer == nullptr) {
        return g_backBufferBits;
    }
    g_backHistory.named.clear();
    if (g_backBufferBits == nullptr) {
        FinishPendingClear();
        g_backBufferBits = g_backBuffer->pixels.data();
        g_backBufferPitch = g_backBuffer->width * 2;
    }
    Rect inside{std::max(area.left, 0), std::max(area.top, 0),
                std::min(area.right, g_backBuffer->width),
                std::min(area.bottom, g_backBuffer->height)};
    if (inside.left < inside.right && inside.top < inside.bottom) {
        NoteDrawn(inside);
    }
    return g_backBufferBits;
}

bool BackBufferHolds(const std::string& picture) {
    const ScreenHistory& history = g_backHistory;
    return !g_backgroundsWhole && g_backBuffer != nullptr && !g_clearPending &&
           g_backBufferBits == nullptr && !history.named.empty() && history.named == picture &&
           history.namedSurfaces == g_surfaceChanges;
}

void NameBackBuffer(const std::string& picture) {
    g_backHistory.named = picture;
    g_backHistory.namedSurfaces = g_surfaceChanges;
}

void RedrawBackgroundsWhole(bool whole) {
    g_backgroundsWhole = whole;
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
    if (length <= 0) {
        return;
    }
    PlotPixel(x, y, red, green, blue, bits, pitch);
    uint16_t* line = &bits[x + y * (pitch / 2)];
    std::fill(line + 1, line + length, line[0]);
}

void FindVisiblePart(Surface* surface) {
    if (surface == nullptr) {
        return;
    }
    ForgetBackground(surface);
    Rect box{surface->width, surface->height, 0, 0};
    bool seeThrough = false;
    for (int32_t y = 0; y < surface->height; ++y) {
        const uint16_t* row = &surface->pixels[static_cast<size_t>(y * surface->width)];
        for (int32_t x = 0; x < surface->width; ++x) {
            if (row[x] == kTransparentColor) {
                seeThrough = true;
                continue;
            }
            box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
        }
    }
    surface->visible = box.left < box.right ? box : Rect{0, 0, 0, 0};
    surface->opaque = !seeThrough;
}
