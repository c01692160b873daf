#include "screens/main_menu.h"

#include <algorithm>

#include "art/screen_art.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/bounce.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/window_messages.h"
#include "input/keyboard.h"
#include "platform/platform.h"
#include "screens/title_notice.h"
#include "video/display.h"
#include "video/font.h"

int16_t g_menuItem = ItemNewGame;
int32_t g_menuTimer = 0;
int16_t g_curtainOffset = 0;
uint8_t g_logoShown = 0;
int32_t g_panelOffset = 0;
double g_panelVelocity = 10.0;
uint8_t g_soundVolumeShown = 0;
uint8_t g_musicVolumeShown = 0;
int32_t g_soundVolumeTimer = 0;
int32_t g_musicVolumeTimer = 0;

namespace {

// The menu's own state, which no other screen reads: the arrows and volume keys held down (a
// press acts once), the curtain on its way up, the panel's bounces so far.
uint8_t g_upHeld = 0;
uint8_t g_downHeld = 0;
uint8_t g_curtainRising = 0;
int32_t g_panelBounces = 0;
uint8_t g_minusHeld = 0;
uint8_t g_plusHeld = 0;

constexpr int16_t kCurtainGone = -320;
constexpr int16_t kCurtainOpenForKeys = -60;
constexpr BounceRule kPanelBounce{0.5, -4.0, 10};
// The entries' rows, the star's column on the left to the panel's right edge.
constexpr int32_t kFirstEntryTop = 136;
constexpr int32_t kEntryHeight = 16;
constexpr int32_t kEntriesLeft = 168;
constexpr int32_t kEntriesRight = 306;
// The menu board under the entries, whose rows a touch names: the first row reaches up to the
// board's top, the last down to its bottom.
constexpr int32_t kBoardTop = 128;
constexpr int32_t kBoardBottom = 212;

// Lowers (-1) or raises (+1) the volume whose bar is on screen.
void ChangeShownVolume(int direction) {
    if (g_soundVolumeShown) {
        g_soundVolume += direction * kSoundVolumeStep;
        if (g_soundVolume < 0) {
            g_soundVolume = 0;
        }
        if (g_soundVolume > 100) {
            g_soundVolume = 100;
        }
        ApplySoundVolume(g_soundVolume);
        g_soundVolumeTimer = kVolumeShowSteps;
        // Played after the new volume is applied, so that the player hears the result.
        PlaySoundEffect(SndHuh);
    } else {
        g_musicVolume += direction * kMusicVolumeStep;
        if (g_musicVolume < 0) {
            g_musicVolume = 0;
        }
        if (g_musicVolume > 10000) {
            g_musicVolume = 10000;
        }
        if (g_music != nullptr) {
            g_music->SetVolume(g_musicVolume - 10000);
        }
        g_musicVolumeTimer = kVolumeShowSteps;
    }
}

// One press changes the volume once; holding the key does nothing more.
void VolumeKey(bool down, uint8_t& held, int direction) {
    // With no bar shown the key counts as released, so one held down while a bar appears acts as a
    // fresh press.
    if (down && (g_soundVolumeShown || g_musicVolumeShown)) {
        if (!held) {
            ChangeShownVolume(direction);
            held = 1;
        }
    } else {
        held = 0;
    }
}

// A held arrow moves the cursor once but beeps in every frame.
bool ArrowKey(uint8_t key, uint8_t& held) {
    if (!KeyDown(key)) {
        held = 0;
        return false;
    }
    bool move = !held;
    held = 1;
    PlaySoundEffect(SndBeep);
    return move;
}

void SelectVolumeBar() {
    if (LabelDown('s')) {
        g_soundVolumeShown = 1;
        g_soundVolumeTimer = kVolumeShowSteps;
        g_musicVolumeShown = 0;
        g_musicVolumeTimer = 0;
    }
    if (LabelDown('m')) {
        g_musicVolumeShown = 1;
        g_musicVolumeTimer = kVolumeShowSteps;
        g_soundVolumeShown = 0;
        g_soundVolumeTimer = 0;
    }
    // Tested after the keys, which refill the timer while held, so the countdown runs from the
    // release.
    if (g_soundVolumeTimer == 0) {
        g_soundVolumeShown = 0;
    }
    if (g_musicVolumeTimer == 0) {
        g_musicVolumeShown = 0;
    }
}

void Quit() {
    FillSurface(g_primarySurface, 0);
    FillSurface(g_backBuffer, 0);
    PostWindowMessage(MsgDestroy);
}

void ChooseEntry() {
    // Whatever is chosen, the intro has been seen for this run.
    g_curtainRising = 1;
    g_logoShown = 0;
    g_curtainOffset = kCurtainGone;
    // The timer rests at this value, so it must not be one that IntroEvents acts on, or that event
    // would repeat in every frame.
    g_menuTimer = kMenuTimerEnd;
    g_panelOffset = 0;
    g_panelVelocity = 10.0;
    g_panelBounces = 0;
    g_upHeld = 0;
    g_downHeld = 0;
    FillSurface(g_primarySurface, 0);
    FillSurface(g_backBuffer, 0);
    switch (g_menuItem) {
        case ItemNewGame:
            // The volume bars are gone when the menu comes back after the game.
            g_soundVolumeTimer = 0;
            g_musicVolumeTimer = 0;
            g_gameMode = ModeGameStart;
            break;
        case ItemHighScores:
            g_gameMode = ModeHighScores;
            PlaySoundEffect(SndVorpEat);
            break;
        case ItemHelp:
            g_gameMode = ModeHelp;
            g_modeState = 0;
            break;
        default:
            PostWindowMessage(MsgDestroy);
            g_keyLatch = 1;
            return;
    }
    g_soundVolumeShown = 0;
    g_musicVolumeShown = 0;
    g_menuItem = ItemNewGame;
    // Enter is still down; the help and high score screens ignore it until the latch clears.
    g_keyLatch = 1;
}

void LogicStep() {
    if (g_curtainRising && g_curtainOffset > kCurtainGone) {
        --g_curtainOffset;
    }
    if (g_menuTimer < kMenuTimerEnd) {
        ++g_menuTimer;
    }
    if (g_curtainOffset <= kCurtainOpenForKeys) {
        StepBounce(kPanelBounce, g_panelOffset, g_panelVelocity, g_panelBounces);
    }
    if (g_soundVolumeTimer > 0) {
        --g_soundVolumeTimer;
    }
    if (g_musicVolumeTimer > 0) {
        --g_musicVolumeTimer;
    }
}

// Each remark is half as likely as the one before it; the last two are equally likely.
void PlayRandomRemark() {
    // The chances are 1/2, 1/4, 1/8 and 1/16, with the remaining 1/16 for SndPrincess.
    const SoundId remarks[] = {SndPants, SndPoupon, SndTheMan, SndImJesus};
    for (SoundId remark : remarks) {
        if (game::rand() % 2 == 0) {
            PlaySoundEffect(remark);
            return;
        }
    }
    PlaySoundEffect(SndPrincess);
}

// The timer grows by one at a time, so no case is stepped over. The logo stands for 200 steps,
// from 100 to 300, and the curtain begins to rise 50 later.
void IntroEvents() {
    switch (g_menuTimer) {
        case 100:
            g_logoShown = 1;
            PlaySoundEffect(SndHello);
            break;
        case 300:
            g_logoShown = 0;
            break;
        case 350:
            g_curtainRising = 1;
            if (g_music != nullptr) {
                g_music->Play();
            }
            break;
        case 500:
            PlayRandomRemark();
            break;
        default:
            break;
    }
}

void DrawVolumeBar(const Surface* icon, int32_t pieces) {
    BlitSprite(5, 222, 20, 13, icon);
    // The full art needs exactly 10 pieces, so a volume step has to be a tenth of its range. Then
    // 70 of 100 gives seven pieces, the last at 27 + 5 * 6 = 57.
    const Surface* piece = pieces == 10 ? g_volumePieceFull : g_volumePiece;
    for (int32_t j = 0; j < pieces; ++j) {
        BlitSprite(27 + 5 * j, 222, 5, 13, piece);
    }
}

// Painted from back to front: the curtain goes over the picture, panel, labels and volume bar, and
// the logo over the curtain, which is still down when it shows.
void DrawMenu() {
    FillSurface(g_backBuffer, 0);
    BlitSprite(0, 0, kScreenWidth, kScreenHeight, g_titlePicture);
    BlitSprite(180, 128 + g_panelOffset, 126, 84, g_menuPanel);
    SetTextBox(193, 136, 300, 160);
    SetCharAdvance(9);
    SetLineHeight(12);
    DrawText("New Game");
    SetTextBox(193, 152, 300, 170);
    DrawText("High Scores");
    SetTextBox(193, 168, 300, 180);
    DrawText("Help!");
    SetTextBox(193, 184, 300, 190);
    DrawText("Quit");
    BlitSprite(kEntriesLeft, kFirstEntryTop + kEntryHeight * g_menuItem, 23, 21, g_menuStar);
    if (g_soundVolumeShown) {
        DrawVolumeBar(g_soundVolumeIcon, g_soundVolume / kSoundVolumeStep);
    }
    if (g_musicVolumeShown) {
        DrawVolumeBar(g_musicVolumeIcon, g_musicVolume / kMusicVolumeStep);
    }
    // Rows of the curtain that have risen above the screen are not drawn at all.
    const int firstRow = std::min(15, -std::min(0, static_cast<int>(g_curtainOffset)) / 16);
    // At an offset of -40 the first row is 2, drawn at 32 - 40 = -8 and so still half visible;
    // from -240 on the loop draws nothing.
    for (int c = 0; c < 20; ++c) {
        for (int r = firstRow; r < 15; ++r) {
            BlitSprite(16 * c, 16 * r + g_curtainOffset, 16, 16, g_curtainTile);
        }
    }
    // The edge hangs below the last row and is the last part to leave, at -256.
    for (int c = 0; c < 20 && g_curtainOffset + 256 > 0; ++c) {
        BlitSprite(16 * c, g_curtainOffset + kScreenHeight, 16, 16, g_curtainEdgeTile);
    }
    if (g_logoShown) {
        BlitSprite(136, 100, 46, 31, g_presentsLogo);
    }
    // A volume bar in the corner is what the player is busy with; the notice waits for it.
    if (!g_soundVolumeShown && !g_musicVolumeShown) {
        DrawTitleNotice();
    }
}

}  // namespace

void ApplySoundVolume(int32_t volume) {
    for (int slot = 0; slot < kSoundCount; ++slot) {
        SetSoundVolume(slot, volume);
    }
}

int MenuEntryAt(int32_t x, int32_t y) {
    if (g_gameMode != ModeMenu || g_curtainOffset > kCurtainOpenForKeys || x < kEntriesLeft ||
        x >= kEntriesRight || y < kBoardTop || y >= kBoardBottom) {
        return -1;
    }
    return std::clamp((y - kFirstEntryTop) / kEntryHeight, static_cast<int>(ItemNewGame),
                      static_cast<int>(ItemQuit));
}

// Brings the whole intro back, unlike ChooseEntry; the volume levels and the key latch stay as
// they are.
void ResetMenu() {
    g_menuItem = ItemNewGame;
    g_upHeld = 0;
    g_downHeld = 0;
    g_menuTimer = 0;
    g_curtainRising = 0;
    g_curtainOffset = 0;
    g_logoShown = 0;
    g_panelOffset = 0;
    g_panelVelocity = 10.0;
    g_panelBounces = 0;
    g_soundVolumeShown = 0;
    g_musicVolumeShown = 0;
    g_soundVolumeTimer = 0;
    g_musicVolumeTimer = 0;
    g_minusHeld = 0;
    g_plusHeld = 0;
}

void RunMenu() {
    // The timer test keeps the theme from being started here while the intro is still counting.
    if (g_music != nullptr && g_music->IsFinished() && g_menuTimer == kMenuTimerEnd) {
        g_music->Restart();
    }
    SelectVolumeBar();
    // The keys that print minus and plus (or equals, below the plus on US keyboards) on the
    // player's layout, and the keypad's.
    VolumeKey(LabelDown('-') || KeyDown(DIK_SUBTRACT), g_minusHeld, -1);
    VolumeKey(LabelDown('+') || LabelDown('=') || KeyDown(DIK_ADD), g_plusHeld, +1);

    // Enter and Escape act only once the key that brought the player here is released.
    bool escapeHeld = KeyDown(DIK_ESCAPE);
    if (escapeHeld && g_keyLatch == 0) {
        Quit();
        return;
    }
    // The latch clears when both keys are up: an Escape still held from another screen keeps it
    // set.
    if (!escapeHeld) {
        if (KeyDown(DIK_RETURN)) {
            if (g_keyLatch == 0) {
                ChooseEntry();
                return;
            }
        } else {
            g_keyLatch = 0;
        }
    }

    bool moveUp = false;
    bool moveDown = false;
    if (g_curtainOffset <= kCurtainOpenForKeys) {
        moveUp = ArrowKey(DIK_UP, g_upHeld);
        moveDown = ArrowKey(DIK_DOWN, g_downHeld);
    }
    AddFrameToStepAccumulator();
    if (moveUp) {
        g_menuItem = g_menuItem == ItemNewGame ? ItemQuit : g_menuItem - 1;
    } else if (moveDown) {
        g_menuItem = g_menuItem == ItemQuit ? ItemNewGame : g_menuItem + 1;
    }
    if (g_stepAccumulator >= g_stepLength) {
        LogicStep();
    }
    IntroEvents();
    DrawMenu();
}
