#include "play/play_screen.h"

#include <algorithm>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "actors/roster.h"
#include "art/screen_art.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "play/game_over.h"
#include "play/play_loop.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr int32_t kMeterPanelX = 277;
constexpr int32_t kMeterPanelY = 13;
constexpr int32_t kMeterPanelWidth = 39;
constexpr int32_t kMeterPanelHeight = 83;
constexpr int32_t kScoreAdvance = 7;
constexpr int32_t kScoreLineHeight = 13;
constexpr int32_t kClockTop = 162;
constexpr int32_t kClockRight = 350;
constexpr int32_t kClockBottom = 182;
// Each part of the clock, minutes and seconds: where its first digit and, for 1 to 9, its second
// digit after the 0 start.
constexpr int32_t kMinutesLeft = 278;
constexpr int32_t kMinutesSecondDigitLeft = 285;
constexpr int32_t kSecondsLeft = 297;
constexpr int32_t kSecondsSecondDigitLeft = 304;
// The BONUS box's three condiments, side by side from the left.
constexpr int32_t kCondimentsLeft = 277;
constexpr int32_t kCondimentsTop = 181;
constexpr int32_t kCondimentStep = 12;
constexpr int32_t kCondimentWidth = 16;
constexpr int32_t kCondimentHeight = 32;
// The secret picture, at the side of the panel under the meter.
constexpr int32_t kSecretLeft = 285;
constexpr int32_t kSecretTop = 88;
constexpr int32_t kSecretWidth = 29;
constexpr int32_t kSecretHeight = 42;

// The three top lines of the fill are lighter.
int32_t MeterLineRed(int32_t distanceFromTop) {
    // The distance starts at 1 for the top line, giving reds of 30, 28 and 26; at 4 the formula
    // meets the constant 24, so the shade runs on without a jump.
    return distanceFromTop < 5 ? 32 - 2 * distanceFromTop : 24;
}

// Row by row from the top, so lower rows cover the ones above; on a cell the food lies under the
// actor and the actor under the belch cloud.
void DrawCells() {
    for (int16_t y = 0; y < kMapRows; ++y) {
        for (int16_t x = 0; x < kMapColumns; ++x) {
            const MapCell& cell = g_map->cells[x][y];
            if (cell.hasFood != 0) {
                cell.food->Draw();
            }
            if (cell.occupied != 0) {
                cell.occupant->Draw();
            }
            if (g_poo->cloudActive && x == g_poo->cloudX && y == g_poo->cloudY) {
                g_poo->DrawCloud();
            }
        }
    }
}

void DrawCondiments() {
    for (int16_t i = 0; i < kCondimentSlots; ++i) {
        int16_t condiment = g_poo->GetCondiment(i);
        if (condiment != kNoCondiment) {
            BlitSprite(kCondimentsLeft + kCondimentStep * i, kCondimentsTop, kCondimentWidth,
                       kCondimentHeight, g_condimentIcons[condiment - kKeptKetchup]);
        }
    }
}

// Longer numbers start further left so that they stay over Poo.
void DrawPointsPopup() {
    if (!g_pointsPopup.active) {
        return;
    }
    int32_t x = g_pointsPopup.x;
    int32_t y = g_pointsPopup.y;
    int32_t left = x;
    // With x at 100, the value 50 starts at 100, 250 at 97 and 1000 at 94.
    if (g_pointsPopup.value >= 1000) {
        left = x - 6;
    } else if (g_pointsPopup.value >= 100) {
        left = x - 3;
    }
    SetTextBox(left, y, x + 50, y + 20);
    DrawNumber(g_pointsPopup.value);
}

void DrawScore() {
    BlitSprite(2, 2, 57, 26, g_scoreBox);
    SetTextBox(6, 9, 200, 200);
    SetCharAdvance(kScoreAdvance);
    SetLineHeight(kScoreLineHeight);
    DrawNumber(static_cast<int32_t>(g_poo->GetScore()));
}

// Always two digits: seven reads 07.
void DrawClockPart(int16_t value, int32_t left, int32_t secondDigitLeft) {
    SetTextBox(left, kClockTop, kClockRight, kClockBottom);
    if (value > 9) {
        DrawNumber(value);
    } else if (value > 0) {
        DrawText("0");
        // The second digit begins 7 pixels after the first, matching the advance DrawScore sets,
        // so 07 is spaced like 17.
        SetTextBox(secondDigitLeft, kClockTop, kClockRight, kClockBottom);
        DrawNumber(value);
    } else {
        DrawText("00");
    }
}

void DrawRestaurant() {
    DrawFloorAndMeter(static_cast<int16_t>(g_meterLevel));
    DrawPeopleLyingDown();
    DrawCells();
    DrawCondiments();
    DrawPointsPopup();
    DrawScore();
    DrawClockPart(g_clockMinutes, kMinutesLeft, kMinutesSecondDigitLeft);
    DrawClockPart(g_clockSeconds, kSecondsLeft, kSecondsSecondDigitLeft);
}

void DrawPhaseMessage() {
    if (g_modeState == PhaseLost) {
        SetCharAdvance(10);
        SetTextBox(28, 110, 300, 150);
        DrawText("You lost! Press Enter!");
    } else if (g_modeState == PhaseNameEntry) {
        DrawGameOver();
    }
}

}  // namespace

void DrawFloorAndMeter(int16_t level) {
    BlitSprite(0, 0, kScreenWidth, kScreenHeight, g_floorPicture);
    BlitSprite(kMeterPanelX, kMeterPanelY, kMeterPanelWidth, kMeterPanelHeight, g_stomachBack);
    // Never above the top of the screen, whatever the level.
    const int32_t lines = std::min<int32_t>(level, kMeterBottomY + 1);
    LockBackBuffer(
        Rect{kMeterX, kMeterBottomY + 1 - lines, kMeterX + kMeterLineWidth, kMeterBottomY + 1});
    if (g_backBufferBits != nullptr) {
        for (int32_t i = 0; i < lines; ++i) {
            DrawHorizontalLine(kMeterX, kMeterBottomY - i, kMeterLineWidth, MeterLineRed(level - i),
                               16, 0, g_backBufferBits, g_backBufferPitch);
        }
    }
    UnlockBackBuffer();
    BlitSprite(kMeterPanelX, kMeterPanelY, kMeterPanelWidth, kMeterPanelHeight, g_stomachFrame);
}

void DrawPlayScreen() {
    FillSurface(g_backBuffer, 0);
    if (CardHidesRestaurant()) {
        // Nothing under the card shows; its text wraps by the score's line height.
        SetLineHeight(kScoreLineHeight);
    } else {
        DrawRestaurant();
    }
    DrawPhaseMessage();
    if (g_secretTimer > 0) {
        BlitSprite(kSecretLeft, kSecretTop, kSecretWidth, kSecretHeight, g_secretPicture);
    }
}
