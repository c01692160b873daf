#include "actors/roster.h"

#include "actors/poo.h"
#include "core/game_state.h"

namespace {

// The how-many-th of those through the door the line's person is, or -1 if it is not one.
int16_t DoorTurn(size_t line) {
    int16_t turn = 0;
    for (size_t i = 0; i < line; ++i) {
        turn += kRoster[i].start.throughTheDoor ? 1 : 0;
    }
    return kRoster[line].start.throughTheDoor ? turn : -1;
}

}  // namespace

void CreateActors() {
    g_poo = new Poo();
    for (const RosterLine& line : kRoster) {
        line.make(line.index);
    }
}

void DestroyActors() {
    delete g_poo;
    g_poo = nullptr;
    for (const RosterLine& line : kRoster) {
        line.unmake(line.index);
    }
}

void PlaceActors() {
    for (size_t i = 0; i < kRosterSize; ++i) {
        const RosterStart& start = kRoster[i].start;
        Walker* person = RosterPerson(i);
        person->SetStart(start.tileX, start.tileY);
        if (start.throughTheDoor) {
            person->pixelX = kCopStartPixelX;
            person->pixelY = kCopStartPixelY;
        } else {
            person->ClaimTile(start.tileX, start.tileY);
        }
    }
    g_poo->SetStart(kDoorX, kDoorY);
    g_poo->ClaimTile(kDoorX, kDoorY);
}

Walker* RosterPerson(size_t line) {
    return kRoster[line].person(kRoster[line].index);
}

bool InPlay(size_t line) {
    return DoorTurn(line) < g_activeCops;
}

void AddPeopleTime(uint32_t ms) {
    for (size_t i = 0; i < kRosterSize; ++i) {
        if (InPlay(i)) {
            RosterPerson(i)->AddTime(ms);
        }
    }
}

void UpdatePeople() {
    for (size_t i = 0; i < kRosterSize; ++i) {
        if (InPlay(i)) {
            RosterPerson(i)->Update();
        }
    }
}

void DrawPeopleLyingDown() {
    for (RosterLayer layer : {LiesUnder, LiesOver}) {
        for (size_t i = 0; i < kRosterSize; ++i) {
            if (kRoster[i].layer == layer && InPlay(i) && RosterPerson(i)->IsDown()) {
                RosterPerson(i)->Draw();
            }
        }
    }
}

void ResetActors(int16_t throughTheDoorToReset) {
    g_poo->Reset();
    for (size_t i = 0; i < kRosterSize; ++i) {
        if (DoorTurn(i) < throughTheDoorToReset) {
            RosterPerson(i)->Reset();
        }
    }
}
