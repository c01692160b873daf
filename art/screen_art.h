// The pictures of the front end and of the side panel, cut once from the bitmaps while the game
// loads and kept until it ends.
#pragma once

#include "actors/food.h"
#include "video/display.h"

constexpr int kLoadingBarCount = 4;
constexpr int kReadyPictureCount = 3;

extern Surface* g_loadingBar[kLoadingBarCount];  // the empty bar, a third, two thirds, full
extern Surface* g_secretPicture;                 // Poo in a costume
extern Surface* g_titlePicture;
extern Surface* g_menuPanel;
extern Surface* g_menuStar;
extern Surface* g_presentsLogo;
extern Surface* g_curtainTile;
extern Surface* g_curtainEdgeTile;
extern Surface* g_soundVolumeIcon;
extern Surface* g_volumePiece;      // white
extern Surface* g_volumePieceFull;  // orange
extern Surface* g_musicVolumeIcon;
extern Surface* g_floorPicture;
extern Surface* g_stomachFrame;  // the meter's outline, transparent inside
extern Surface* g_stomachBack;   // the meter's dark fill
extern Surface* g_scoreBox;
extern Surface* g_readyPicture[kReadyPictureCount];
extern Surface* g_beginPicture;
extern Surface* g_condimentIcons[kCondimentKinds];  // ketchup, mustard, soy sauce, hot sauce
extern Surface* g_gameOverPicture;
extern Surface* g_highScorePicture;

// Creates and fills every surface above that is not there yet, in a fixed order.
void LoadFrontEndArt();
// Only the loading screen's bars, which show while the rest is read; LoadFrontEndArt then loads
// what is still missing.
void LoadLoadingArt();
// Releases every surface above that exists; they are null afterwards.
void ReleaseFrontEndArt();
