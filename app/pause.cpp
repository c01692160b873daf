#include "app/pause.h"

#include <vector>

#include "app/game_clock.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr char kPausedText[] = "Paused";
constexpr int32_t kPausedAdvance = 10;
constexpr int32_t kPausedGlyphHeight = 16;

bool g_paused = false;
bool g_pausedByKey = false;
bool g_pauseKeyHeld = false;  // P or Pause was down in the frame before
std::vector<uint16_t> g_pausedPicture;

// P is a letter while a name is typed; the Pause key pauses there too.
bool PauseKeyPressed() {
    bool held = KeyDown(DIK_PAUSE) || (KeyDown(DIK_P) && g_modeState != PhaseNameEntry);
    bool pressed = held && !g_pauseKeyHeld;
    g_pauseKeyHeld = held;
    return pressed;
}

// Half of every colour of the picture last shown, and the word in the middle. The word is drawn
// through the back buffer, which is given back to the game as it left it, text settings too.
void MakePausedPicture() {
    std::vector<uint16_t> gameBackBuffer = g_backBuffer->pixels;
    TextBox box = g_textBox;
    int32_t advance = g_charAdvance;
    int32_t lineHeight = g_lineHeight;
    const std::vector<uint16_t>& shown = g_primarySurface->pixels;
    for (size_t i = 0; i < shown.size(); ++i) {
        g_backBuffer->pixels[i] = static_cast<uint16_t>((shown[i] >> 1) & 0x7bef);
    }
    constexpr int32_t width = (sizeof(kPausedText) - 1) * kPausedAdvance;
    SetCharAdvance(kPausedAdvance);
    SetTextBox((kScreenWidth - width) / 2, (kScreenHeight - kPausedGlyphHeight) / 2, kScreenWidth,
               kScreenHeight);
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

// Keys still held from before, or from another window, are no presses of the game's.
void EndPause() {
    ReleaseGameClock();
    PlatformAudioHold(false);
    IgnoreHeldKeys();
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
        PlatformPresent(g_pausedPicture.data());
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
