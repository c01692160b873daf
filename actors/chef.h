// Chef Daduz: runs the corridors, drops a dish every eleventh decision, is startled by Poo in
// his line of sight, faints in the belch cloud and drops a condiment.
#pragma once

#include <cstdint>

#include "actors/food.h"
#include "actors/walker.h"

enum ChefState : int16_t {
    ChefStand = WalkerStand,
    ChefRun = WalkerMove,
    ChefAlert = WalkerAlert,
    ChefFaint = WalkerFaint,
    ChefLying = WalkerLying,
    ChefGetUp = WalkerGetUp,
};

// His alert: calm, or startled by the sight of Poo.
enum ChefAlertLevel : int16_t {
    ChefCalm = 0,
    ChefStartled = 2,
};

constexpr int16_t kChefStates = 6;
constexpr int16_t kChefFrameCounts[kChefStates] = {1, 6, 1, 13, 3, 13};
constexpr uint32_t kChefMoveInterval = 20;
constexpr uint32_t kChefAnimInterval = 75;
constexpr uint32_t kChefDownMoveInterval = 35;
constexpr uint32_t kChefDownAnimInterval = 100;
constexpr int16_t kChefDropCountdown = 10;
constexpr int16_t kChefAlertPause = 200;
constexpr int16_t kChefLyingTicks = 100;

class Chef : public Walker {
   public:
    Chef();

    void Reset() override;
    void Update() override;
    void NextFrame() override;
    void Draw() override;
    void Think() override;
    bool SeesPoo() const;  // down his facing

    int16_t minFoodKind = 0;
    int16_t maxFoodKind = kDishKinds - 1;
    int16_t alertPause = 0;
    int16_t dropCountdown = kChefDropCountdown;

   private:
    void LookOut() override;
    void Faint() override;
    void DropDish();
};

extern Chef* g_chef;
