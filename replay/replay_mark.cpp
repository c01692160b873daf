#include "replay/replay_mark.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "video/font.h"

namespace {

constexpr int32_t kMarkAdvance = 9;
constexpr int32_t kMarkHeight = 16;
constexpr int32_t kMarkLeft = 2;

// The marked picture, kept while the platform may look at it, until the next.
std::vector<uint16_t> g_shown;

// The text settings are the game's; the mark borrows them and gives them back.
void DrawLines(const std::string& first, const std::string& second) {
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    int32_t lineHeight = g_lineHeight;
    SetCharAdvance(kMarkAdvance);
    SetLineHeight(kMarkHeight);
    int32_t lines = second.empty() ? 1 : 2;
    // On black, so that the line reads over any picture.
    LockBackBuffer();
    UnlockBackBuffer();
    std::fill_n(g_backBuffer->pixels.begin(), kScreenWidth * kMarkHeight * lines, uint16_t{0});
    SetTextBox(kMarkLeft, 0, kScreenWidth, kMarkHeight);
    DrawText(first.c_str());
    if (!second.empty()) {
        SetTextBox(kMarkLeft, kMarkHeight, kScreenWidth, 2 * kMarkHeight);
        DrawText(second.c_str());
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
