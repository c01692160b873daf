#include "actors/chef.h"

#include <algorithm>
#include <iterator>

#include "actors/food.h"
#include "actors/restaurant_map.h"
#include "audio/sound.h"
#include "core/random.h"
#include "video/bitmap.h"

Chef* g_chef = nullptr;

Chef::Chef() : Walker(kBitmapChef) {
    kind = KindChef;
    moveInterval = kChefMoveInterval;
    animInterval = kChefAnimInterval;
    std::copy(std::begin(kChefFrameCounts), std::end(kChefFrameCounts), frameCounts);
}

void Chef::Reset() {
    alert = ChefCalm;
    dx = dy = 0;
    alertPause = 0;
    stepCount = 0;
    burstFrame = 0;
    dropCountdown = kChefDropCountdown;
    moveInterval = kChefMoveInterval;
    animInterval = kChefAnimInterval;
    state = prevState = frame = 0;
}

void Chef::Update() {
    if (g_map != nullptr) {
        Walk(alertPause);
    }
}

void Chef::LookOut() {
    if ((state == ChefStand || state == ChefRun) && alert != ChefStartled && SeesPoo()) {
        alert = ChefStartled;
        alertPause = kChefAlertPause;
        dropCountdown = kChefDropCountdown;
        burstFrame = 0;
        PlaySoundEffect(SndCookAlert);
    }
}

// He lets go of his tile and drops a condiment, unless food already lies there.
void Chef::Faint() {
    alert = ChefCalm;
    prevState = state;
    state = ChefFaint;
    frame = 0;
    moveInterval = kChefDownMoveInterval;
    animInterval = kChefDownAnimInterval;
    LeaveTile(tileX, tileY);
    if (!g_map->HasFood(tileX, tileY)) {
        const int16_t slot = FirstFreeFoodSlot();
        if (slot >= 0) {
            const int16_t condiment =
                static_cast<int16_t>(game::rand() % kCondimentKinds + FoodKetchup);
            g_foods[slot] = new Food(condiment, tileX, tileY, slot);
        }
    }
    PlaySoundEffect(SndCookFaint);
}

void Chef::Think() {
    if (state == ChefFaint || state == ChefGetUp) {
        return;
    }
    if (state == ChefLying) {
        if (GetUpWhenFree()) {
            prevState = ChefLying;
            facing = DirDown;
        }
        return;
    }
    ++stepCount;
    if (alert == ChefStartled) {
        // The startled pause is over: he turns his back on Poo.
        alert = ChefCalm;
        prevState = state;
        state = ChefStand;
        facing = Reverse(facing);
    }
    if (dropCountdown > 0) {
        --dropCountdown;
    } else if (!g_map->HasFood(tileX, tileY)) {
        DropDish();
        dropCountdown = kChefDropCountdown;
    }
    const int16_t turnA = TurnA(facing);
    const int16_t turnB = TurnB(facing);
    bool turn = true;
    if (CanMove(facing, tileX, tileY)) {
        // The longer he has gone straight, the readier he is to take a side opening.
        const int r = game::rand() % 10 + 1;
        turn = r < stepCount && (CanMove(turnA, tileX, tileY) || CanMove(turnB, tileX, tileY));
    }
    if (!turn) {
        StepOn();
        return;
    }
    TurnAside();
    // The turn itself takes a tick; he sets off at the next one.
    stepCount = 0;
}

// A dish of the current kind range, which then drifts toward dearer or cheaper dishes.
void Chef::DropDish() {
    const int16_t slot = FirstFreeFoodSlot();
    if (slot < 0) {
        return;
    }
    const int16_t dish =
        static_cast<int16_t>(minFoodKind + game::rand() % (maxFoodKind - minFoodKind + 1));
    g_foods[slot] = new Food(dish, tileX, tileY, slot);
    switch (FoodCategory(dish)) {
        case 0:
            ++minFoodKind;
            break;
        case 1:
            --minFoodKind;
            ++maxFoodKind;
            break;
        default:
            --maxFoodKind;
            break;
    }
    if (maxFoodKind > kDishKinds - 1) {
        maxFoodKind = kDishKinds - 1;
    }
    if (minFoodKind < 0) {
        minFoodKind = 0;
    }
    if (minFoodKind > maxFoodKind) {
        minFoodKind = maxFoodKind;
    }
}

bool Chef::SeesPoo() const {
    return Walker::SeesPoo(facing);
}

void Chef::NextFrame() {
    AdvanceFrame();
    if (alert == ChefStartled) {
        prevState = state;
        state = ChefAlert;
    }
    if (FinishSet(kChefLyingTicks)) {
        moveInterval = kChefMoveInterval;
        animInterval = kChefAnimInterval;
    }
    // The burst plays once, then flickers between its last two frames.
    ++burstFrame;
    if (burstFrame > kBurstFrames - 1) {
        burstFrame = kBurstFrames - 2;
    }
}

void Chef::Draw() {
    DrawState(!IsKnockedOut());
    if (alert == ChefStartled) {
        DrawBurst();
    }
}
