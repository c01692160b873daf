#include "actors/cop.h"

#include <cstdlib>

#include "actors/poo.h"
#include "app/game_state.h"
#include "audio/sound.h"
#include "video/bitmap.h"

const CopPersonality kCopPersonalities[kCopCount] = {
    {kBitmapCop0, 100, 100, 4},
    {kBitmapCop1, 80, 80, 3},
    {kBitmapCop2, 60, 120, 5},
    {kBitmapCop3, 50, 70, 1},
};

Cop* g_cops[kCopCount] = {};

namespace {

constexpr int16_t kEffectRowBurst = 0;
constexpr int16_t kEffectRowChase = 1;

const CopPersonality& PersonalityOf(int16_t index) {
    return kCopPersonalities[index >= 0 && index < kCopCount ? index : 0];
}

}  // namespace

Cop::Cop(int16_t index)
    : copIndex(index),
      faintTime(PersonalityOf(index).faintTime),
      lookPause(PersonalityOf(index).lookPause),
      lookChance(PersonalityOf(index).lookChance) {
    kind = KindCop;
    tileX = kDoorX;
    tileY = kDoorY;
    pixelX = kCopStartPixelX;
    pixelY = kCopStartPixelY;
    facing = DirDown;
    moveInterval = kCopMoveInterval;
    animInterval = kCopAnimInterval;
    for (int16_t s = 0; s < kCopStates; ++s) {
        frameCounts[s] = kCopFrameCounts[s];
    }
    const int32_t sheet = PersonalityOf(index).bitmapId;
    LoadFrames(frameSets[CopStand], sheet, 0, 0, 4);
    LoadFrames(frameSets[CopWalk], sheet, 1, 0, 24);
    LoadFrames(frameSets[CopAlert], sheet, 0, 4, 4);
    LoadFrames(frameSets[CopFaint], sheet, 0, 8, 13);
    LoadFrames(frameSets[CopLying], sheet, 0, 21, 3);
    // Getting up is the faint played backwards.
    LoadFrames(frameSets[CopGetUp], sheet, 0, 20, 13, -1);
    LoadFrames(frameSets[CopRun], sheet, 2, 0, 24);
    LoadFrames(frameSets[CopArrest], sheet, 0, 24, 1);
    for (int16_t i = 0; i < kCopEffectFrames; ++i) {
        LoadFrame(burstFrames[i], kBitmapEffects, kEffectRowBurst, i);
        LoadFrame(chaseFrames[i], kBitmapEffects, kEffectRowChase, i);
    }
}

Cop::~Cop() {
    for (FrameSet& set : frameSets) {
        ReleaseFrames(set);
    }
    for (int16_t i = 0; i < kCopEffectFrames; ++i) {
        ReleaseSurface(burstFrames[i]);
        ReleaseSurface(chaseFrames[i]);
    }
}

void Cop::SetStart(int16_t x, int16_t y, int16_t px, int16_t py) {
    tileX = targetX = x;
    tileY = targetY = y;
    pixelX = px;
    pixelY = py;
    facing = DirDown;
}

void Cop::Reset() {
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

bool Cop::IsDown() const {
    return state == CopFaint || state == CopLying;
}

void Cop::Update() {
    if (g_map == nullptr) {
        return;
    }
    if (g_modeState == PhaseLost && state == CopArrest) {
        pause = 1;
    }
    if (moveClock > moveInterval) {
        pixelX = static_cast<int16_t>(pixelX + dx);
        pixelY = static_cast<int16_t>(pixelY + dy);
        // It looks ahead on every tick, also between tiles; a chasing cop runs and is not tested.
        if (pixelY >= 0 && alert != CopAlerted && (state == CopStand || state == CopWalk) &&
            SeesPoo(facing)) {
            alert = CopAlerted;
            pause = kCopAlertPause;
            burstFrame = 0;
            PlaySoundEffect(SndCopAlert);
        }
        if (IsAligned()) {
            dx = dy = 0;
            tileX = static_cast<int16_t>(pixelX / kTileSize);
            tileY = static_cast<int16_t>(pixelY / kTileSize);
            if (g_poo != nullptr && g_poo->CloudCovers(tileX, tileY) && state != CopFaint &&
                state != CopLying && state != CopGetUp) {
                Faint();
            }
            if (pause > 0) {
                --pause;
            } else {
                Think();
            }
        }
        moveClock -= moveInterval;
    }
    if (animClock > animInterval) {
        if (state != CopArrest) {
            NextFrame();
        }
        animClock -= animInterval;
    }
}

// The faint ends any chase and any arrest; the cop lets go of its tile.
void Cop::Faint() {
    state = CopFaint;
    frame = 0;
    moveInterval = kCopMoveInterval;
    animInterval = kCopAnimInterval;
    alert = CopWander;
    stepCount = faintTime;
    g_map->ClearBlocked(tileX, tileY);
    g_map->ClearOccupant(tileX, tileY);
    PlaySoundEffect(SndCopFaint);
}

void Cop::Think() {
    if (state == CopArrest) {
        return;
    }
    if (pixelY < 0) {
        Enter();
        return;
    }
    if (state == CopFaint || state == CopGetUp) {
        return;
    }
    if (state == CopLying) {
        --stepCount;
        if (stepCount == 0 && !g_map->IsBlocked(tileX, tileY)) {
            state = CopGetUp;
            frame = 0;
            stepCount = 1;
            g_map->SetBlocked(tileX, tileY);
            g_map->SetOccupant(this, tileX, tileY);
        } else if (stepCount <= 0 && g_map->IsBlocked(tileX, tileY)) {
            // It waits until nobody stands where it lies.
            stepCount = 1;
        }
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
    dy = 1;
    if (!g_map->HasOccupant(kDoorX, kDoorY)) {
        g_map->SetBlocked(kDoorX, kDoorY);
        g_map->SetOccupant(this, kDoorX, kDoorY);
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
        if (neighbour != nullptr && neighbour->kind == KindPoo && g_poo != nullptr) {
            g_poo->finished = 1;
            break;
        }
    }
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
    if (SeesPoo(turnA)) {
        facing = turnA;
    } else if (SeesPoo(turnB)) {
        facing = turnB;
    } else if (chaseAxis == 0) {
        if (vertical) {
            const int16_t side = g_poo->tileX > tileX ? DirRight : DirLeft;
            if (g_poo->tileX != tileX && CanMove(side, tileX, tileY)) {
                facing = side;
            }
        }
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
    if (!CanMove(facing, tileX, tileY)) {
        const int16_t a = TurnA(facing);
        const int16_t b = TurnB(facing);
        const bool openA = CanMove(a, tileX, tileY);
        const bool openB = CanMove(b, tileX, tileY);
        if (openA && openB) {
            const int16_t toward = SideTowardPoo();
            facing = toward >= 0 ? toward : (rand() % 2 == 0 ? a : b);
        } else if (openA) {
            facing = a;
        } else if (openB) {
            facing = b;
        } else {
            facing = Reverse(facing);
        }
    }
    ++stepCount;
    StepOn();
}

// At a wall with both sides open: the side toward Poo's column (walking up or down) or row
// (walking left or right); -1 when Poo is level with the cop on that axis.
int16_t Cop::SideTowardPoo() const {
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
    chaseAxis = (facing == DirLeft || facing == DirRight) ? 0 : 1;
    prevState = state;
    state = CopRun;
    moveInterval = kCopChaseMoveInterval;
    animInterval = kCopChaseAnimInterval;
    burstFrame = 0;
    if (rand() % 3 == 1) {
        PlaySoundEffect(SndFreezePunk);
    } else if (rand() % 2 == 1) {
        PlaySoundEffect(SndComing);
    } else {
        PlaySoundEffect(SndGetOver);
    }
}

// It spins on the spot, always in the sense it chose first, and walks off after a few looks.
void Cop::LookAround() {
    if (lookTurn == 1) {
        facing = TurnA(facing);
    } else if (lookTurn == 3) {
        facing = TurnB(facing);
    } else if (rand() % 2 == 0) {
        facing = TurnA(facing);
        lookTurn = 1;
    } else {
        facing = TurnB(facing);
        lookTurn = 3;
    }
    if (CanMove(facing, tileX, tileY) && rand() % 6 + 3 < stepCount) {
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
    if (rand() % 11 < stepCount && sideOpen) {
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
    if (rand() % (lookChance + 1) == 0) {
        alert = CopLookAround;
        pause = kCopLookStartPause;
        stepCount = 0;
        return;
    }
    const int16_t turnA = TurnA(facing);
    const int16_t turnB = TurnB(facing);
    const bool openA = CanMove(turnA, tileX, tileY);
    const bool openB = CanMove(turnB, tileX, tileY);
    if (openA && openB) {
        facing = rand() % 2 == 0 ? turnA : turnB;
    } else if (openA) {
        facing = turnA;
    } else if (openB) {
        facing = turnB;
    } else {
        facing = Reverse(facing);
    }
    stepCount = 0;
    StepOn();
}

// Unlike the Chef, a cop turns and sets off in the same tick.
void Cop::StepOn() {
    if (CanMove(facing, tileX, tileY)) {
        dx = StepX(facing);
        dy = StepY(facing);
        targetX = static_cast<int16_t>(tileX + dx);
        targetY = static_cast<int16_t>(tileY + dy);
    } else {
        dx = dy = 0;
        targetX = tileX;
        targetY = tileY;
    }
    g_map->ClearBlocked(tileX, tileY);
    g_map->ClearOccupant(tileX, tileY);
    g_map->SetBlocked(targetX, targetY);
    g_map->SetOccupant(this, targetX, targetY);
}

// Walls, furniture, the Chef and other cops hide Poo.
bool Cop::SeesPoo(int16_t d) const {
    if (g_map == nullptr || (StepX(d) == 0 && StepY(d) == 0)) {
        return false;
    }
    int16_t x = static_cast<int16_t>(targetX + StepX(d));
    int16_t y = static_cast<int16_t>(targetY + StepY(d));
    while (InsideMap(x, y) && !g_map->IsBlocked(x, y)) {
        x = static_cast<int16_t>(x + StepX(d));
        y = static_cast<int16_t>(y + StepY(d));
    }
    return InsideMap(x, y) && g_map->OccupantKind(x, y) == KindPoo;
}

void Cop::NextFrame() {
    ++frame;
    if (state != prevState) {
        frame = 0;
    }
    prevState = state;
    if (state == CopStand || state == CopWalk) {
        state = (dx != 0 || dy != 0) ? CopWalk : CopStand;
    }
    if (alert == CopAlerted) {
        prevState = state;
        state = CopAlert;
    } else if (alert == CopChase) {
        prevState = state;
        state = CopRun;
    }
    if (frame > frameCounts[state] - 1) {
        if (state == CopFaint) {
            prevState = state;
            state = CopLying;
            stepCount = faintTime;
        } else if (state == CopGetUp) {
            alert = CopLookAround;
            facing = DirDown;
            pause = kCopLookStartPause;
            stepCount = 0;
            prevState = state;
            state = CopStand;
        }
        frame = 0;
    }
    ++burstFrame;
    if (burstFrame > kCopEffectFrames - 1) {
        // The alert burst plays once and then flickers; the chase effect cycles.
        burstFrame = alert == CopAlerted ? kCopEffectFrames - 2 : 0;
    }
}

void Cop::Draw() {
    const bool plain =
        state == CopFaint || state == CopLying || state == CopGetUp || state == CopArrest;
    if (state >= 0 && state < kCopStates) {
        DrawFrame(FrameOf(frameSets[state], frameCounts[state], !plain));
    }
    if (burstFrame < 0 || burstFrame >= kCopEffectFrames) {
        return;
    }
    if (alert == CopAlerted && burstFrames[burstFrame] != nullptr) {
        BlitSprite(pixelX + kDrawOffsetX, pixelY - 1, kFrameWidth, kFrameHeight,
                   burstFrames[burstFrame]);
    } else if (alert == CopChase && chaseFrames[burstFrame] != nullptr) {
        const int32_t offset = (facing == DirDown || facing == DirUp) ? 6
                               : facing == DirLeft                    ? 2
                                                                      : -3;
        BlitSprite(pixelX + kDrawOffsetX + offset, pixelY + kDrawOffsetY, kFrameWidth, kFrameHeight,
                   chaseFrames[burstFrame]);
    }
}
