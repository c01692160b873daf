// The picture of a game in progress: the floor with everything on it and the side panel.
#pragma once

#include <cstdint>

constexpr int32_t kMeterX = 290;
constexpr int32_t kMeterLineWidth = 13;
constexpr int32_t kMeterBottomY = 78;

// The floor picture and the stomach meter filled to the level.
void DrawFloorAndMeter(int16_t level);
void DrawPlayScreen();
