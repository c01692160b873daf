// The title screen: the intro on the first visit, the menu of four entries and the volume bars.
#pragma once

#include <cstdint>

enum MenuItem : int16_t {
    ItemNewGame = 0,
    ItemHighScores = 1,
    ItemHelp = 2,
    ItemQuit = 3,
};

constexpr int32_t kSoundVolumeStep = 10;
constexpr int32_t kMusicVolumeStep = 1000;
constexpr int32_t kVolumeShowSteps = 200;
constexpr int32_t kMenuTimerEnd = 600;

extern int16_t g_menuItem;
extern int32_t g_menuTimer;      // logic steps of the intro, up to 600
extern int16_t g_curtainOffset;  // 0 covers the screen, -320 is gone
extern uint8_t g_logoShown;
extern int32_t g_panelOffset;  // the panel hangs this far below its place
extern double g_panelVelocity;
extern uint8_t g_soundVolumeShown;
extern uint8_t g_musicVolumeShown;
extern int32_t g_soundVolumeTimer;
extern int32_t g_musicVolumeTimer;

void RunMenu();
void ApplySoundVolume(int32_t volume);
// The entry whose row of the menu board holds that point of the screen (the row from the star to
// the board's right edge, between the letters too); -1 for none, off the title, or while the
// curtain still holds the arrows.
int MenuEntryAt(int32_t x, int32_t y);
// Puts the menu back as it is when the program starts, intro and all.
void ResetMenu();
