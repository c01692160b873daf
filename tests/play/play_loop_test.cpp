// The rules of a frame of play: the TIME clock, the cops at the door, the freeze while Poo eats,
// the meter, the points number and Escape.
#include <cstring>

#include "actors/chef.h"
#include "actors/cop.h"
#include "tests/play/play_fixture.h"

namespace {

// A reading of the clock and the one expected after one more full second: 0:59 carries into 1:00,
// and 99:59 is the end, where it stays as it is.
struct ClockCase {
    int16_t minutes, seconds;
    int16_t nextMinutes, nextSeconds;
};

// One full second goes by in the next frame.
class ClockTest : public PlayTest, public testing::WithParamInterface<ClockCase> {};

// The timer is set to 999 ms, so a frame of 16 or 17 ms completes the second. The frame after it
// starts from 0 ms and must leave the reading alone, which shows that the clock moves by the
// second and not by the frame.
TEST_P(ClockTest, ASecondMovesTheClockUntilItStopsAt9959) {
    StartPlaying();
    ClockCase c = GetParam();
    g_clockMinutes = c.minutes;
    g_clockSeconds = c.seconds;
    g_secondTimer.elapsed = 999;
    Pass();
    EXPECT_EQ(g_clockMinutes, c.nextMinutes);
    EXPECT_EQ(g_clockSeconds, c.nextSeconds);
    g_secondTimer.elapsed = 0;
    Pass();
    EXPECT_EQ(g_clockMinutes, c.nextMinutes);
    EXPECT_EQ(g_clockSeconds, c.nextSeconds);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockTest,
                         testing::Values(ClockCase{0, 0, 0, 1}, ClockCase{0, 59, 1, 0},
                                         ClockCase{9, 59, 10, 0}, ClockCase{98, 59, 99, 0},
                                         ClockCase{99, 58, 99, 59}, ClockCase{99, 59, 99, 59}));

TEST_F(PlayTest, ClockCountsRealSecondsAndRunsOnAfterPooIsLost) {
    StartPlaying();
    // Emptying the timer makes the count exact: 180 frames of 16 or 17 ms come to 3 seconds. It is
    // emptied again after the loss, so the 120 frames that follow add exactly 2 more.
    g_secondTimer.elapsed = 0;
    Passes(60 * 3);
    EXPECT_EQ(g_clockSeconds, 3);
    LoseGame();
    g_secondTimer.elapsed = 0;
    Passes(60 * 2);
    EXPECT_EQ(g_clockSeconds, 5);
}

// Moves Poo off the door cell; returns in the frame in which the cell is free.
void WalkPooOffTheDoor(PlayTest& test) {
    // The cell is looked at before each step, so no frame runs after the one that frees it and the
    // caller can still ask for that frame's sounds. The limit of 60 ends the loop if Poo cannot
    // leave, so a caller that relies on the free door has to check it.
    for (int i = 0; i < 60 && g_map->HasOccupant(kDoorX, kDoorY); ++i) {
        test.Pass({DIK_LEFT});
    }
}

TEST_F(PlayTest, FirstCopComesInAtOneMinuteOnceTheDoorIsFree) {
    StartPlaying();
    // One frame short of 1:00, the minute that brings the first cop.
    g_clockSeconds = 59;
    g_secondTimer.elapsed = 999;
    Pass();
    ASSERT_EQ(g_clockMinutes, 1);
    // Poo still stands in the door: the cop waits.
    EXPECT_EQ(g_activeCops, 0);
    EXPECT_FALSE(Played(SndHeyDonuts));
    Passes(30);
    EXPECT_EQ(g_activeCops, 0);

    WalkPooOffTheDoor(*this);
    ASSERT_FALSE(g_map->HasOccupant(kDoorX, kDoorY));
    EXPECT_EQ(g_activeCops, 1);
    EXPECT_TRUE(Played(SndHeyDonuts));
    Cop* cop = g_cops[0];
    int16_t pixelY = cop->pixelY;
    Passes(60);
    EXPECT_EQ(g_activeCops, 1);
    EXPECT_GT(cop->pixelY, pixelY);  // it walks in
    // One minute owes only one cop, so the second is still at its starting place above the screen.
    EXPECT_EQ(g_cops[1]->pixelY, -48);
}

// A cop holds the door cell from its first step in, so the next one owed waits for it.
TEST_F(PlayTest, OwedCopsComeInOneAFrameWhileTheDoorIsFree) {
    StartPlaying();
    // Six minutes owe all four cops at once, so from here only the door holds them back. The 600
    // frames below last about 10 seconds and stay within this minute.
    g_clockMinutes = 6;
    Pass();
    EXPECT_EQ(g_activeCops, 0);
    WalkPooOffTheDoor(*this);
    std::vector<int16_t> arrived{g_activeCops};
    for (int i = 0; i < 600; ++i) {
        int16_t before = g_activeCops;
        Pass();
        bool doorFree = !g_map->HasOccupant(kDoorX, kDoorY);
        // The door is read after the frame: if it is free then, a cop must have come in during
        // that frame, unless four were in already.
        ASSERT_EQ(g_activeCops, before + (doorFree && before < 4 ? 1 : 0)) << "frame " << i;
        ASSERT_EQ(Played(SndHeyDonuts), g_activeCops > before) << "frame " << i;
        if (i < 3) {
            arrived.push_back(g_activeCops);
        }
    }
    // The first cop came in during the walk, the next two in the following frames. By the third
    // frame the door cell is taken and the count stays at 3.
    EXPECT_EQ(arrived, (std::vector<int16_t>{1, 2, 3, 3}));
    EXPECT_EQ(g_activeCops, 4);
}

// "You lost!" stops only Poo: the Chef walks on and the cops owed still come in.
TEST_F(PlayTest, RestaurantGoesOnAndCopsComeInAfterPooIsLost) {
    StartPlaying();
    WalkPooOffTheDoor(*this);
    ASSERT_FALSE(g_map->HasOccupant(kDoorX, kDoorY));
    LoseGame();
    uint32_t chefClock = g_chef->moveClock;
    int16_t chefX = g_chef->pixelX, chefY = g_chef->pixelY;
    // Set only after the loss, so the cop that comes in is one that became owed while "You lost!"
    // was showing.
    g_clockMinutes = 1;
    Pass();
    EXPECT_EQ(g_activeCops, 1);
    EXPECT_TRUE(Played(SndHeyDonuts));
    Passes(60);
    EXPECT_EQ(g_modeState, PhaseLost);
    EXPECT_NE(g_chef->moveClock, chefClock);
    EXPECT_TRUE(g_chef->pixelX != chefX || g_chef->pixelY != chefY);
    EXPECT_GT(g_cops[0]->pixelY, -48);  // it walks in
}

TEST_F(PlayTest, EatingFreezesTheRestaurantButNotTheClock) {
    StartPlaying();
    // The chicken lies in the cell to the left of the door, where Poo starts, so holding Left
    // takes him to it. The orange is out of his way and stays uneaten, so its bounce can be
    // watched.
    PutFood(FoodChicken, 7, 0);
    Food* far = g_foods[PutFood(FoodOrange, 3, 4)];
    int frames = 0;
    while (!g_poo->IsEating() && frames++ < 100) {
        Pass({DIK_LEFT});
    }
    ASSERT_TRUE(g_poo->IsEating());
    uint32_t chefMove = g_chef->moveClock;
    uint32_t chefAnim = g_chef->animClock;
    int16_t chefX = g_chef->pixelX, chefY = g_chef->pixelY;
    uint32_t foodClock = far->bounceClock;
    int16_t foodHeight = far->height;
    int16_t seconds = g_clockSeconds;
    // The first frame of the wait completes this second, so the clock has to move while Poo is
    // still eating.
    g_secondTimer.elapsed = 990;
    int eatingFrames = 0;
    while (g_poo->IsEating()) {
        Pass();
        // Asked again after the frame, because the restaurant may already move in the frame that
        // ends the meal. Only frames that leave him eating are compared.
        if (g_poo->IsEating()) {
            ++eatingFrames;
            EXPECT_EQ(g_chef->moveClock, chefMove);
            EXPECT_EQ(g_chef->animClock, chefAnim);
            EXPECT_EQ(g_chef->pixelX, chefX);
            EXPECT_EQ(g_chef->pixelY, chefY);
            EXPECT_EQ(far->bounceClock, foodClock);
            EXPECT_EQ(far->height, foodHeight);
        }
    }
    EXPECT_GT(eatingFrames, 10);
    EXPECT_EQ(g_clockSeconds, seconds + 1);
    Passes(3);
    EXPECT_NE(g_chef->animClock, chefAnim);
}

TEST_F(PlayTest, MeterFollowsTheStomachOneUnitAStep) {
    StartPlaying();
    EXPECT_EQ(g_meterLevel, 0);  // get-ready leaves it alone
    for (int step = 1; step <= 30; ++step) {
        Pass();
        ASSERT_EQ(g_meterLevel, step);
    }
    // The meter stands at 30, so it needs six steps, 29 down to 24, to meet the new value; it must
    // not jump there.
    g_poo->stomach = 24;
    for (int level = 29; level >= 24; --level) {
        Pass();
        ASSERT_EQ(g_meterLevel, level);
    }
    Passes(3);
    EXPECT_EQ(g_meterLevel, g_poo->GetStomach());
}

TEST_F(PlayTest, PointsNumberRisesForFiftyStepsThenGoes) {
    StartPlaying();
    // The number starts at y 80 and rises a pixel every second step: 79 at step 2, 56 at step 49.
    // Step 50 takes it to 55 and switches it off, and from then on y no longer changes.
    g_pointsPopup = PointsPopup{40, 100, 80, 0, 1};
    for (int step = 1; step < 50; ++step) {
        Pass();
        ASSERT_TRUE(g_pointsPopup.active) << step;
        EXPECT_EQ(g_pointsPopup.age, step);
        EXPECT_EQ(g_pointsPopup.y, 80 - step / 2);
    }
    Pass();
    EXPECT_FALSE(g_pointsPopup.active);
    EXPECT_EQ(g_pointsPopup.age, 0);
    EXPECT_EQ(g_pointsPopup.y, 55);
    Pass();
    EXPECT_EQ(g_pointsPopup.y, 55);
}

TEST_F(PlayTest, SecretPictureTimerCountsDownInPlay) {
    StartPlaying();
    g_secretTimer = 3;
    Passes(2);
    EXPECT_EQ(g_secretTimer, 1);
    // One step more than the timer has left, to show that it stops at 0 and does not go below.
    Passes(2);
    EXPECT_EQ(g_secretTimer, 0);
}

enum class Phase { Playing, Lost, Pause, NameEntry };

class EscapeTest : public PlayTest, public testing::WithParamInterface<Phase> {};

TEST_P(EscapeTest, EscapeLeavesForTheMenuWithNoScoreRecorded) {
    StartPlaying();
    // Food on the floor gives the leaving something to clear, so the food count of 0 below means
    // something.
    PutFood(FoodPie, 3, 4);
    Phase phase = GetParam();
    if (phase != Phase::Playing) {
        LoseGame();
    }
    if (phase == Phase::Pause) {
        Pass({DIK_RETURN});
        ASSERT_EQ(g_modeState, PhaseGameOverPause);
    }
    if (phase == Phase::NameEntry) {
        Pass({DIK_RETURN});
        Passes(70);
        ASSERT_EQ(g_modeState, PhaseNameEntry);
        // Types into the name, so that the length of 0 expected after Escape is a real reset.
        Passes(3, {DIK_Z});
    }
    // Set last, just before Escape, so that a score worth recording is there in each phase. The
    // table must still match its copy byte for byte.
    g_poo->score = 5000;
    HighScoreTable before = g_highScores;
    Pass({DIK_ESCAPE});
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_EQ(g_keyLatch, 1);
    EXPECT_FALSE(g_music->IsPlaying());
    EXPECT_EQ(g_map, nullptr);
    EXPECT_EQ(FoodCount(), 0);
    EXPECT_EQ(g_poo->GetScore(), 0u);
    EXPECT_EQ(g_meterLevel, 0);
    EXPECT_EQ(g_playerNameLength, 0);
    EXPECT_EQ(g_cardOffset, -640);
    EXPECT_EQ(std::memcmp(&before, &g_highScores, sizeof before), 0);
    for (uint16_t pixel : Screen()) {
        ASSERT_EQ(pixel, 0);
    }
    // The Escape still held does not quit the menu it lands on.
    Pass({DIK_ESCAPE});
    EXPECT_EQ(g_gameMode, ModeMenu);
}

INSTANTIATE_TEST_SUITE_P(Phases, EscapeTest,
                         testing::Values(Phase::Playing, Phase::Lost, Phase::Pause,
                                         Phase::NameEntry));

TEST_F(PlayTest, EscapeIsNotReadDuringGetReady) {
    StartGame();
    // Ten frames are far fewer than the 400 of the get-ready phase, so the phase cannot have ended
    // by itself.
    Passes(10, {DIK_ESCAPE});
    EXPECT_EQ(g_gameMode, ModePlay);
    EXPECT_EQ(g_modeState, PhaseGetReady);
    EXPECT_NE(g_map, nullptr);
}

TEST_F(PlayTest, CookingTuneLoopsThroughTheGame) {
    StartPlaying();
    uint32_t length = HeadlessMusicLength();
    ASSERT_GT(length, 0u);
    // The length is in milliseconds and 60 frames make a second: a tune of 60000 ms takes 3600
    // frames. The 5 extra ones carry the game past its end, where a tune that did not loop would
    // have finished.
    for (uint32_t i = 0; i < length * 60 / 1000 + 5; ++i) {
        g_poo->stomach = kStomachStart;  // kept fed, so the game goes on
        Pass();
    }
    EXPECT_EQ(g_modeState, PhasePlaying);
    EXPECT_TRUE(g_music->IsPlaying());
    EXPECT_FALSE(g_music->IsFinished());
}

}  // namespace

namespace {

// A gamepad plays whatever keys the player chose for the keyboard: the pad's own keys of play
// turn Poo and belch, while the arrows and Control the player gave up do nothing.
TEST_F(PlayTest, APadPlaysWhateverKeysThePlayerChose) {
    // One list of keys for each action; the last action is left with none.
    g_settings.keys = {{{DIK_W}, {DIK_S}, {DIK_A}, {DIK_D}, {DIK_SPACE}, {}}};
    struct Case {
        const char* what;
        uint8_t key;
        int16_t facing;  // after the key
    };
    // The order matters: each arrow given up comes after a key that turned Poo another way. Down
    // after the pad's up must leave him facing up, so an arrow that was still read would show.
    const Case cases[] = {
        {"the pad's up", PAD_UP, DirUp},
        {"the arrow given up", DIK_DOWN, DirUp},
        {"the pad's down", PAD_DOWN, DirDown},
        {"the key chosen", DIK_A, DirLeft},
        {"the arrow given up", DIK_RIGHT, DirLeft},
        {"the pad's right", PAD_RIGHT, DirRight},
    };
    StartPlaying();
    for (const Case& c : cases) {
        Pass({c.key});
        Passes(30);
        EXPECT_EQ(g_poo->facing, c.facing) << c.what;
    }
    // Control is tried before the pad's belch, since a cloud already in the air would hide whether
    // Control had made one.
    Passes(3, {DIK_LCONTROL});
    EXPECT_FALSE(g_poo->cloudActive) << "Control given up";
    Passes(3, {PAD_BELCH});
    EXPECT_TRUE(g_poo->cloudActive) << "the pad's belch";
    // The settings are global, so the default keys are put back for the tests that run after this
    // one.
    g_settings = Settings{};
}

}  // namespace
