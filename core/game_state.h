// The small pieces of state that the shell, the screens, play and the actors share.
#pragma once

#include <cstdint>

enum GameMode : int16_t {
    ModeLoading = -1,
    ModeMenu = 0,
    ModeHelp = 1,
    ModeGameStart = 2,
    ModePlay = 3,
    ModeHighScores = 4,
};

enum PlayPhase : int16_t {
    PhaseGetReady = 0,
    PhasePlaying = 1,
    PhaseLost = 2,
    PhaseNameEntry = 4,
    PhaseGameOverPause = 5,
};

// Counts milliseconds toward a period; Tick reports each full period once.
struct IntervalTimer {
    int32_t elapsed = 0;
    int32_t period = 0;

    void SetPeriod(int32_t milliseconds) { period = milliseconds; }
    void Advance(int32_t step) { elapsed += step; }
    bool Tick(int32_t step) {
        Advance(step);
        if (elapsed >= period) {
            elapsed -= period;
            return true;
        }
        return false;
    }
};

// The rising number that shows what the last item eaten was worth.
struct PointsPopup {
    int32_t value = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t age = 0;
    uint8_t active = 0;
};

extern int16_t g_gameMode;
extern uint32_t g_frameDelta;
extern int32_t g_stepAccumulator;
extern int16_t g_stepLength;
extern IntervalTimer g_secondTimer;
extern uint8_t g_keyLatch;
extern int16_t g_modeState;  // the play phase in ModePlay, the help page in ModeHelp
extern PointsPopup g_pointsPopup;
extern int16_t g_secretTimer;
extern int16_t g_activeCops;
extern int32_t g_soundVolume;  // 0..100 percent
extern int32_t g_musicVolume;  // 0..10000; the music player gets it minus 10000

// Adds the frame's time to g_stepAccumulator, as the loading screen, the menu, the get-ready
// sequence and play do each frame. The menu never takes from it, so after weeks on the title
// screen it would pass the largest signed 32-bit value; it stops there instead, and every logic
// step still comes.
void AddFrameToStepAccumulator();
