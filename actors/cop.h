// The cops: they come in through the door, patrol, look around, chase Poo once they see him
// and arrest him; a belch makes them faint and forget the chase.
#pragma once

#include <cstdint>

#include "actors/restaurant_map.h"
#include "actors/walker.h"

enum CopState : int16_t {
    CopStand = WalkerStand,
    CopWalk = WalkerMove,
    CopAlert = WalkerAlert,
    CopFaint = WalkerFaint,
    CopLying = WalkerLying,
    CopGetUp = WalkerGetUp,
    CopRun,
    CopArrest,
};

// The behaviour mode held in a cop's alert field.
enum CopMode : int16_t {
    CopWander = 0,
    CopLookAround = 1,
    CopAlerted = 2,
    CopChase = 3,
};

constexpr int16_t kCopCount = 4;
constexpr int16_t kCopStates = 8;
constexpr int16_t kCopEffectFrames = kBurstFrames;  // the chase effect is as long as the burst
constexpr int16_t kCopFrameCounts[kCopStates] = {1, 6, 1, 13, 3, 13, 6, 1};
constexpr uint32_t kCopMoveInterval = 35;
constexpr uint32_t kCopAnimInterval = 100;
constexpr uint32_t kCopChaseMoveInterval = 20;
constexpr uint32_t kCopChaseAnimInterval = 50;
constexpr int16_t kCopAlertPause = 100;
constexpr int16_t kCopLookStartPause = 100;
// Where every cop waits before it comes in: three tiles above the door cell.
constexpr int16_t kCopStartPixelX = 128;
constexpr int16_t kCopStartPixelY = -48;

struct CopPersonality {
    int32_t bitmapId;
    int16_t faintTime;   // ticks it lies on the floor after fainting
    int16_t lookPause;   // ticks between two turns while looking around
    int16_t lookChance;  // 1 in lookChance + 1 wandering turns become a look around
};

extern const CopPersonality kCopPersonalities[kCopCount];

static_assert(kCopStates <= kMaxActorStates);

// Its alert holds its CopMode.
class Cop : public Walker {
   public:
    explicit Cop(int16_t index);
    ~Cop() override;

    // Standing on tile (x, y), drawn at pixel (px, py): above the door before it comes in.
    void SetStart(int16_t x, int16_t y, int16_t px, int16_t py);
    void Reset() override;
    void Update() override;
    void NextFrame() override;
    void Draw() override;
    void Think() override;

    int16_t copIndex;
    int16_t chaseAxis = 0;  // 0 closing the column gap to Poo, 1 the row gap
    int16_t lookTurn = -1;  // -1 not chosen, 1 always turnA, 3 always turnB
    int16_t pause = 0;
    int16_t faintTime;
    int16_t lookPause;
    int16_t lookChance;
    Surface* chaseFrames[kCopEffectFrames] = {};

   private:
    void LookOut() override;
    void Faint() override;
    void Enter();
    void Chase();
    void StartChase();
    void LookAround();
    void Wander();
    void Turn();
    int16_t SideTowardPoo() const;
};

extern Cop* g_cops[kCopCount];
