// Poo, the alien the player steers: taps turn him, presses walk him, he eats what lies on the
// floor, his stomach drains, and his belch knocks out the Chef and the cops.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "actors/food.h"

enum PooState : int16_t {
    PooStand = 0,
    PooWalk,
    PooBelch,
    PooEat,
    PooCry,
};

constexpr int16_t kPooStates = 5;
constexpr int16_t kPooFrameCounts[kPooStates] = {1, 6, 6, 14, 20};
constexpr int16_t kCloudFrames = 9;
constexpr uint32_t kCloudInterval = 100;  // milliseconds a frame of the belch cloud shows
constexpr uint32_t kPooAnimInterval = 60;
constexpr uint32_t kPooCryAnimInterval = 100;
constexpr int16_t kCondimentSlots = 3;
constexpr int16_t kStomachStart = 30;
constexpr int16_t kStomachMax = 60;
constexpr int16_t kBelchCost = 10;
constexpr int16_t kHungryLevel = 5;
constexpr int16_t kHungerPeriod = 40;      // the stomach loses a unit every 41 steps
constexpr int16_t kHungerAfterReset = 50;  // a new game's first unit lasts a little longer
constexpr int16_t kHoldToWalk = 4;         // a key held longer than this many steps walks Poo

struct TilePosition {
    int16_t x;
    int16_t y;
};

constexpr int16_t kSecretWalkLength = 21;
constexpr TilePosition kSecretWalkStart = {8, 9};
extern const TilePosition kSecretWalk[kSecretWalkLength];
constexpr int16_t kSecretTimerSteps = 300;

class Poo : public Actor {
   public:
    Poo();
    ~Poo() override;

    void Reset();
    void ReadInput();
    void Update() override;
    void NextFrame() override;
    void Draw() override;
    void CloudStep();
    void DrawCloud() const;
    void PlaceCloud(int16_t x, int16_t y);
    // Whether an active cloud lies on (x, y); a cloud outside the grid touches nobody.
    bool CloudCovers(int16_t x, int16_t y) const;
    int16_t GetStomach() const { return stomach; }
    uint32_t GetScore() const { return score; }
    bool IsEating() const { return state == PooEat; }
    int16_t GetCondiment(int16_t i) const;
    void AddCondiment(int16_t kind);
    int32_t CondimentMultiplier() const;
    void ClearCondiments();

    uint8_t finished = 0;
    uint8_t cloudActive = 0;
    int16_t cloudX = 0;
    int16_t cloudY = 0;
    int16_t cloudFrame = 0;
    uint32_t cloudClock = 0;
    uint32_t cloudInterval = kCloudInterval;
    int16_t stomach = kStomachStart;
    uint32_t score = 0;
    uint8_t pushUp = 0;
    uint8_t pushDown = 0;
    uint8_t pushLeft = 0;
    uint8_t pushRight = 0;
    int16_t holdUp = 0;
    int16_t holdDown = 0;
    int16_t holdLeft = 0;
    int16_t holdRight = 0;
    int16_t hungerTicks = kHungerPeriod;
    int16_t condiments[kCondimentSlots] = {kNoCondiment, kNoCondiment, kNoCondiment};
    uint8_t yumPending = 0;
    uint8_t hungry = 0;
    uint8_t hungrySaid = 0;
    uint8_t walkArmed = 0;
    uint8_t walkChecked = 0;
    int16_t walkStep = 0;
    Surface* cloudFrames[kCloudFrames] = {};

   private:
    void Belch();
    void TryStep(int16_t direction, int16_t hold);
    void CheckSecretWalk();
    void Eat();
    void DrainStomach();
    void Speak();
};

extern Poo* g_poo;
