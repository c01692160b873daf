#include "actors/chef.h"

#include <cstdlib>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/restaurant_map.h"
#include "audio/sound.h"
#include "video/bitmap.h"

Chef* g_chef = nullptr;

Chef::Chef() : Actor(0, 0) {
    targetX = tileX;
    targetY = tileY;
    kind = KindChef;
    moveInterval = kChefMoveInterval;
    animInterval = kChefAnimInterval;
    for (int16_t s = 0; s < kChefStates; ++s) {
        frameCounts[s] = kChefFrameCounts[s];
    }
    LoadFrames(frameSets[ChefStand], kBitmapChef, 0, 0, 4);
    LoadFrames(frameSets[ChefRun], kBitmapChef, 1, 0, 24);
    LoadFrames(frameSets[ChefAlert], kBitmapChef, 0, 4, 4);
    LoadFrames(frameSets[ChefFaint], kBitmapChef, 0, 8, 13);
    LoadFrames(frameSets[ChefLying], kBitmapChef, 0, 21, 3);
    // Getting up is the faint played backwards.
    LoadFrames(frameSets[ChefGetUp], kBitmapChef, 0, 20, 13, -1);
    for (int16_t i = 0; i < kChefBurstFrames; ++i) {
        LoadFrame(burstFrames[i], kBitmapEffects, 0, i);
    }
}

Chef::~Chef() {
    for (FrameSet& set : frameSets) {
        ReleaseFrames(set);
    }
    for (Surface*& surface : burstFrames) {
        ReleaseSurface(surface);
    }
}

void Chef::SetStart(int16_t x, int16_t y) {
    tileX = targetX = x;
    tileY = targetY = y;
    pixelX = static_cast<int16_t>(x * kTileSize);
    pixelY = static_cast<int16_t>(y * kTileSize);
    facing = DirDown;
}

void Chef::Reset() {
    alert = 0;
    dx = dy = 0;
    alertPause = 0;
    stepCount = 0;
    burstFrame = 0;
    dropCountdown = kChefDropCountdown;
    moveInterval = kChefMoveInterval;
    animInterval = kChefAnimInterval;
    state = prevState = frame = 0;
}

bool Chef::IsDown() const {
    return state == ChefFaint || state == ChefLying;
}

void Chef::Update() {
    if (g_map == nullptr) {
        return;
    }
    if (moveClock > moveInterval) {
        pixelX = static_cast<int16_t>(pixelX + dx);
        pixelY = static_cast<int16_t>(pixelY + dy);
        // He looks ahead on every tick, also between tiles.
        if ((state == ChefStand || state == ChefRun) && alert != 2 && SeesPoo()) {
            alert = 2;
            alertPause = kChefAlertPause;
            dropCountdown = kChefDropCountdown;
            burstFrame = 0;
            PlaySoundEffect(SndCookAlert);
        }
        if (IsAligned()) {
            dx = dy = 0;
            tileX = static_cast<int16_t>(pixelX / kTileSize);
            tileY = static_cast<int16_t>(pixelY / kTileSize);
            if (g_poo != nullptr && g_poo->CloudCovers(tileX, tileY) && state != ChefFaint &&
                state != ChefLying && state != ChefGetUp) {
                Faint();
            }
            if (alertPause > 0) {
                --alertPause;
            } else {
                Think();
            }
        }
        moveClock -= moveInterval;
    }
    if (animClock > animInterval) {
        NextFrame();
        animClock -= animInterval;
    }
}

// He lets go of his tile and drops a condiment, unless food already lies there.
void Chef::Faint() {
    alert = 0;
    prevState = state;
    state = ChefFaint;
    frame = 0;
    moveInterval = kChefDownMoveInterval;
    animInterval = kChefDownAnimInterval;
    g_map->ClearBlocked(tileX, tileY);
    g_map->ClearOccupant(tileX, tileY);
    if (!g_map->HasFood(tileX, tileY)) {
        const int16_t slot = FirstFreeFoodSlot();
        if (slot >= 0) {
            const int16_t condiment = static_cast<int16_t>(rand() % 4 + FoodKetchup);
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
        --stepCount;
        if (stepCount == 0 && !g_map->IsBlocked(tileX, tileY)) {
            prevState = state;
            state = ChefGetUp;
            frame = 0;
            facing = DirDown;
            stepCount = 1;
            g_map->SetBlocked(tileX, tileY);
            g_map->SetOccupant(this, tileX, tileY);
        } else if (stepCount <= 0 && g_map->IsBlocked(tileX, tileY)) {
            // Somebody stands where he lies: he tries again at the next tick.
            stepCount = 1;
        }
        return;
    }
    ++stepCount;
    if (alert == 2) {
        // The startled pause is over: he turns his back on Poo.
        alert = 0;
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
        const int r = rand() % 10 + 1;
        turn = r < stepCount && (CanMove(turnA, tileX, tileY) || CanMove(turnB, tileX, tileY));
    }
    if (!turn) {
        StepOn();
        return;
    }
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
        static_cast<int16_t>(minFoodKind + rand() % (maxFoodKind - minFoodKind + 1));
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
    if (maxFoodKind > FoodChicken) {
        maxFoodKind = FoodChicken;
    }
    if (minFoodKind < 0) {
        minFoodKind = 0;
    }
    if (minFoodKind > maxFoodKind) {
        minFoodKind = maxFoodKind;
    }
}

void Chef::StepOn() {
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

// Walls, furniture and every other actor hide Poo; food does not.
bool Chef::SeesPoo() const {
    if (g_map == nullptr || (StepX(facing) == 0 && StepY(facing) == 0)) {
        return false;
    }
    int16_t x = static_cast<int16_t>(targetX + StepX(facing));
    int16_t y = static_cast<int16_t>(targetY + StepY(facing));
    while (InsideMap(x, y) && !g_map->IsBlocked(x, y)) {
        x = static_cast<int16_t>(x + StepX(facing));
        y = static_cast<int16_t>(y + StepY(facing));
    }
    return InsideMap(x, y) && g_map->OccupantKind(x, y) == KindPoo;
}

void Chef::NextFrame() {
    ++frame;
    if (state != prevState) {
        frame = 0;
    }
    prevState = state;
    if (state == ChefStand || state == ChefRun) {
        state = (dx != 0 || dy != 0) ? ChefRun : ChefStand;
    }
    if (alert == 2) {
        prevState = state;
        state = ChefAlert;
    }
    if (frame > frameCounts[state] - 1) {
        if (state == ChefFaint) {
            prevState = state;
            state = ChefLying;
            stepCount = kChefLyingTicks;
        } else if (state == ChefGetUp) {
            prevState = state;
            state = ChefStand;
            facing = DirDown;
            stepCount = 0;
            moveInterval = kChefMoveInterval;
            animInterval = kChefAnimInterval;
        }
        frame = 0;
    }
    // The burst plays once, then flickers between its last two frames.
    ++burstFrame;
    if (burstFrame > kChefBurstFrames - 1) {
        burstFrame = kChefBurstFrames - 2;
    }
}

void Chef::Draw() {
    const bool plain = state == ChefFaint || state == ChefLying || state == ChefGetUp;
    if (state >= 0 && state < kChefStates) {
        DrawFrame(FrameOf(frameSets[state], frameCounts[state], !plain));
    }
    if (alert == 2 && burstFrame >= 0 && burstFrame < kChefBurstFrames &&
        burstFrames[burstFrame] != nullptr) {
        BlitSprite(pixelX + kDrawOffsetX, pixelY - 1, kFrameWidth, kFrameHeight,
                   burstFrames[burstFrame]);
    }
}
