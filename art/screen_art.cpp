#include "art/screen_art.h"

#include <iterator>

#include "actors/actor.h"
#include "platform/platform.h"
#include "video/bitmap.h"

Surface* g_loadingBar[kLoadingBarCount] = {};
Surface* g_secretPicture = nullptr;
Surface* g_titlePicture = nullptr;
Surface* g_menuPanel = nullptr;
Surface* g_menuStar = nullptr;
Surface* g_presentsLogo = nullptr;
Surface* g_curtainTile = nullptr;
Surface* g_curtainEdgeTile = nullptr;
Surface* g_soundVolumeIcon = nullptr;
Surface* g_volumePiece = nullptr;
Surface* g_volumePieceFull = nullptr;
Surface* g_musicVolumeIcon = nullptr;
Surface* g_floorPicture = nullptr;
Surface* g_stomachFrame = nullptr;
Surface* g_stomachBack = nullptr;
Surface* g_scoreBox = nullptr;
Surface* g_readyPicture[kReadyPictureCount] = {};
Surface* g_beginPicture = nullptr;
Surface* g_condimentIcons[kCondimentKinds] = {};
Surface* g_gameOverPicture = nullptr;
Surface* g_highScorePicture = nullptr;

namespace {

// One rectangle to cut: its size, the bitmap it comes from and its top left corner there. The
// surface field points at the global pointer itself, so the same row serves to fill it and to
// release it.
struct ArtPiece {
    Surface** surface;
    int32_t width, height;
    int32_t bitmapId;
    int32_t x, y;
};

// Rows with several frames step by the frame's size: the loading bars are 28 high, so they start
// at 140, 168, 196 and 224. A new element in one of the arrays needs its own row here, or it stays
// null.
const ArtPiece kArtPieces[] = {
    {&g_loadingBar[0], 72, 28, kBitmapInterface, 0, 140},
    {&g_loadingBar[1], 72, 28, kBitmapInterface, 0, 168},
    {&g_loadingBar[2], 72, 28, kBitmapInterface, 0, 196},
    {&g_loadingBar[3], 72, 28, kBitmapInterface, 0, 224},
    {&g_secretPicture, 29, 42, kBitmapInterface, 191, 84},
    {&g_titlePicture, kScreenWidth, kScreenHeight, kBitmapTitle, 0, 0},
    {&g_menuPanel, 126, 84, kBitmapInterface, 94, 0},
    {&g_menuStar, 23, 21, kBitmapInterface, 57, 84},
    {&g_presentsLogo, 46, 31, kBitmapInterface, 0, 109},
    {&g_curtainTile, 16, 16, kBitmapInterface, 78, 0},
    {&g_curtainEdgeTile, 16, 16, kBitmapInterface, 78, 16},
    {&g_soundVolumeIcon, 20, 13, kBitmapInterface, 82, 84},
    {&g_volumePiece, 5, 13, kBitmapInterface, 103, 84},
    {&g_volumePieceFull, 5, 13, kBitmapInterface, 108, 84},
    {&g_musicVolumeIcon, 20, 13, kBitmapInterface, 113, 84},
    {&g_floorPicture, kScreenWidth, kScreenHeight, kBitmapFloor, 0, 0},
    {&g_stomachFrame, 39, 83, kBitmapInterface, 0, 0},
    {&g_stomachBack, 39, 83, kBitmapInterface, 39, 0},
    {&g_scoreBox, 57, 26, kBitmapInterface, 0, 83},
    {&g_readyPicture[0], 75, 25, kBitmapInterface, 80, 97},
    {&g_readyPicture[1], 75, 25, kBitmapInterface, 80, 122},
    {&g_readyPicture[2], 75, 25, kBitmapInterface, 80, 147},
    {&g_beginPicture, 135, 42, kBitmapInterface, 80, 172},
    {&g_gameOverPicture, kScreenWidth, kScreenHeight, kBitmapGameOver, 0, 0},
    {&g_highScorePicture, kScreenWidth, kScreenHeight, kBitmapHighScores, 0, 0},
};

void LoadPiece(const ArtPiece& piece) {
    CreateSurface(piece.width, piece.height, piece.surface);
    LoadBitmapRegion(piece.x, piece.y, piece.width, piece.height, *piece.surface, piece.bitmapId);
}

}  // namespace

void LoadLoadingArt() {
    for (const ArtPiece& piece : kArtPieces) {
        if (piece.surface >= std::begin(g_loadingBar) && piece.surface < std::end(g_loadingBar)) {
            LoadPiece(piece);
        }
    }
}

void LoadFrontEndArt() {
    for (const ArtPiece& piece : kArtPieces) {
        if (*piece.surface == nullptr) {
            LoadPiece(piece);
        }
    }
    // Each condiment's icon is its food picture, one frame of the food strip per kind.
    for (int16_t i = 0; i < kCondimentKinds; ++i) {
        CreateSurface(kFrameWidth, kFrameHeight, &g_condimentIcons[i]);
        LoadBitmapRegion(kFrameWidth * (FoodKetchup + i), 0, kFrameWidth, kFrameHeight,
                         g_condimentIcons[i], kBitmapFood);
    }
}

void ReleaseFrontEndArt() {
    for (const ArtPiece& piece : kArtPieces) {
        ReleaseSurface(*piece.surface);
    }
    for (Surface*& icon : g_condimentIcons) {
        ReleaseSurface(icon);
    }
}
