/*
 * Holds what the moving figures share: a tile position with its matching pixel position, two
 * clocks, the sprite frames and the claims on map tiles. AddTime feeds both clocks, and each
 * subclass compares them with its intervals and pays for a tick through SpendTick. Drawing runs
 * from DrawState through FrameOf to DrawFrame, and a state, facing or frame out of range ends in
 * nothing drawn.
 */
#include "actors/actor.h"

#include "actors/restaurant_map.h"
#include "video/bitmap.h"

Actor::Actor() = default;

Actor::Actor(int16_t x, int16_t y) {
    Init(x, y);
}

void Actor::Update() {}

void Actor::NextFrame() {}

void Actor::Draw() {}

Actor::~Actor() {
    for (FrameSet& set : frameSets) {
        ReleaseFrames(set);
    }
}

void Actor::Init(int16_t x, int16_t y) {
    tileX = x;
    tileY = y;
    pixelX = static_cast<int16_t>(x * kTileSize);
    pixelY = static_cast<int16_t>(y * kTileSize);
    dx = 0;
    dy = 0;
    facing = DirDown;
    state = 0;
    prevState = 0;
    frame = 0;
    moveClock = 0;
    animClock = 0;
}

void Actor::SetStart(int16_t x, int16_t y) {
    tileX = targetX = x;
    tileY = targetY = y;
    pixelX = static_cast<int16_t>(x * kTileSize);
    pixelY = static_cast<int16_t>(y * kTileSize);
    facing = DirDown;
}

void Actor::AddTime(uint32_t ms) {
    moveClock += ms;
    animClock += ms;
}

// Above the grid too: -48, -32 and -16 are whole tiles.
bool Actor::IsAligned() const {
    return pixelX % kTileSize == 0 && pixelY % kTileSize == 0;
}

void Actor::LoadFrame(Surface*& slot, int32_t bitmapId, int32_t row, int32_t cell) {
    if (CreateSurface(kFrameWidth, kFrameHeight, &slot)) {
        LoadBitmapRegion(cell * kFrameWidth, row * kFrameHeight, kFrameWidth, kFrameHeight, slot,
                         bitmapId);
    }
}

void Actor::LoadFrames(FrameSet& set, int32_t bitmapId, int32_t row, int32_t firstCell,
                       int32_t count, int32_t step) {
    for (int32_t i = 0; i < count && i < kMaxFramesPerSet; ++i) {
        LoadFrame(set.frames[i], bitmapId, row, firstCell + i * step);
    }
}

void Actor::ReleaseFrames(FrameSet& set) {
    for (Surface*& surface : set.frames) {
        ReleaseSurface(surface);
    }
}

const Surface* Actor::FrameOf(const FrameSet& set, int16_t count, bool directional) const {
    int32_t index = frame;
    if (directional) {
        if (facing < DirDown || facing > DirRight) {
            return nullptr;
        }
        // The facings lie one after another in the set: with 6 frames each, frame 2 of facing
        // value 3 is 6 x 3 + 2 = 20.
        index += count * facing;
    }
    // Frame is tested against count, not just the index, so that it cannot run on into the
    // pictures of the next facing.
    if (frame < 0 || frame >= count || index >= kMaxFramesPerSet) {
        return nullptr;
    }
    return set.frames[index];
}

void Actor::DrawFrame(const Surface* surface) const {
    if (surface != nullptr) {
        BlitSprite(pixelX + kDrawOffsetX, pixelY + kDrawOffsetY, kFrameWidth, kFrameHeight,
                   surface);
    }
}

void Actor::DrawState(bool directional) const {
    if (state >= 0 && state < kMaxActorStates) {
        DrawFrame(FrameOf(frameSets[state], frameCounts[state], directional));
    }
}

void Actor::ClaimTile(int16_t x, int16_t y) {
    g_map->SetBlocked(x, y);
    g_map->SetOccupant(this, x, y);
}

void Actor::SpendTick(uint32_t& clock, uint32_t interval) {
    // A clock of 25 pays an interval of 20 and keeps 5; against 35 it drops to 0.
    clock = clock > interval ? clock - interval : 0;
}

void Actor::LeaveTile(int16_t x, int16_t y) {
    g_map->ClearBlocked(x, y);
    g_map->ClearOccupant(x, y);
}

void Actor::ClaimTarget() {
    // Leaving comes first: if the target is the actor's own tile, the opposite order would wipe
    // out the fresh claim.
    LeaveTile(tileX, tileY);
    ClaimTile(targetX, targetY);
}
