// Chef Daduz: runs the corridors, drops a dish every eleventh decision, is startled by Poo in
// his line of sight, faints in the belch cloud and drops a condiment.
#pragma once

#include <cstdint>

#include "actors/actor.h"

enum ChefState : int16_t {
    ChefStand = 0,
    ChefRun,
    ChefAlert,
    ChefFaint,
    ChefLying,
    ChefGetUp,
};

constexpr int16_t kChefStates = 6;
constexpr int16_t kChefBurstFrames = 5;
constexpr int16_t kChefFrameCounts[kChefStates] = {1, 6, 1, 13, 3, 13};
constexpr uint32_t kChefMoveInterval = 20;
constexpr uint32_t kChefAnimInterval = 75;
constexpr uint32_t kChefDownMoveInterval = 35;
constexpr uint32_t kChefDownAnimInterval = 100;
constexpr int16_t kChefDropCountdown = 10;
constexpr int16_t kChefAlertPause = 200;
constexpr int16_t kChefLyingTicks = 100;

class Chef : public Actor {
   public:
    Chef();
    ~Chef() override;

    void SetStart(int16_t x, int16_t y);
    void Reset();
    bool IsDown() const;
    void Update() override;
    void NextFrame() override;
    void Draw() override;
    void Think();
    bool SeesPoo() const;

    int16_t targetX = 0;
    int16_t targetY = 0;
    int16_t minFoodKind = 0;
    int16_t maxFoodKind = 10;
    int16_t alert = 0;  // 0 calm, 2 startled
    int16_t alertPause = 0;
    int16_t dropCountdown = kChefDropCountdown;
    int16_t stepCount = 0;
    int16_t burstFrame = 0;
    FrameSet frameSets[kChefStates];
    int16_t frameCounts[kChefStates];
    Surface* burstFrames[kChefBurstFrames] = {};

   private:
    void Faint();
    void DropDish();
    void StepOn();
};

extern Chef* g_chef;
