/*
 * Runs Poo from the keys to the screen. ReadInput turns held keys into a facing, push flags, a
 * target tile and a motion; Update then moves him a pixel per logic step, shifts his map claim,
 * and handles eating, hunger and the secret walk. The two depend on each other, since Update
 * counts the hold times from the push flags and ReadInput needs those counts to let him set off.
 * Setting finished, by a cop or by an empty stomach, stops the logic and starts the crying, while
 * the animation runs on its own clock. The belch cloud has a clock of its own, moved on by
 * CloudStep.
 */
#include "actors/poo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "actors/food.h"
#include "actors/restaurant_map.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "video/bitmap.h"

// Each tile borders on the one before. The path crosses itself, with (13, 9) and (11, 9) among the
// tiles that come twice, so progress is kept as an index and not looked up by tile.
const TilePosition kSecretWalk[kSecretWalkLength] = {
    {9, 9},   {10, 9},  {11, 9},  {12, 9},  {13, 9},  {14, 9}, {15, 9},
    {15, 10}, {15, 11}, {14, 11}, {13, 11}, {13, 10}, {13, 9}, {13, 8},
    {13, 7},  {12, 7},  {11, 7},  {11, 8},  {11, 9},  {10, 9}, {9, 9},
};

Poo* g_poo = nullptr;

namespace {

constexpr int16_t kCloudRow = 2;
constexpr int16_t kCloudLastFrame = 10;  // frames 9 and 10 have no picture
constexpr int16_t kCryRepeatFrame = 17;  // the last three frames of crying repeat

bool IsCondiment(int16_t kind) {
    return kind >= kDishKinds && kind < kFoodKinds;
}

bool IsFree(int16_t x, int16_t y) {
    // The grid test comes before the map is asked, so a tile outside counts as not free, as does
    // everything while there is no map.
    return g_map != nullptr && InsideMap(x, y) && !g_map->IsBlocked(x, y);
}

// Logic steps in a row that a push flag was set; it stays at its top rather than wrap around.
int16_t Held(uint8_t push, int16_t hold) {
    if (push == 0) {
        return 0;
    }
    return hold < std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(hold + 1) : hold;
}

}  // namespace

Poo::Poo() : Actor(0, 0) {
    kind = KindPoo;
    // With an interval of 0, SpendTick takes nothing off the clock, so once time has been added he
    // makes one logic step at each Update.
    moveInterval = 0;
    animInterval = kPooAnimInterval;
    std::copy(std::begin(kPooFrameCounts), std::end(kPooFrameCounts), frameCounts);
    LoadFrames(frameSets[PooStand], kBitmapPoo, 0, 0, 4);
    LoadFrames(frameSets[PooWalk], kBitmapPoo, 1, 0, 24);
    LoadFrames(frameSets[PooBelch], kBitmapPoo, 2, 0, 24);
    LoadFrames(frameSets[PooEat], kBitmapPoo, 3, 0, 14);
    // Crying shares sheet row 0 with standing: cells 0 to 3 are the standing pictures, cells 4 to
    // 23 the crying ones.
    LoadFrames(frameSets[PooCry], kBitmapPoo, 0, 4, 20);
    for (int16_t i = 0; i < kCloudFrames; ++i) {
        LoadFrame(cloudFrames[i], kBitmapEffects, kCloudRow, i);
    }
}

Poo::~Poo() {
    for (Surface*& surface : cloudFrames) {
        ReleaseSurface(surface);
    }
}

void Poo::Reset() {
    stomach = kStomachStart;
    score = 0;
    finished = 0;
    dx = dy = 0;
    pushUp = pushDown = pushLeft = pushRight = 0;
    holdUp = holdDown = holdLeft = holdRight = 0;
    hungerTicks = kHungerAfterReset;
    ClearCondiments();
    walkArmed = walkChecked = 0;
    walkStep = 0;
    moveInterval = 0;
    // Crying sets a pace of its own, so the normal one has to be put back.
    animInterval = kPooAnimInterval;
    state = prevState = frame = 0;
}

void Poo::ReadInput() {
    if (state == PooCry) {
        return;
    }
    // The push flag follows the motion, so a key held while walking keeps its counter high.
    pushUp = pushDown = pushLeft = pushRight = 0;
    if (dy < 0) {
        pushUp = 1;
    } else if (dy > 0) {
        pushDown = 1;
    } else if (dx < 0) {
        pushLeft = 1;
    } else if (dx > 0) {
        pushRight = 1;
    }
    // A step once begun is never changed.
    if (!IsAligned()) {
        return;
    }
    // The target falls back to his own tile, so a step that is refused below leaves no old target
    // behind.
    targetX = tileX;
    targetY = tileY;
    // Of several keys held while he stands, the first in this order wins. While he walks, a key
    // across his path is passed over, so he turns only after the motion on the old axis has been
    // cleared.
    if (ActionHeld(ActionUp) && dx == 0) {
        facing = DirUp;
        pushUp = 1;
        TryStep(DirUp, holdUp);
    } else if (ActionHeld(ActionDown) && dx == 0) {
        facing = DirDown;
        pushDown = 1;
        TryStep(DirDown, holdDown);
    } else if (ActionHeld(ActionLeft) && dy == 0) {
        facing = DirLeft;
        pushLeft = 1;
        TryStep(DirLeft, holdLeft);
    } else if (ActionHeld(ActionRight) && dy == 0) {
        facing = DirRight;
        pushRight = 1;
        TryStep(DirRight, holdRight);
    } else if (ActionHeld(ActionBelch) && state == PooStand && cloudActive == 0) {
        Belch();
    }
    // Letting go of the keys of an axis stops him there, always on a whole tile because of the
    // return above.
    if (!ActionHeld(ActionUp) && !ActionHeld(ActionDown)) {
        dy = 0;
    }
    if (!ActionHeld(ActionLeft) && !ActionHeld(ActionRight)) {
        dx = 0;
    }
    // A meal or a belch holds him in place, even if a key has just set a motion.
    if (state == PooEat || state == PooBelch) {
        dx = dy = 0;
    }
}

// A tap only turns him: he sets off once the key has been held for more than four steps.
void Poo::TryStep(int16_t direction, int16_t hold) {
    const int16_t x = static_cast<int16_t>(tileX + StepX(direction));
    const int16_t y = static_cast<int16_t>(tileY + StepY(direction));
    const bool vertical = direction == DirUp || direction == DirDown;
    if (hold > kHoldToWalk && IsFree(x, y)) {
        // Just the target is noted here; the map claim moves in Update, with the first pixel of
        // the step.
        targetX = x;
        targetY = y;
        if (vertical) {
            dy = StepY(direction);
        } else {
            dx = StepX(direction);
        }
    } else if (vertical) {
        dy = 0;
    } else {
        dx = 0;
    }
}

// The cloud lands on the tile in front of him, wall or not, inside the grid or not.
void Poo::Belch() {
    prevState = state;
    state = PooBelch;
    // The cost may take the stomach to 0 or below, which Update treats as the end.
    stomach = static_cast<int16_t>(stomach - kBelchCost);
    PlaceCloud(static_cast<int16_t>(tileX + StepX(facing)),
               static_cast<int16_t>(tileY + StepY(facing)));
    PlaySoundEffect(SndBurp);
}

void Poo::PlaceCloud(int16_t x, int16_t y) {
    cloudX = x;
    cloudY = y;
    cloudActive = 1;
    cloudFrame = 0;
}

bool Poo::CloudCovers(int16_t x, int16_t y) const {
    // A cloud placed outside the grid covers nobody.
    return cloudActive != 0 && InsideMap(cloudX, cloudY) && cloudX == x && cloudY == y;
}

void Poo::Update() {
    // Keep a begun step going.
    if (pixelX % kTileSize != 0) {
        // The facing gives the direction back, since ReadInput changes it on whole tiles only.
        dx = facing == DirRight ? 1 : -1;
    } else if (pixelY % kTileSize != 0) {
        dy = facing == DirDown ? 1 : -1;
    }
    // Comes true once per game: the state and the phase set here both keep it from happening
    // again.
    if (g_modeState == PhasePlaying && finished != 0 && state != PooCry) {
        prevState = state;
        state = PooCry;
        animInterval = kPooCryAnimInterval;
        dx = dy = 0;
        g_modeState = PhaseLost;
        PlaySoundEffect(SndCry);
    }
    if (moveClock > moveInterval && finished == 0) {
        holdUp = Held(pushUp, holdUp);
        holdDown = Held(pushDown, holdDown);
        holdLeft = Held(pushLeft, holdLeft);
        holdRight = Held(pushRight, holdRight);
        pixelX = static_cast<int16_t>(pixelX + dx);
        pixelY = static_cast<int16_t>(pixelY + dy);
        // This also holds at every step while he stands still, so whatever is called here must
        // bear being repeated on the same tile.
        if (IsAligned()) {
            tileX = static_cast<int16_t>(pixelX / kTileSize);
            tileY = static_cast<int16_t>(pixelY / kTileSize);
            CheckSecretWalk();
            // Arming follows the check, so the step that arms the walk does not compare a tile
            // yet.
            if (tileX == kSecretWalkStart.x && tileY == kSecretWalkStart.y) {
                walkArmed = 1;
            }
            if (g_map != nullptr && g_map->HasFood(tileX, tileY)) {
                Eat();
            }
        } else if (g_map != nullptr && !g_map->IsBlocked(targetX, targetY)) {
            // The first tick of a step moves his claim onto the tile he walks into.
            ClaimTarget();
            // A new step has begun, so the next tile he reaches may be checked.
            walkChecked = 0;
        }
        DrainStomach();
        SpendTick(moveClock, moveInterval);
        Speak();
    }
    // Outside the finished test, so that the crying goes on after the logic has stopped.
    if (animClock > animInterval) {
        NextFrame();
        SpendTick(animClock, animInterval);
    }
    if (hungry == 0 && stomach <= kHungryLevel) {
        hungry = 1;
    } else if (stomach > kHungryLevel) {
        // Clearing hungrySaid once he is fed lets him complain again the next time he gets hungry,
        // but once each time.
        hungry = 0;
        hungrySaid = 0;
    }
    if (stomach <= 0) {
        // The crying starts at the next Update, as its test lies further up.
        finished = 1;
    }
}

// Every tile of the walk in order, each reached by a new step; the reward comes at the next tile
// after the last one.
void Poo::CheckSecretWalk() {
    // walkChecked keeps a tile from being compared twice: standing on it, he would otherwise fail
    // against the next tile of the walk.
    if (walkArmed == 0 || walkChecked != 0) {
        return;
    }
    if (walkStep >= 0 && walkStep < kSecretWalkLength) {
        const TilePosition& next = kSecretWalk[walkStep];
        if (tileX == next.x && tileY == next.y) {
            ++walkStep;
        } else {
            // One wrong tile ends the attempt; he has to go back to the start tile to arm it
            // again.
            walkStep = 0;
            walkArmed = 0;
        }
    } else {
        if (walkStep == kSecretWalkLength) {
            PlaySoundEffect(SndZelda);
            g_secretTimer = kSecretTimerSteps;
        }
        walkStep = 0;
        walkArmed = 0;
    }
    walkChecked = 1;
}

// Condiments wait for the next meal; a meal uses them all up, multiplied.
void Poo::Eat() {
    Food* item = g_map->GetFood(tileX, tileY);
    if (item == nullptr) {
        return;
    }
    int32_t multiplier = 1;
    prevState = state;
    state = PooEat;
    if (IsCondiment(item->kind)) {
        AddCondiment(item->kind);
        yumPending = 1;
    } else {
        // The multiplier has to be read before the slots are cleared. Ketchup then mustard give 2
        // x 1 + 2 x 2 = 6, so a pizza of 40 points brings 240; its nutrition is not multiplied.
        multiplier = CondimentMultiplier();
        // Empty slots add up to 0, which would cost him the points of a plain meal.
        if (multiplier == 0) {
            multiplier = 1;
        }
        ClearCondiments();
    }
    stomach = static_cast<int16_t>(stomach + item->nutrition);
    const int32_t gained = item->points * multiplier;
    g_pointsPopup.value = gained;
    g_pointsPopup.x = pixelX;
    g_pointsPopup.y = pixelY;
    g_pointsPopup.active = 1;
    score += static_cast<uint32_t>(gained);
    if (stomach > kStomachMax) {
        stomach = kStomachMax;
    }
    // The item is destroyed last, after all its values have been read. Its destructor also takes
    // it off the map, so the next step on this tile does not find it again.
    const int16_t slot = item->slotIndex;
    if (slot >= 0 && slot < kMaxFoods && g_foods[slot] == item) {
        DestroyFood(slot);
    } else {
        delete item;
    }
    PlaySoundEffect(SndSwallow);
}

void Poo::DrainStomach() {
    // The counter runs down to 0 and the step after that takes the point, so a period of n means
    // one point every n + 1 steps.
    if (hungerTicks > 0) {
        --hungerTicks;
        return;
    }
    stomach = static_cast<int16_t>(stomach - 1);
    if (stomach < 0) {
        stomach = 0;
    }
    hungerTicks = kHungerPeriod;
}

void Poo::Speak() {
    // The yum waits until the swallowing sound reports 0. It goes before the hunger call, which
    // then follows at a later step.
    if (yumPending != 0 && GetSoundStatus(SndSwallow) == 0) {
        PlaySoundEffect(SndYumYum);
        yumPending = 0;
    } else if (hungry != 0 && hungrySaid == 0) {
        PlaySoundEffect(SndHungry);
        hungrySaid = 1;
    }
}

int16_t Poo::GetCondiment(int16_t i) const {
    // An index out of range reads as an empty slot.
    return i >= 0 && i < kCondimentSlots ? condiments[i] : kNoCondiment;
}

// A condiment of food kind k is kept as k + 1; with all three slots full the oldest is lost.
void Poo::AddCondiment(int16_t kind) {
    const int16_t kept = static_cast<int16_t>(kind + 1);
    for (int16_t& slot : condiments) {
        if (slot == kNoCondiment) {
            slot = kept;
            return;
        }
    }
    condiments[0] = condiments[1];
    condiments[1] = condiments[2];
    condiments[2] = kept;
}

// Ketchup weighs 1, mustard 2, soy sauce 3, hot sauce 4; the third counts one and a half times.
int32_t Poo::CondimentMultiplier() const {
    // Three hot sauces, kept as 15 against 11 for an empty slot, give 2 x 4 + 2 x 4 + 3 x 4 = 28.
    return 2 * (condiments[0] - kNoCondiment) + 2 * (condiments[1] - kNoCondiment) +
           3 * (condiments[2] - kNoCondiment);
}

void Poo::ClearCondiments() {
    for (int16_t& slot : condiments) {
        slot = kNoCondiment;
    }
}

void Poo::CloudStep() {
    cloudClock += g_frameDelta;
    if (cloudClock > cloudInterval) {
        // The cloud goes out one interval after its last frame. Until then it still covers its
        // tile, even during the frames that show nothing.
        if (cloudFrame > kCloudLastFrame - 1) {
            cloudActive = 0;
        } else {
            ++cloudFrame;
        }
        cloudClock -= cloudInterval;
    }
}

void Poo::DrawCloud() const {
    if (cloudFrame >= 0 && cloudFrame < kCloudFrames && cloudFrames[cloudFrame] != nullptr) {
        BlitSprite(kTileSize * cloudX + kDrawOffsetX, kTileSize * cloudY + kDrawOffsetY,
                   kFrameWidth, kFrameHeight, cloudFrames[cloudFrame]);
    }
}

void Poo::NextFrame() {
    if (state != prevState) {
        frame = 0;
    }
    // Eating, belching and crying play on whatever the motion; standing and walking are chosen
    // anew from dx and dy at each frame.
    if (state != PooStand && state != PooWalk) {
        prevState = state;
    } else if (finished == 0) {
        prevState = state;
        state = (dx != 0 || dy != 0) ? PooWalk : PooStand;
    }
    ++frame;
    if (frame > frameCounts[state] - 1) {
        if (state == PooCry) {
            frame = kCryRepeatFrame;
        } else {
            if (state == PooBelch || state == PooEat) {
                // Keeping the old state in prevState makes the next call see a change and count
                // the new state from 0.
                prevState = state;
                state = PooStand;
            }
            frame = 0;
        }
    }
}

void Poo::Draw() {
    // Eating and crying have one set of pictures for all facings.
    DrawState(state != PooEat && state != PooCry);
}
