#include "screens/loading_screen.h"

#include "actors/roster.h"
#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "screens/main_menu.h"
#include "video/bitmap.h"
#include "video/display.h"
#include "video/font.h"

namespace {

constexpr const char* kThemeTune = "music/theme.mp3";

// ShowStage uses the stage as index both here and in g_loadingBar, so the stages run from 0 to
// kLoadingBarCount - 1.
const char* const kLoadingLines[kLoadingBarCount] = {
    "Loading sound libraries...",
    "Loading 3D game engine...",
    "Loading player models...",
    "Loading viruses...",
};

// Stage n: the bar n thirds full and the first n + 1 lines, shown at once.
void ShowStage(int stage) {
    if (stage > 0) {
        FillSurface(g_backBuffer, 0);
    }
    BlitSprite(123, 106, 72, 28, g_loadingBar[stage]);
    for (int line = 0; line <= stage; ++line) {
        SetTextBox(5, 10 * line, kScreenWidth, kScreenHeight);
        DrawText(kLoadingLines[line]);
    }
    FlipScreen();
}

}  // namespace

// The first stage shows as soon as its bar is read; the other pictures and the sound device
// come after, so that the player sees the game start at once.
void RunLoading() {
    LoadLoadingArt();
    SetCharAdvance(10);
    SetLineHeight(10);
    ShowStage(0);
    LoadFrontEndArt();
    InitSound();
    LoadAllSounds();
    ShowStage(1);
    g_music = new MusicPlayer();
    LoadHighScores();
    ShowStage(2);
    CreateActors();
    ShowStage(3);

    g_stepLength = 1;
    g_secondTimer = IntervalTimer();
    g_keyLatch = 0;
    AddFrameToStepAccumulator();
    g_secondTimer.SetPeriod(1000);
    g_gameMode = ModeMenu;
    g_pointsPopup = PointsPopup();
    g_soundVolume = g_settings.soundVolume;
    g_musicVolume = g_settings.musicVolume;
    for (int slot = 0; slot < kSoundCount; ++slot) {
        SetSoundFrequency(slot, 11025);
        SetSoundVolume(slot, g_soundVolume);
    }
    // The theme is only opened here; the menu's intro starts it. A game-over sound tells the
    // player that there will be no music.
    g_music->Load(kThemeTune);
    if (g_music->SetVolume(g_musicVolume - 10000) < 0) {
        PlaySoundEffect(SndGameOver);
    }
    g_soundVolumeShown = 0;
    g_musicVolumeShown = 0;
    g_secretTimer = 0;
    // What loading needed only while it loaded goes back to the system.
    LetGoOfPictures();
    PlatformReturnFreeMemory();
}
