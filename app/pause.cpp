#include "app/pause.h"

#include <vector>

#include "app/game_clock.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "screens/title_notice.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr char kPausedText[] = "Paused";
constexpr int32_t kPausedAdvance = 10;
constexpr int32_t kPausedGlyphHeight = 16;
constexpr int32_t kPausedWidth = (sizeof(kPausedText) - 1) * kPausedAdvance;
constexpr int32_t kPausedLeft = (kScreenWidth - kPausedWidth) / 2;
constexpr int32_t kPausedTop = (kScreenHeight - kPausedGlyphHeight) / 2;
constexpr int32_t kBoxMargin = 6;  // black around the word, so it reads over any picture

bool g_paused = false;
bool g_pausedByKey = false;
bool g_pauseKeyHeld = false;  // P or Pause was down in the frame before
std::vector<uint16_t> g_pausedPicture;

// P, or a key of the player's that types, is a letter while a name is typed; the Pause key
// pauses there too.
bool PauseKeyPressed() {
    bool held = false;
    for (uint8_t code : ActionKeys(ActionPause)) {
        held = held ||
               (KeyDown(code) && !(g_modeState == PhaseNameEntry && PlatformLayoutKey(code) != 0));
    }
    bool pressed = held && !g_pauseKeyHeld;
    g_pauseKeyHeld = held;
    return pressed;
}

// Half of every colour of the picture last shown, and the word in the middle on black. It is drawn
// through the back buffer, which is given back to the game as it left it, text settings too.
void MakePausedPicture() {
    std::vector<uint16_t> gameBackBuffer = g_backBuffer->pixels;
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    int32_t lineHeight = g_lineHeight;
    const std::vector<uint16_t>& shown = g_primarySurface->pixels;
    for (int32_t y = 0; y < kScreenHeight; ++y) {
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            bool inBox =
                x >= kPausedLeft - kBoxMargin && x < kPausedLeft + kPausedWidth + kBoxMargin &&
                y >= kPausedTop - kBoxMargin && y < kPausedTop + kPausedGlyphHeight + kBoxMargin;
            size_t i = static_cast<size_t>(y * kScreenWidth + x);
            g_backBuffer->pixels[i] = inBox ? 0 : static_cast<uint16_t>((shown[i] >> 1) & 0x7bef);
        }
    }
    SetCharAdvance(kPausedAdvance);
    SetTextBox(kPausedLeft, kPausedTop, kScreenWidth, kScreenHeight);
    DrawText(kPausedText);
    g_pausedPicture = g_backBuffer->pixels;
    g_backBuffer->pixels = gameBackBuffer;
    g_textBox = box;
    g_charAdvance = advance;
    g_lineHeight = lineHeight;
}

void BeginPause() {
    HoldGameClock();
    PlatformAudioHold(true);
    MakePausedPicture();
}

// Keys still held from before, or from another window, are no presses of the game's, and what was
// typed while the game stood is no part of the name.
void EndPause() {
    ReleaseGameClock();
    PlatformAudioHold(false);
    IgnoreHeldKeys();
    PlatformTakeTypedText();
}

}  // namespace

bool PauseStep() {
    if (PauseKeyPressed() && (g_pausedByKey || g_gameMode == ModePlay)) {
        g_pausedByKey = !g_pausedByKey;
    }
    bool paused = g_pausedByKey || !PlatformWindowActive();
    if (paused && !g_paused) {
        BeginPause();
    } else if (!paused && g_paused) {
        EndPause();
    }
    g_paused = paused;
    if (paused) {
        PresentPicture(g_pausedPicture.data(), ScreenNoticeOver());
    }
    return paused;
}

void ResetPause() {
    g_paused = false;
    g_pausedByKey = false;
    g_pauseKeyHeld = false;
    g_pausedPicture.clear();
    ResetGameClock();
    PlatformAudioHold(false);
}
