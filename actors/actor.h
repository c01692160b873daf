// What Poo, the Chef and the cops share: position on the map, the one-pixel step, facing,
// animation, the clocks that pace them, and sprite frames cut from the sheets.
#pragma once

#include <cstdint>

#include "video/display.h"

enum ActorKind : int16_t {
    KindPoo = 0,
    KindChef = 1,
    KindCop = 2,
};

// An actor at play-field pixel (x, y) is drawn at screen (x + 1, y + 15).
constexpr int16_t kDrawOffsetX = 1;
constexpr int16_t kDrawOffsetY = 15;
constexpr int32_t kFrameWidth = 16;
constexpr int32_t kFrameHeight = 32;
constexpr int16_t kMaxFramesPerSet = 24;
constexpr int16_t kMaxActorStates = 8;  // the cops have the most

// The frames of one state: count frames, or count frames for each of the four facings.
struct FrameSet {
    Surface* frames[kMaxFramesPerSet] = {};
};

class Actor {
   public:
    Actor();
    Actor(int16_t x, int16_t y);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    virtual void Update();
    virtual void NextFrame();
    virtual void Draw();
    virtual ~Actor();

    void Init(int16_t x, int16_t y);
    // Standing on tile (x, y) facing down, walking nowhere; the map is left as it is.
    void SetStart(int16_t x, int16_t y);
    void AddTime(uint32_t ms);
    bool IsAligned() const;
    // A claimed tile is blocked for the others and names its occupant.
    void ClaimTile(int16_t x, int16_t y);

    int16_t kind = KindPoo;
    int16_t tileX = 0;
    int16_t tileY = 0;
    int16_t targetX = 0;  // the tile it walks into, or the one it stands on
    int16_t targetY = 0;
    int16_t state = 0;
    int16_t prevState = 0;
    int16_t frame = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    int16_t pixelX = 0;
    int16_t pixelY = 0;
    int16_t facing = 0;
    uint32_t moveInterval = 0;
    uint32_t animInterval = 0;
    uint32_t moveClock = 0;
    uint32_t animClock = 0;
    FrameSet frameSets[kMaxActorStates];  // released with the actor
    int16_t frameCounts[kMaxActorStates] = {};

   protected:
    // Cuts count cells of a sheet row into set, starting at firstCell and going step cells on.
    static void LoadFrames(FrameSet& set, int32_t bitmapId, int32_t row, int32_t firstCell,
                           int32_t count, int32_t step = 1);
    static void LoadFrame(Surface*& slot, int32_t bitmapId, int32_t row, int32_t cell);
    static void ReleaseFrames(FrameSet& set);
    // Frame `frame` of a plain set, or frame + count x facing of a directional one; null when
    // that lies outside the set.
    const Surface* FrameOf(const FrameSet& set, int16_t count, bool directional) const;
    void DrawFrame(const Surface* surface) const;  // at (pixelX + 1, pixelY + 15)
    void DrawState(bool directional) const;        // the current frame of the current state
    static void LeaveTile(int16_t x, int16_t y);
    // Takes one tick off a clock. A slower pace set inside the tick (a faint) may ask more than
    // the clock holds; the clock then stops at zero instead of wrapping round to a tick a frame.
    static void SpendTick(uint32_t& clock, uint32_t interval);
    void ClaimTarget();  // the claim moves from its tile onto its target
};
