#include "actors/walker.h"

#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "core/random.h"
#include "video/bitmap.h"

namespace {

constexpr int16_t kBurstRow = 0;  // of the effects sheet

}  // namespace

Walker::Walker(int32_t sheet) {
    LoadFrames(frameSets[WalkerStand], sheet, 0, 0, 4);
    LoadFrames(frameSets[WalkerMove], sheet, 1, 0, 24);
    LoadFrames(frameSets[WalkerAlert], sheet, 0, 4, 4);
    LoadFrames(frameSets[WalkerFaint], sheet, 0, 8, 13);
    LoadFrames(frameSets[WalkerLying], sheet, 0, 21, 3);
    // Getting up is the faint played backwards.
    LoadFrames(frameSets[WalkerGetUp], sheet, 0, 20, 13, -1);
    for (int16_t i = 0; i < kBurstFrames; ++i) {
        LoadFrame(burstFrames[i], kBitmapEffects, kBurstRow, i);
    }
}

Walker::~Walker() {
    for (Surface*& surface : burstFrames) {
        ReleaseSurface(surface);
    }
}

bool Walker::IsDown() const {
    return state == WalkerFaint || state == WalkerLying;
}

bool Walker::IsKnockedOut() const {
    return state == WalkerFaint || state == WalkerLying || state == WalkerGetUp;
}

// The move tick: a pixel's step and a look ahead; at a tile centre the tile is its own, the cloud
// knocks it out, and the pause counts down or it takes its next decision. Then the animation.
void Walker::Walk(int16_t& pause) {
    if (moveClock > moveInterval) {
        pixelX = static_cast<int16_t>(pixelX + dx);
        pixelY = static_cast<int16_t>(pixelY + dy);
        LookOut();
        if (IsAligned()) {
            dx = dy = 0;
            tileX = static_cast<int16_t>(pixelX / kTileSize);
            tileY = static_cast<int16_t>(pixelY / kTileSize);
            if (g_poo != nullptr && g_poo->CloudCovers(tileX, tileY) && !IsKnockedOut()) {
                Faint();
            }
            if (pause > 0) {
                --pause;
            } else {
                Think();
            }
        }
        SpendTick(moveClock, moveInterval);
    }
    if (animClock > animInterval) {
        NextFrame();
        SpendTick(animClock, animInterval);
    }
}

// Lying, it counts its ticks down and gets up on its own tile; true when it gets up.
bool Walker::GetUpWhenFree() {
    --stepCount;
    if (stepCount == 0 && !g_map->IsBlocked(tileX, tileY)) {
        state = WalkerGetUp;
        frame = 0;
        stepCount = 1;
        ClaimTile(tileX, tileY);
        return true;
    }
    if (stepCount <= 0 && g_map->IsBlocked(tileX, tileY)) {
        // Somebody stands where it lies: it tries again at the next tick.
        stepCount = 1;
    }
    return false;
}

// A new state starts at its first frame; standing or walking follows the motion.
void Walker::AdvanceFrame() {
    ++frame;
    if (state != prevState) {
        frame = 0;
    }
    prevState = state;
    if (state == WalkerStand || state == WalkerMove) {
        state = (dx != 0 || dy != 0) ? WalkerMove : WalkerStand;
    }
}

// Past the last frame of its set a state starts again, a faint ends lying down for lyingTicks,
// and getting up ends standing, facing down: true then.
bool Walker::FinishSet(int16_t lyingTicks) {
    if (frame < frameCounts[state]) {
        return false;
    }
    frame = 0;
    if (state == WalkerFaint) {
        prevState = state;
        state = WalkerLying;
        stepCount = lyingTicks;
    } else if (state == WalkerGetUp) {
        prevState = state;
        state = WalkerStand;
        facing = DirDown;
        stepCount = 0;
        return true;
    }
    return false;
}

// Into a side opening, the preferred one or either at random when both are open; back the way it
// came when neither is.
void Walker::TurnAside(int16_t preferred) {
    const int16_t turnA = TurnA(facing);
    const int16_t turnB = TurnB(facing);
    const bool openA = CanMove(turnA, tileX, tileY);
    const bool openB = CanMove(turnB, tileX, tileY);
    if (openA && openB) {
        facing = preferred >= 0 ? preferred : (game::rand() % 2 == 0 ? turnA : turnB);
    } else if (openA) {
        facing = turnA;
    } else if (openB) {
        facing = turnB;
    } else {
        facing = Reverse(facing);
    }
}

// One tile on in its facing, or on the spot at a wall; it claims that tile at once.
void Walker::StepOn() {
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
    ClaimTarget();
}

bool Walker::SeesPoo(int16_t d) const {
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

// Above its head.
void Walker::DrawBurst() const {
    if (burstFrame >= 0 && burstFrame < kBurstFrames && burstFrames[burstFrame] != nullptr) {
        BlitSprite(pixelX + kDrawOffsetX, pixelY - 1, kFrameWidth, kFrameHeight,
                   burstFrames[burstFrame]);
    }
}
