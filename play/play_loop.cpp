#include "play/play_loop.h"

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "actors/roster.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "play/game_over.h"
#include "play/game_start.h"
#include "play/play_screen.h"
#include "video/display.h"

int16_t g_clockMinutes = 0;
int16_t g_clockSeconds = 0;
int32_t g_meterLevel = 0;
uint32_t g_gameOverSteps = 0;

namespace {

constexpr int kSoundStatusPlaying = 1;

// The cooking tune loops through the game; the game-over tune is kept going by its sound effect
// once it has ended, without cutting that sound short.
void KeepMusicGoing() {
    // A start that fails is tried again next frame. One that succeeds sets the count back to zero,
    // so a game-over pause under way lasts its full 70 steps from then.
    if (!g_music->IsPlaying() && g_music->Play() >= 0) {
        g_gameOverSteps = 0;
    }
    if (g_modeState == PhasePlaying && g_music->IsFinished()) {
        g_music->Restart();
    }
    if (g_modeState == PhaseNameEntry && g_music->IsFinished()) {
        int status = GetSoundStatus(SndGameOver);
        if (status >= 0 && (status & kSoundStatusPlaying) == 0) {
            PlaySoundEffect(SndGameOver);
        }
    }
}

void AdvanceClock() {
    if (!g_secondTimer.Tick(static_cast<int32_t>(g_frameDelta))) {
        return;
    }
    // At 99:59 the seconds stand still, so they cannot reach 60 and carry into a hundredth minute.
    // Before that, 4:59 goes to 4:60 and at once to 5:00.
    if (!(g_clockMinutes >= kClockLastMinute && g_clockSeconds >= kClockLastSecond)) {
        ++g_clockSeconds;
    }
    if (g_clockSeconds == 60) {
        ++g_clockMinutes;
        g_clockSeconds = 0;
    }
}

void FollowStomach() {
    int32_t stomach = g_poo->GetStomach();
    if (stomach > g_meterLevel) {
        ++g_meterLevel;
    } else if (stomach < g_meterLevel) {
        --g_meterLevel;
    }
}

// The number rises one pixel every second step and goes after 50.
void AgePointsPopup() {
    if (!g_pointsPopup.active) {
        return;
    }
    ++g_pointsPopup.age;
    if (g_pointsPopup.age % 2 == 0) {
        --g_pointsPopup.y;
    }
    // Age 50 is even, so the number has risen 25 pixels in all when it goes. The age returns to
    // zero for the next number.
    if (g_pointsPopup.age == kPointsShowSteps) {
        g_pointsPopup.age = 0;
        g_pointsPopup.active = 0;
    }
}

void LogicStep() {
    if (g_modeState == PhaseNameEntry) {
        BounceGameOverPicture();
    }
    MoveRestaurant();
    FollowStomach();
    AgePointsPopup();
    // The phase changes after the bounce test above, so the card first moves on the step after the
    // seventieth.
    if (g_modeState == PhaseGameOverPause) {
        ++g_gameOverSteps;
        if (g_gameOverSteps == kGameOverPauseSteps) {
            StartNameEntry();
        }
    }
    if (g_secretTimer > 0) {
        --g_secretTimer;
    }
    g_stepAccumulator -= g_stepLength;
}

}  // namespace

void AddActorTime() {
    g_poo->AddTime(g_frameDelta);
    if (g_poo->IsEating()) {
        return;
    }
    AddPeopleTime(g_frameDelta);
    for (Food* food : g_foods) {
        if (food != nullptr) {
            food->AddTime(g_frameDelta);
        }
    }
}

void MoveRestaurant() {
    g_poo->Update();
    if (g_poo->cloudActive) {
        g_poo->CloudStep();
    }
    if (g_poo->IsEating()) {
        return;
    }
    UpdatePeople();
    for (Food* food : g_foods) {
        if (food != nullptr) {
            food->BounceStep();
        }
    }
}

// One more cop each full minute, up to four, and only through a free door.
void LetCopIn() {
    int16_t owed = g_clockMinutes < kThroughTheDoorCount ? g_clockMinutes : kThroughTheDoorCount;
    if (!g_map->HasOccupant(kDoorX, kDoorY) && g_activeCops < owed) {
        ++g_activeCops;
        PlaySoundEffect(SndHeyDonuts);
    }
}

void RunPlay() {
    KeepMusicGoing();
    if (g_modeState == PhaseGetReady) {
        GetReadyStep();
        return;
    }
    if (KeyDown(DIK_ESCAPE)) {
        FillSurface(g_backBuffer, 0);
        EndGame(kThroughTheDoorCount);
        g_gameMode = ModeMenu;
        g_keyLatch = 1;
        g_music->Stop();
        return;
    }
    if (g_modeState == PhaseLost && KeyDown(DIK_RETURN)) {
        StartGameOverPause();
        return;
    }
    if (g_modeState == PhaseNameEntry && NameEntryStep()) {
        return;
    }
    g_poo->ReadInput();
    AddFrameToStepAccumulator();
    AdvanceClock();
    AddActorTime();
    if (g_stepAccumulator >= g_stepLength) {
        LogicStep();
    }
    LetCopIn();
    DrawPlayScreen();
}

void EndGame(int16_t copsToReset) {
    DestroyAllFoods();
    delete g_map;
    g_map = nullptr;
    ResetActors(copsToReset);
    g_meterLevel = 0;
    ResetGameOverCard();
}

void ResetPlay() {
    g_clockMinutes = 0;
    g_clockSeconds = 0;
    g_meterLevel = 0;
    g_gameOverSteps = 0;
    ResetGameOverCard();
    ResetGameStart();
    g_activeCops = 0;
    g_pointsPopup = PointsPopup{};
    g_secretTimer = 0;
}
