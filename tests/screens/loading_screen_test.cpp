// The loading frame: everything the run needs is made, and the menu follows at once.
#include <algorithm>
#include <filesystem>

#include "actors/chef.h"
#include "actors/cop.h"
#include "actors/food.h"
#include "actors/poo.h"
#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "screens/main_menu.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

using LoadingScreen = GameRun;

// Start brings the game up to the loading frame and the one Pass after it does all the loading, so
// the values checked here are what the first menu frame finds.
TEST_F(LoadingScreen, OneFrameMakesTheRunAndHandsOverToTheMenu) {
    Start();
    // Read after Start, so that only the flips of the loading pass are counted.
    uint32_t shown = HeadlessPresentCount();
    // Both keys are down during the load, yet the latch stays 0: a key still held afterwards
    // counts as a fresh press in the menu.
    Pass({DIK_ESCAPE, DIK_RETURN});
    EXPECT_EQ(HeadlessPresentCount() - shown, 5u);  // four stages and the frame's own flip
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_EQ(g_keyLatch, 0);
    EXPECT_NE(g_poo, nullptr);
    EXPECT_NE(g_chef, nullptr);
    for (Cop* cop : g_cops) {
        EXPECT_NE(cop, nullptr);
    }
    ASSERT_NE(g_music, nullptr);
    EXPECT_EQ(g_music->fileName, "music/theme.mp3");
    // The theme is loaded but silent; the menu starts it at step 350 of the intro.
    EXPECT_FALSE(g_music->IsPlaying());
    EXPECT_EQ(g_soundVolume, 100);
    EXPECT_EQ(g_musicVolume, 9000);
    EXPECT_EQ(g_stepLength, 1);
    EXPECT_EQ(g_secondTimer.period, 1000);
    EXPECT_EQ(g_secondTimer.elapsed, 0);
    EXPECT_TRUE(g_highScoresLoaded);
    EXPECT_STREQ(g_highScores.names[0], "Welcome");
    // A tune that could not be loaded would show up here as SndGameOver.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(LoadingScreen, EveryFrontEndSurfaceIsCutAtItsSize) {
    Start();
    Pass();
    struct Piece {
        Surface* surface;
        int32_t width, height;
    };
    const Piece pieces[] = {
        {g_loadingBar[0], 72, 28},      {g_loadingBar[1], 72, 28},
        {g_loadingBar[2], 72, 28},      {g_loadingBar[3], 72, 28},
        {g_secretPicture, 29, 42},      {g_titlePicture, 320, 240},
        {g_menuPanel, 126, 84},         {g_menuStar, 23, 21},
        {g_presentsLogo, 46, 31},       {g_curtainTile, 16, 16},
        {g_curtainEdgeTile, 16, 16},    {g_soundVolumeIcon, 20, 13},
        {g_volumePiece, 5, 13},         {g_volumePieceFull, 5, 13},
        {g_musicVolumeIcon, 20, 13},    {g_floorPicture, 320, 240},
        {g_stomachFrame, 39, 83},       {g_stomachBack, 39, 83},
        {g_scoreBox, 57, 26},           {g_readyPicture[0], 75, 25},
        {g_readyPicture[1], 75, 25},    {g_readyPicture[2], 75, 25},
        {g_beginPicture, 135, 42},      {g_condimentIcons[0], 16, 32},
        {g_condimentIcons[1], 16, 32},  {g_condimentIcons[2], 16, 32},
        {g_condimentIcons[3], 16, 32},  {g_gameOverPicture, 320, 240},
        {g_highScorePicture, 320, 240},
    };
    // A missing piece ends the test at once, because its size is read next.
    for (const Piece& piece : pieces) {
        ASSERT_NE(piece.surface, nullptr);
        EXPECT_EQ(piece.surface->width, piece.width);
        EXPECT_EQ(piece.surface->height, piece.height);
    }
    // The pointers in pieces are copies and are not cleared by the shut-down, so the check after
    // it reads the global itself.
    Finish();
    EXPECT_EQ(g_titlePicture, nullptr);
}

// The side panel's condiment icons are the very pictures of the condiments lying on the floor.
TEST_F(LoadingScreen, CondimentIconsAreTheCondimentPictures) {
    Start();
    Pass();
    for (int16_t i = 0; i < kCondimentKinds; ++i) {
        SCOPED_TRACE(i);
        // Icon i belongs to food type FoodKetchup + i, so the icons and the food types must keep
        // the same order: icon 2 is compared with FoodKetchup + 2.
        Food condiment(static_cast<int16_t>(FoodKetchup + i), 0, 0, 0);
        ASSERT_NE(condiment.sprite, nullptr);
        ASSERT_NE(g_condimentIcons[i], nullptr);
        EXPECT_EQ(condiment.sprite->width, g_condimentIcons[i]->width);
        EXPECT_EQ(condiment.sprite->pixels, g_condimentIcons[i]->pixels);
        // Two blank pictures would compare equal too, so at least one pixel has to be non-zero.
        EXPECT_TRUE(std::any_of(g_condimentIcons[i]->pixels.begin(),
                                g_condimentIcons[i]->pixels.end(),
                                [](uint16_t p) { return p != 0; }));
    }
}

// The run starts with every sound at full volume and the theme at 9000 of 10000, that is
// -1000 hundredths of a decibel.
TEST_F(LoadingScreen, StartingLevelsAreFullSoundAndTheThemeTenDecibelsDown) {
    Start();
    Pass();
    EXPECT_EQ(HeadlessMusicVolume(), -1000);
    for (int slot = 0; slot < kSoundCount; ++slot) {
        EXPECT_EQ(HeadlessVoiceVolume(slot), 0) << "slot " << slot;
    }
}

// Without the tunes the game-over sound says once that there is no music; the menu stays silent.
TEST_F(LoadingScreen, MissingMusicIsHeardOnceAndTheMenuRunsSilently) {
    // This program folder gets a link to the real sounds but no music, so the tunes are missing
    // while the sound effects still load.
    std::filesystem::path program = folder_.Path() + "program";
    std::filesystem::create_directories(program);
    std::filesystem::create_directory_symlink(std::string(POO_BINARY_DIR) + "/sound",
                                              program / "sound");
    // Has to come before the loading pass, which looks for the files there.
    HeadlessSetProgramFolder(program.string() + "/");
    Start();
    Pass();
    EXPECT_EQ(Sounds(), std::vector<int>{SndGameOver});
    // 400 passes run beyond step 350, where the theme would start. The intro plays other sounds
    // meanwhile, such as SndHello at step 100, so only SndGameOver is ruled out.
    for (int i = 0; i < 400; ++i) {
        Pass();
        EXPECT_FALSE(Played(SndGameOver));
    }
    EXPECT_FALSE(g_music->IsPlaying());
    EXPECT_EQ(g_gameMode, ModeMenu);
}

}  // namespace
