/*
 * Gives the shared state its starting values and adds frame time to the step accumulator.
 */
#include "core/game_state.h"

#include <algorithm>
#include <limits>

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

void AddFrameToStepAccumulator() {
    // Widened before adding, so 2147483640 + 16 gives 2147483656, which is then cut to 2147483647
    // instead of wrapping.
    const int64_t sum = static_cast<int64_t>(g_stepAccumulator) + g_frameDelta;
    g_stepAccumulator =
        static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
