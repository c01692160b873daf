/*
 * Ages the title screen's notice by this frame's time and, if there is text to show, draws it as
 * one line on a black band along the bottom rows. With an empty text it returns before it touches
 * the back buffer.
 */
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

// A black band, so that the line reads on any picture beneath it.
void DrawBand() {
    LockBackBuffer();
    // A lock may leave no bits to write to; the band is then skipped.
    if (g_backBufferBits != nullptr) {
        for (int32_t y = kBandTop; y < kScreenHeight; ++y) {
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
    DrawBand();
    SetTextBox(kTextLeft, kTextTop, kScreenWidth - kTextLeft, kScreenHeight);
    SetCharAdvance(kCharAdvance);
    DrawText(notice.c_str());
}
