#include "replay/replay_mark.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "video/font.h"

namespace {

constexpr int32_t kMarkAdvance = 9;
constexpr int32_t kMarkHeight = 16;
constexpr int32_t kMarkMargin = 2;

// The marked picture, kept while the platform may look at it, until the next.
std::vector<uint16_t> g_shown;

// A line in the lower right corner, clear of the name typed at the end, on black so that it reads
// over any picture.
void DrawLine(const std::string& text, int32_t top) {
    int32_t width = std::min<int32_t>(
        kScreenWidth, kMarkMargin * 2 + kMarkAdvance * static_cast<int32_t>(text.size()));
    int32_t left = kScreenWidth - width;
    for (int32_t y = top; y < top + kMarkHeight; ++y) {
        std::fill_n(g_backBuffer->pixels.begin() + y * kScreenWidth + left, width, uint16_t{0});
    }
    SetTextBox(left + kMarkMargin, top, kScreenWidth, top + kMarkHeight);
    DrawText(text.c_str());
}

// The text settings are the game's; the mark borrows them and gives them back.
void DrawLines(const std::string& first, const std::string& second) {
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    int32_t lineHeight = g_lineHeight;
    SetCharAdvance(kMarkAdvance);
    SetLineHeight(kMarkHeight);
    LockBackBuffer();
    UnlockBackBuffer();
    int32_t top = kScreenHeight - kMarkHeight * (second.empty() ? 1 : 2);
    DrawLine(first, top);
    if (!second.empty()) {
        DrawLine(second, top + kMarkHeight);
    }
    g_textBox = box;
    g_charAdvance = advance;
    g_lineHeight = lineHeight;
}

}  // namespace

void FlipScreenWithMark(const std::string& mark) {
    LockBackBuffer();
    UnlockBackBuffer();
    std::vector<uint16_t> unmarked = g_backBuffer->pixels;
    DrawLines(mark, "");
    g_shown = std::move(g_backBuffer->pixels);
    g_backBuffer->pixels = std::move(unmarked);
    // As FlipScreen does: the buffers swap, and the back buffer keeps the picture shown before.
    std::swap(g_primarySurface->pixels, g_backBuffer->pixels);
    PlatformPresent(g_shown.data());
}

void ShowAgainWithMark(const std::string& mark, const std::string& more) {
    std::vector<uint16_t> game = g_backBuffer->pixels;
    g_backBuffer->pixels = g_primarySurface->pixels;
    DrawLines(mark, more);
    g_shown = std::move(g_backBuffer->pixels);
    g_backBuffer->pixels = std::move(game);
    PlatformPresent(g_shown.data());
}
