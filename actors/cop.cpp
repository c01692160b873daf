/*
 * Drives a cop by two values: alert, the behaviour mode that Think dispatches on, and state, which
 * picks the pictures. LookOut, StartChase and Faint switch the mode, and NextFrame brings the
 * state into line with an alerted or chasing mode at the next animation tick. Update passes the
 * pause to Walk, and the modes set that pause to make the cop wait. A negative pixelY marks a cop
 * that has not come in yet; it neither looks for Poo nor follows its mode until it is through the
 * door.
 */
#include "actors/cop.h"

#include <algorithm>
#include <iterator>

#include "actors/poo.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "core/random.h"
#include "video/bitmap.h"

// The last cop is the most restless: it lies for 50 ticks and stops to look around at about one
// wandering turn in two, the third cop at about one in six.
const CopPersonality kCopPersonalities[kCopCount] = {
    {kBitmapCop0, 100, 100, 4},
    {kBitmapCop1, 80, 80, 3},
    {kBitmapCop2, 60, 120, 5},
    {kBitmapCop3, 50, 70, 1},
};

Cop* g_cops[kCopCount] = {};

namespace {

constexpr int16_t kEffectRowChase = 1;

const CopPersonality& PersonalityOf(int16_t index) {
    // An index outside the table takes the first cop's values.
    return kCopPersonalities[index >= 0 && index < kCopCount ? index : 0];
}

}  // namespace

Cop::Cop(int16_t index)
    : Walker(PersonalityOf(index).bitmapId),
      copIndex(index),
      faintTime(PersonalityOf(index).faintTime),
      lookPause(PersonalityOf(index).lookPause),
      lookChance(PersonalityOf(index).lookChance) {
    kind = KindCop;
    SetStart(kDoorX, kDoorY, kCopStartPixelX, kCopStartPixelY);
    moveInterval = kCopMoveInterval;
    animInterval = kCopAnimInterval;
    std::copy(std::begin(kCopFrameCounts), std::end(kCopFrameCounts), frameCounts);
    const int32_t sheet = PersonalityOf(index).bitmapId;
    // Run and arrest are states the Chef does not have, so their frames are cut here. Running
    // takes 24 cells, 6 for each of the four facings; the arrest is a single cell.
    LoadFrames(frameSets[CopRun], sheet, 2, 0, 24);
    LoadFrames(frameSets[CopArrest], sheet, 0, 24, 1);
    for (int16_t i = 0; i < kCopEffectFrames; ++i) {
        LoadFrame(chaseFrames[i], kBitmapEffects, kEffectRowChase, i);
    }
}

Cop::~Cop() {
    for (Surface*& surface : chaseFrames) {
        ReleaseSurface(surface);
    }
}

void Cop::SetStart(int16_t x, int16_t y, int16_t px, int16_t py) {
    // The base call sets the pixels from the tile, so the real pixel position has to be written
    // after it. The tile then already names the door while the cop is still drawn above it.
    Actor::SetStart(x, y);
    pixelX = px;
    pixelY = py;
}

void Cop::Reset() {
    // Position, tile and clocks stay as they are; SetStart places the cop.
    alert = CopWander;
    dx = dy = 0;
    pause = 0;
    stepCount = 0;
    burstFrame = 0;
    chaseAxis = 0;
    lookTurn = -1;
    moveInterval = kCopMoveInterval;
    animInterval = kCopAnimInterval;
    state = prevState = frame = 0;
}

void Cop::Update() {
    if (g_map == nullptr) {
        return;
    }
    // Once the game is lost, the arresting cop gets its pause set to 1 again before each Walk.
    if (g_modeState == PhaseLost && state == CopArrest) {
        pause = 1;
    }
    Walk(pause);
}

// A chasing cop runs and is not tested, nor one still above the door.
void Cop::LookOut() {
    if (pixelY >= 0 && alert != CopAlerted && (state == CopStand || state == CopWalk) &&
        SeesPoo(facing)) {
        // Just the mode changes here; the alert picture follows when NextFrame sees the mode.
        alert = CopAlerted;
        pause = kCopAlertPause;
        burstFrame = 0;
        PlaySoundEffect(SndCopAlert);
    }
}

// The faint ends any chase and any arrest; the cop lets go of its tile.
void Cop::Faint() {
    state = CopFaint;
    frame = 0;
    // A faint may break off a chase, so the patrol pace is restored here. Going from 20 to 35 can
    // ask for more than the move clock holds, the case SpendTick stops at zero.
    moveInterval = kCopMoveInterval;
    animInterval = kCopAnimInterval;
    alert = CopWander;
    stepCount = faintTime;
    LeaveTile(tileX, tileY);
    PlaySoundEffect(SndCopFaint);
}

void Cop::Think() {
    if (state == CopArrest) {
        return;
    }
    // This has to come before the modes: the tile already names the door cell, so their tests and
    // steps would start from a place the cop has not reached.
    if (pixelY < 0) {
        Enter();
        return;
    }
    if (state == CopFaint || state == CopGetUp) {
        return;
    }
    if (state == CopLying) {
        GetUpWhenFree();
        return;
    }
    switch (alert) {
        case CopChase:
            Chase();
            break;
        case CopAlerted:
            StartChase();
            break;
        case CopLookAround:
            LookAround();
            break;
        default:
            Wander();
            break;
    }
}

// Above the door: it holds the door cell from its first step on and waits while anybody else
// stands there.
void Cop::Enter() {
    // The claim is made while the cop is still above the grid, so that no second cop heads for the
    // same cell. On later calls it finds itself as the occupant and keeps dy at 1; for anyone else
    // dy goes back to 0.
    dy = 1;
    if (!g_map->HasOccupant(kDoorX, kDoorY)) {
        ClaimTile(kDoorX, kDoorY);
    } else if (g_map->GetOccupant(kDoorX, kDoorY) != this) {
        dy = 0;
    }
}

void Cop::Chase() {
    const Actor* neighbours[4] = {
        g_map->GetOccupant(tileX, static_cast<int16_t>(tileY - 1)),
        g_map->GetOccupant(tileX, static_cast<int16_t>(tileY + 1)),
        g_map->GetOccupant(static_cast<int16_t>(tileX - 1), tileY),
        g_map->GetOccupant(static_cast<int16_t>(tileX + 1), tileY),
    };
    for (const Actor* neighbour : neighbours) {
        // Touching is enough: the cop need not face Poo, but a diagonal tile does not count. Poo's
        // claim moves to his target at the start of a step, so he is found on the tile he is
        // walking into.
        if (neighbour != nullptr && neighbour->kind == KindPoo && g_poo != nullptr) {
            g_poo->finished = 1;
            break;
        }
    }
    // Another cop or an empty stomach may also have set finished, and then this cop stops in the
    // arrest pose too. Past this point g_poo is not null, which the rest of the chase relies on.
    if (g_poo == nullptr || g_poo->finished != 0) {
        alert = CopWander;
        prevState = state;
        state = CopArrest;
        frame = 0;
        return;
    }
    const int16_t turnA = TurnA(facing);
    const int16_t turnB = TurnB(facing);
    const bool vertical = facing == DirUp || facing == DirDown;
    // Poo in plain view down a side passage goes before the axis rule and leaves chaseAxis alone.
    if (SeesPoo(turnA)) {
        facing = turnA;
    } else if (SeesPoo(turnB)) {
        facing = turnB;
    } else if (chaseAxis == 0) {
        // Closing the column gap: a cop going up in column 3 with Poo in column 7 turns right as
        // soon as that side is open.
        if (vertical) {
            const int16_t side = g_poo->tileX > tileX ? DirRight : DirLeft;
            if (g_poo->tileX != tileX && CanMove(side, tileX, tileY)) {
                facing = side;
            }
        }
        // The axis changes when the column is reached, but also when the cop runs the wrong way:
        // facing left in column 3 with Poo in column 7, 3 <= 7 holds and it goes on to close the
        // row gap instead.
        if ((facing == DirLeft && tileX <= g_poo->tileX) ||
            (facing == DirRight && tileX >= g_poo->tileX)) {
            chaseAxis = 1;
        }
    } else {
        if (!vertical) {
            const int16_t side = g_poo->tileY > tileY ? DirDown : DirUp;
            if (g_poo->tileY != tileY && CanMove(side, tileX, tileY)) {
                facing = side;
            }
        }
        if ((facing == DirUp && tileY <= g_poo->tileY) ||
            (facing == DirDown && tileY >= g_poo->tileY)) {
            chaseAxis = 0;
        }
    }
    // Neither sight nor axis promises a way ahead, so a blocked cop turns aside, with Poo's side
    // handed over as the preference.
    if (!CanMove(facing, tileX, tileY)) {
        TurnAside(SideTowardPoo());
    }
    ++stepCount;
    StepOn();
}

// At a wall with both sides open: the side toward Poo's column (walking up or down) or row
// (walking left or right); -1 when Poo is level with the cop on that axis.
int16_t Cop::SideTowardPoo() const {
    // g_poo is read without a test; Chase has already returned if it is null.
    if (facing == DirUp || facing == DirDown) {
        if (g_poo->tileX == tileX) {
            return -1;
        }
        return g_poo->tileX > tileX ? DirRight : DirLeft;
    }
    if (g_poo->tileY == tileY) {
        return -1;
    }
    return g_poo->tileY > tileY ? DirDown : DirUp;
}

// The startled pause is over: it shouts and runs after Poo from the next tick on.
void Cop::StartChase() {
    alert = CopChase;
    // The axis starts as the one the cop is facing along, so it first runs straight on.
    chaseAxis = (facing == DirLeft || facing == DirRight) ? 0 : 1;
    prevState = state;
    state = CopRun;
    moveInterval = kCopChaseMoveInterval;
    animInterval = kCopChaseAnimInterval;
    burstFrame = 0;
    // One draw in three gives the first shout, and a second draw halves the rest, so each of the
    // three comes up about a third of the time.
    if (game::rand() % 3 == 1) {
        PlaySoundEffect(SndFreezePunk);
    } else if (game::rand() % 2 == 1) {
        PlaySoundEffect(SndComing);
    } else {
        PlaySoundEffect(SndGetOver);
    }
}

// It spins on the spot, always in the sense it chose first, and walks off after a few looks.
void Cop::LookAround() {
    // The chosen sense outlasts this stop: walking off leaves lookTurn as it is, and Reset sets it
    // back to -1.
    if (lookTurn == 1) {
        facing = TurnA(facing);
    } else if (lookTurn == 3) {
        facing = TurnB(facing);
    } else if (game::rand() % 2 == 0) {
        facing = TurnA(facing);
        lookTurn = 1;
    } else {
        facing = TurnB(facing);
        lookTurn = 3;
    }
    // The draw lies between 3 and 8. Counting from 0, the cop cannot leave before stepCount is 4,
    // and from 9 on it leaves at the first open facing.
    if (CanMove(facing, tileX, tileY) && game::rand() % 6 + 3 < stepCount) {
        alert = CopWander;
        stepCount = 0;
    } else {
        pause = lookPause;
        ++stepCount;
    }
}

void Cop::Wander() {
    const bool sideOpen =
        CanMove(TurnA(facing), tileX, tileY) || CanMove(TurnB(facing), tileX, tileY);
    // The draw lies between 0 and 10: right after a turn stepCount is 0 and the cop goes straight
    // if it can, and from 11 on it takes any side opening.
    if (game::rand() % 11 < stepCount && sideOpen) {
        Turn();
    } else if (CanMove(facing, tileX, tileY)) {
        ++stepCount;
        StepOn();
    } else {
        Turn();
    }
}

// A wandering turn, or now and then a stop to look around.
void Cop::Turn() {
    // With a lookChance of 4 the draw is one of five values, so about one turn in five becomes a
    // stop, without a step in this tick.
    if (game::rand() % (lookChance + 1) == 0) {
        alert = CopLookAround;
        pause = kCopLookStartPause;
        stepCount = 0;
        return;
    }
    TurnAside();
    stepCount = 0;
    // Unlike the Chef, a cop turns and sets off in the same tick.
    StepOn();
}

// The arrest is one still pose.
void Cop::NextFrame() {
    if (state == CopArrest) {
        return;
    }
    AdvanceFrame();
    if (alert == CopAlerted) {
        prevState = state;
        state = CopAlert;
    } else if (alert == CopChase) {
        prevState = state;
        state = CopRun;
    }
    // A cop that has recovered looks around first instead of taking up the old chase. Its pace
    // needs no change, as Faint has already set it.
    if (FinishSet(faintTime)) {
        alert = CopLookAround;
        pause = kCopLookStartPause;
    }
    ++burstFrame;
    if (burstFrame > kCopEffectFrames - 1) {
        // The alert burst plays once and then flickers; the chase effect cycles.
        burstFrame = alert == CopAlerted ? kCopEffectFrames - 2 : 0;
    }
}

void Cop::Draw() {
    // The arrest has one picture for all facings; a facing offset would point past it to an empty
    // frame.
    DrawState(!IsKnockedOut() && state != CopArrest);
    if (alert == CopAlerted) {
        DrawBurst();
    } else if (alert == CopChase && burstFrame >= 0 && burstFrame < kCopEffectFrames &&
               chaseFrames[burstFrame] != nullptr) {
        // The chase effect is shifted sideways to suit the facing: 6 pixels right for up or down,
        // 2 right for left, 3 left for right.
        const int32_t offset = (facing == DirDown || facing == DirUp) ? 6
                               : facing == DirLeft                    ? 2
                                                                      : -3;
        BlitSprite(pixelX + kDrawOffsetX + offset, pixelY + kDrawOffsetY, kFrameWidth, kFrameHeight,
                   chaseFrames[burstFrame]);
    }
}
