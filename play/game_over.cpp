#include "play/game_over.h"

#include "actors/poo.h"
#include "art/screen_art.h"
#include "audio/music_player.h"
#include "core/bounce.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "input/typed_text.h"
#include "platform/platform.h"
#include "play/play_loop.h"
#include "scores/high_score_file.h"
#include "video/display.h"
#include "video/font.h"

int16_t g_cardOffset = kCardStartOffset;
double g_cardVelocity = 0.0;
int16_t g_cardBounces = 0;
char g_playerName[kMaxNameLength + 1] = {};
int16_t g_playerNameLength = 0;

namespace {

constexpr BounceRule kCardBounce{0.25, -16.0, kCardMaxBounces};

int32_t Score() {
    return static_cast<int32_t>(g_poo->GetScore());
}

// A score must beat the last entry of the table to enter it.
bool IsHighScore() {
    return Score() > g_highScores.scores[kHighScoreCount - 1];
}

bool CardRests() {
    // Both must be exactly zero, since a card passing offset 0 in mid-bounce still has speed and
    // must not show the text yet.
    return g_cardOffset == 0 && g_cardVelocity == 0.0;
}

// Only what the font can draw is typed. A colon would end the name early in the high-score file
// and spoil its check value.
void TypeCharacter(char32_t typed) {
    // The cast keeps only the low byte, so the range test looks at the full code point: U+0141
    // would otherwise reach the font test as 'A'.
    char c = static_cast<char>(typed);
    if (typed <= U'~' && FontCanDraw(c) && c != ':' && g_playerNameLength < kMaxNameLength) {
        g_playerName[g_playerNameLength] = c;
        ++g_playerNameLength;
        g_playerName[g_playerNameLength] = 0;
    }
}

void EraseCharacter() {
    if (g_playerNameLength > 0) {
        --g_playerNameLength;
        g_playerName[g_playerNameLength] = 0;
    }
}

void ConfirmEntry() {
    if (IsHighScore()) {
        InsertHighScore(g_playerName, Score());
        // Kept on disk at once, so the entry outlives whatever ends the run.
        SaveHighScores();
    }
    FillSurface(g_backBuffer, 0);
    EndGame(g_activeCops);
    g_gameMode = ModeHighScores;
    g_keyLatch = 1;
    g_music->Stop();
    g_music->Load(kHighScoreTune);
    g_music->Play();
}

}  // namespace

// Changes only the table in memory and the list of unsaved entries; writing the file is left to a
// later SaveHighScores. A confirmed entry has already left ModePlay, so it is not entered twice.
void EnterScoreAtEnd() {
    if (g_gameMode == ModePlay && g_modeState == PhaseNameEntry && IsHighScore()) {
        InsertHighScore(g_playerName, Score());
    }
}

void StartGameOverPause() {
    g_modeState = PhaseGameOverPause;
    g_keyLatch = 1;
    g_gameOverSteps = 0;
    g_music->Stop();
    g_music->Load(kGameOverTune);
    g_music->Play();
}

void StartNameEntry() {
    g_modeState = PhaseNameEntry;
    PlatformTextInput(true);
}

bool NameEntryStep() {
    for (char32_t typed : TakeTypedText()) {
        if (typed == kTypedErase) {
            EraseCharacter();
        } else {
            TypeCharacter(typed);
        }
    }
    if (!KeyDown(DIK_RETURN)) {
        g_keyLatch = 0;
        return false;
    }
    if (g_keyLatch != 0) {
        return false;
    }
    ConfirmEntry();
    return true;
}

bool NameAsked() {
    return g_gameMode == ModePlay && g_modeState == PhaseNameEntry && IsHighScore() && CardRests();
}

void BounceGameOverPicture() {
    StepBounce(kCardBounce, g_cardOffset, g_cardVelocity, g_cardBounces);
}

void DrawGameOver() {
    BlitSprite(0, -g_cardOffset, kScreenWidth, kScreenHeight, g_gameOverPicture);
    if (!CardRests()) {
        return;
    }
    SetCharAdvance(10);
    SetTextBox(16, 100, 150, 150);
    DrawText("Oh no, you've let poor Poo expire!");
    SetTextBox(16, 150, 150, 200);
    if (IsHighScore()) {
        DrawText("You got a high score!  Enter your name:");
        SetTextBox(16, 200, 150, kScreenHeight);
        DrawText(g_playerName);
    } else {
        DrawText("And you didn't even get a high score - try harder!");
    }
}

bool CardHidesRestaurant() {
    return g_modeState == PhaseNameEntry && CardRests() &&
           HidesBackBuffer(0, 0, kScreenWidth, kScreenHeight, g_gameOverPicture);
}

void ResetGameOverCard() {
    PlatformTextInput(false);
    g_cardBounces = 0;
    g_cardOffset = kCardStartOffset;
    g_cardVelocity = 0.0;
    g_playerName[0] = 0;
    g_playerNameLength = 0;
}
