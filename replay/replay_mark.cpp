#include "replay/replay_mark.h"

#include <algorithm>

#include "platform/platform.h"
#include "screens/title_notice.h"
#include "video/font.h"

namespace {

constexpr int32_t kMarkAdvance = 9;
constexpr int32_t kMarkHeight = 16;
constexpr int32_t kMarkMargin = 2;

// The lines over the picture being shown.
std::string g_first;
std::string g_second;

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

// The text settings are the game's; the mark borrows them and gives them back. F12's line, when
// there is one, goes over it for its couple of seconds, as over any picture.
void DrawLines() {
    const std::string& first = g_first;
    const std::string& second = g_second;
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    int32_t lineHeight = g_lineHeight;
    SetCharAdvance(kMarkAdvance);
    SetLineHeight(kMarkHeight);
    int32_t top = kScreenHeight - kMarkHeight * (second.empty() ? 1 : 2);
    DrawLine(first, top);
    if (!second.empty()) {
        DrawLine(second, top + kMarkHeight);
    }
    g_textBox = box;
    g_charAdvance = advance;
    g_lineHeight = lineHeight;
    if (DrawOver notice = ScreenNoticeOver()) {
        notice();
    }
}

}  // namespace

void FlipScreenWithMark(const std::string& mark) {
    g_first = mark;
    g_second.clear();
    FlipScreen(DrawLines);
}

void ShowAgainWithMark(const std::string& mark, const std::string& more) {
    g_first = mark;
    g_second = more;
    PresentPicture(g_primarySurface->pixels.data(), DrawLines);
}
