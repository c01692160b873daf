#include "screens/title_notice.h"

#include "core/game_state.h"
#include "core/notice.h"
#include "platform/platform.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr int32_t kBandTop = 222;
constexpr int32_t kTextLeft = 4;
constexpr int32_t kTextTop = 224;
constexpr int32_t kCharAdvance = 9;
// Below the floor's last row, where Poo's feet reach row 222; packed as the score's digits are,
// so that a screenshot's whole name fits on the line.
constexpr int32_t kScreenBandTop = 223;
constexpr int32_t kScreenTextLeft = 2;
constexpr int32_t kScreenCharAdvance = 7;

// A black band, so that the line reads on any picture beneath it.
void DrawBand(int32_t top) {
    LockBackBuffer();
    if (g_backBufferBits != nullptr) {
        for (int32_t y = top; y < kScreenHeight; ++y) {
            DrawHorizontalLine(0, y, kScreenWidth, 0, 0, 0, g_backBufferBits, g_backBufferPitch);
        }
    }
    UnlockBackBuffer();
}

}  // namespace

void DrawTitleNotice() {
    AgeTitleNotice(g_frameDelta);
    const std::string& notice = TitleNotice();
    if (notice.empty()) {
        return;
    }
    DrawBand(kBandTop);
    SetTextBox(kTextLeft, kTextTop, kScreenWidth - kTextLeft, kScreenHeight);
    SetCharAdvance(kCharAdvance);
    DrawText(notice.c_str());
}

void DrawScreenNotice() {
    const std::string& notice = ScreenNotice();
    if (notice.empty()) {
        return;
    }
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    DrawBand(kScreenBandTop);
    // One line only: the box's bottom is its top.
    SetTextBox(kScreenTextLeft, kTextTop,
               kScreenTextLeft + (kScreenNoticeLength - 1) * kScreenCharAdvance, kTextTop);
    SetCharAdvance(kScreenCharAdvance);
    DrawText(notice.c_str());
    g_textBox = box;
    g_charAdvance = advance;
}

DrawOver ScreenNoticeOver() {
    return ScreenNotice().empty() ? nullptr : DrawScreenNotice;
}
