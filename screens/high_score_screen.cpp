#include "screens/high_score_screen.h"

#include "art/screen_art.h"
#include "audio/music_player.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "video/display.h"
#include "video/font.h"

void RunHighScores() {
    if (g_music != nullptr && g_music->IsFinished()) {
        g_music->Restart();
    }
    // The Enter that brought the player here must be let go before a press takes him back.
    if (KeyDown(DIK_RETURN) || KeyDown(DIK_ESCAPE)) {
        if (g_keyLatch == 0) {
            FillSurface(g_primarySurface, 0);
            FillSurface(g_backBuffer, 0);
            g_gameMode = ModeMenu;
            g_keyLatch = 1;
            return;
        }
    } else {
        g_keyLatch = 0;
    }
    // The picture covers the whole screen; the text keeps whatever advance the last screen set.
    BlitSprite(0, 0, kScreenWidth, kScreenHeight, g_highScorePicture);
    for (int i = 0; i < kHighScoreCount; ++i) {
        int32_t top = 58 + 16 * i;
        SetTextBox(83, top, 183, top + 16);
        DrawText(g_highScores.names[i]);
        SetTextBox(183, top, 283, top + 16);
        DrawNumber(g_highScores.scores[i]);
    }
}
