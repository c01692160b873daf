// What the Chef and the cops share: they walk the corridors a tile at a time, look down them for
// Poo, faint in the belch cloud, lie a while and get up, and show a burst when they spot him.
#pragma once

#include <cstdint>

#include "actors/actor.h"

// The first six states, and where their frames lie on the sheet, are the same for both.
enum WalkerState : int16_t {
    WalkerStand = 0,
    WalkerMove,
    WalkerAlert,
    WalkerFaint,
    WalkerLying,
    WalkerGetUp,
};

constexpr int16_t kBurstFrames = 5;

class Walker : public Actor {
   public:
    bool IsDown() const;  // fainting or lying
    // Back as made for the next game, its place and pictures aside.
    virtual void Reset() = 0;
    virtual void Think() = 0;
    // Walls, furniture and every other actor hide Poo; food does not. The look starts beyond
    // the tile it walks into.
    bool SeesPoo(int16_t d) const;

    int16_t alert = 0;
    int16_t stepCount = 0;
    int16_t burstFrame = 0;
    Surface* burstFrames[kBurstFrames] = {};

   protected:
    explicit Walker(int32_t sheet);
    ~Walker() override;

    void Walk(int16_t& pause);
    virtual void LookOut() = 0;  // on every move tick, also between tiles
    virtual void Faint() = 0;
    bool IsKnockedOut() const;  // fainting, lying or getting up
    bool GetUpWhenFree();
    void AdvanceFrame();
    bool FinishSet(int16_t lyingTicks);
    void TurnAside(int16_t preferred = -1);
    void StepOn();
    void DrawBurst() const;
};
