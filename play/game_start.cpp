#include "play/game_start.h"

#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "actors/roster.h"
#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "play/play_loop.h"
#include "play/play_screen.h"
#include "video/display.h"

int16_t g_readySteps = 0;
int16_t g_readyFrame = 0;
uint32_t g_readyFrameClock = 0;

namespace {

void ShowReadyPicture() {
    BlitSprite(100, 107, 75, 25, g_readyPicture[g_readyFrame]);
    // The excess is carried over rather than dropped: a clock at 57 moves on one picture and keeps
    // 7 milliseconds towards the next.
    if (g_readyFrameClock >= kReadyFrameTime) {
        g_readyFrame = static_cast<int16_t>((g_readyFrame + 1) % kReadyPictureCount);
        g_readyFrameClock -= kReadyFrameTime;
    }
}

}  // namespace

void RunGameStart() {
    g_map = new RestaurantMap(kRestaurantLayout);
    g_poo->cloudActive = 0;
    g_poo->cloudClock = 0;
    g_poo->cloudInterval = kCloudInterval;
    g_activeCops = 0;
    PlaceActors();
    g_clockMinutes = 0;
    g_clockSeconds = 0;
    g_gameMode = ModePlay;
    g_modeState = PhaseGetReady;
    // Loaded but not started: the first frame of play starts it.
    g_music->Stop();
    g_music->Load(kCookingTune);
}

void GetReadyStep() {
    DrawFloorAndMeter(0);
    AddFrameToStepAccumulator();
    g_readyFrameClock += g_frameDelta;
    if (g_stepAccumulator < g_stepLength) {
        return;
    }
    ++g_readySteps;
    if (g_readySteps < kReadyShowSteps) {
        ShowReadyPicture();
    } else if (g_readySteps < kGetReadySteps) {
        BlitSprite(69, 100, 135, 42, g_beginPicture);
    } else {
        // This puts g_readySteps back to 0, so step 400 matches neither sound test below and the
        // next game counts from the start.
        ResetGameStart();
        g_modeState = PhasePlaying;
    }
    g_stepAccumulator -= g_stepLength;
    if (g_readySteps == 1) {
        PlaySoundEffect(SndReady);
    } else if (g_readySteps == kReadyShowSteps) {
        PlaySoundEffect(SndBegin);
    }
}

void ResetGameStart() {
    g_readySteps = 0;
    g_readyFrame = 0;
    g_readyFrameClock = 0;
}
