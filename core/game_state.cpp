#include "core/game_state.h"

int16_t g_gameMode = ModeLoading;
uint32_t g_frameDelta = 0;
int32_t g_stepAccumulator = 0;
int16_t g_stepLength = 0;
IntervalTimer g_secondTimer;
uint8_t g_keyLatch = 0;
int16_t g_modeState = 0;
PointsPopup g_pointsPopup;
int16_t g_secretTimer = 0;
int16_t g_activeCops = 0;
int32_t g_soundVolume = 100;
int32_t g_musicVolume = 9000;
