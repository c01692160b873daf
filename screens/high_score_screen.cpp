#include "screens/high_score_screen.h"

#include <string>

#include "art/screen_art.h"
#include "audio/music_player.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr int32_t kFirstEntryTop = 58;
constexpr int32_t kEntryHeight = 16;
constexpr int32_t kNameLeft = 83;
constexpr int32_t kScoreLeft = 183;
constexpr int32_t kScoreRight = 283;

int32_t EntryTop(int entry) {
    return kFirstEntryTop + kEntryHeight * entry;
}

void SetScoreBox(int entry) {
    SetTextBox(kScoreLeft, EntryTop(entry), kScoreRight, EntryTop(entry) + kEntryHeight);
}

template <typename T>
void Append(std::string& text, const T& value) {
    text.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Everything the table's picture is drawn from, byte for byte.
std::string TablePicture() {
    std::string picture;
    Append(picture, g_highScorePicture);
    Append(picture, g_charAdvance);
    Append(picture, g_lineHeight);
    Append(picture, SelectedFont());
    Append(picture, g_highScores.names);
    Append(picture, g_highScores.scores);
    return picture;
}

}  // namespace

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
    // The table stands still: a back buffer that holds it already is left as it is, and the text
    // box as drawing it leaves it.
    const std::string picture = TablePicture();
    if (BackBufferHolds(picture)) {
        SetScoreBox(kHighScoreCount - 1);
        return;
    }
    // The picture covers the whole screen; the text keeps whatever advance the last screen set.
    BlitSprite(0, 0, kScreenWidth, kScreenHeight, g_highScorePicture);
    for (int i = 0; i < kHighScoreCount; ++i) {
        int32_t top = EntryTop(i);
        SetTextBox(kNameLeft, top, kScoreLeft, top + kEntryHeight);
        DrawText(g_highScores.names[i]);
        SetScoreBox(i);
        DrawNumber(g_highScores.scores[i]);
    }
    NameBackBuffer(picture);
}
