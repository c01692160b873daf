// Start-up, the frame and shut-down: the order in which the devices come and go, and the one
// place that measures the time between two frames.
#include "app/frame_driver.h"

#include "actors/food.h"
#include "actors/restaurant_map.h"
#include "actors/roster.h"
#include "app/game_clock.h"
#include "app/pause.h"
#include "app/screenshot.h"
#include "app/settings_file.h"
#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "core/notice.h"
#include "core/random.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "play/game_over.h"
#include "play/game_start.h"
#include "play/play_loop.h"
#include "replay/replay_frames.h"
#include "scores/high_score_file.h"
#include "screens/help_pages.h"
#include "screens/high_score_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "video/bitmap.h"
#include "video/display.h"
#include "video/font.h"

namespace {

bool g_firstFrame = true;
uint32_t g_lastFrameTime = 0;

template <typename T>
void Destroy(T*& object) {
    delete object;
    object = nullptr;
}

}  // namespace

bool InitializeGame() {
    game::srand(PlatformCalendarTime());
    CreateDisplay(kScreenWidth, kScreenHeight, 16);
    InitInput();
    CreateKeyboard();
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    g_backBufferClipper = AttachClipper(g_backBuffer, 1, &screen);
    ResetNotices();
    SetFontGlyphWidth(10, 0);
    SetFontGlyphHeight(16, 0);
    LoadFont(0, kBitmapFont);
    SelectFont(0);
    g_gameMode = ModeLoading;
    // A run started again after Quit (the page's way) opens on the title as the first one did.
    ResetMenu();
    g_firstFrame = true;
    ResetPause();
    ResetKeptSettings();
    ResetScreenshots();
    ResetReplayFrames();
    return true;
}

namespace {

void RunHandler() {
    switch (g_gameMode) {
        case ModeLoading:
            RunLoading();
            break;
        case ModeMenu:
            RunMenu();
            break;
        case ModeHelp:
            RunHelp();
            break;
        case ModeGameStart:
            RunGameStart();
            break;
        case ModePlay:
            RunPlay();
            break;
        case ModeHighScores:
            RunHighScores();
            break;
        default:
            break;
    }
}

}  // namespace

bool RunFrame() {
    ReadKeyboard();
    ScreenshotStep();
    ReplayKeysStep();
    if (PauseStep()) {
        return true;
    }
    uint32_t now = GameMilliseconds();
    if (g_firstFrame) {
        g_lastFrameTime = now;
        g_firstFrame = false;
    }
    // Unsigned arithmetic: the wrap of the millisecond clock still gives the right small step.
    g_frameDelta = now - g_lastFrameTime;
    g_lastFrameTime = now;
    // A replay takes the place of the clock and the keys, one or more frames a pass.
    for (int frame = ReplayFramesThisPass(); frame > 0 && ReplayBeforeHandler(); --frame) {
        RunHandler();
        ReplayAfterHandler();
    }
    ReplayFlip();
    KeepSettings();
    return true;
}

bool ShutdownGame() {
    // However the program ends, the table of this run is kept, in one save.
    if (g_highScoresLoaded) {
        EnterScoreAtEnd();
        SaveHighScores();
    }
    // And the game under way is kept as a replay, after the table.
    ReplayAtShutdown();
    DestroyActors();
    Destroy(g_map);
    DestroyAllFoods();
    Destroy(g_music);
    ReleaseFrontEndArt();
    DeleteAllSounds();
    ReleaseDisplay();
    ShutdownInput();
    ShutdownSound();
    return true;
}
