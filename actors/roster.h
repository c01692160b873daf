// The roster: the people of the restaurant besides Poo, one line each, in the order the game
// moves them (the Chef, then the cops by index). Poo comes before them all and is no line of it:
// he moves first, and while he eats the rest stand still. The roster makes, places, times,
// moves, draws, resets and destroys them, and the trace walks it; a new kind of person is its
// class, its line here and its art.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "actors/chef.h"
#include "actors/cop.h"

// Where a person stands when a game starts: its own tile, which it claims, or above the door,
// out of the restaurant until play lets it in (the next of them each full minute).
struct RosterStart {
    bool throughTheDoor;
    int16_t tileX;
    int16_t tileY;
};
constexpr RosterStart kThroughTheDoor{true, kDoorX, kDoorY};
constexpr RosterStart StartsOn(int16_t x, int16_t y) {
    return {false, x, y};
}

// Whether a person lying on the floor is drawn under the others who lie there, or over them.
enum RosterLayer : int16_t {
    LiesUnder = 0,
    LiesOver = 1,
};

struct RosterLine {
    Walker* (*make)(int16_t index);    // creates the person into its global
    Walker* (*person)(int16_t index);  // the person, or null before loading and after shut-down
    void (*unmake)(int16_t index);     // destroys it and empties its global
    int16_t index;                     // which of its kind: the cops' index
    RosterStart start;
    RosterLayer layer;
    const char* traceName;  // the trace's field: one line an object, several an array
};

// How a line keeps its person: in a global of its own (`Chef* g_chef`), or in one place of an
// array (`Cop* g_cops[]`), with the index its constructor takes.
template <typename Kind, auto storage>
Kind*& RosterSlot(int16_t index) {
    if constexpr (std::is_array_v<std::remove_pointer_t<decltype(storage)>>) {
        return (*storage)[index];
    } else {
        return *storage;
    }
}

template <typename Kind, auto storage>
constexpr RosterLine Person(int16_t index, RosterStart start, RosterLayer layer,
                            const char* traceName) {
    return {[](int16_t i) -> Walker* {
                if constexpr (std::is_constructible_v<Kind, int16_t>) {
                    return RosterSlot<Kind, storage>(i) = new Kind(i);
                } else {
                    return RosterSlot<Kind, storage>(i) = new Kind();
                }
            },
            [](int16_t i) -> Walker* { return RosterSlot<Kind, storage>(i); },
            [](int16_t i) {
                delete RosterSlot<Kind, storage>(i);
                RosterSlot<Kind, storage>(i) = nullptr;
            },
            index,
            start,
            layer,
            traceName};
}

constexpr int16_t kChefStartX = 13;
constexpr int16_t kChefStartY = 7;

inline constexpr RosterLine kRoster[] = {
    Person<Chef, &g_chef>(0, StartsOn(kChefStartX, kChefStartY), LiesOver, "chef"),
    Person<Cop, &g_cops>(0, kThroughTheDoor, LiesUnder, "cops"),
    Person<Cop, &g_cops>(1, kThroughTheDoor, LiesUnder, "cops"),
    Person<Cop, &g_cops>(2, kThroughTheDoor, LiesUnder, "cops"),
    Person<Cop, &g_cops>(3, kThroughTheDoor, LiesUnder, "cops"),
};
constexpr size_t kRosterSize = std::size(kRoster);

constexpr int16_t CountThroughTheDoor() {
    int16_t count = 0;
    for (const RosterLine& line : kRoster) {
        count += line.start.throughTheDoor ? 1 : 0;
    }
    return count;
}
// How many come in through the door, one a minute; `g_activeCops` counts those already in.
constexpr int16_t kThroughTheDoorCount = CountThroughTheDoor();

// Poo, then every line's person: at loading, and at shut-down.
void CreateActors();
void DestroyActors();
// Each at its start for a new game: Poo on the door's tile, the others as their lines say.
void PlaceActors();
// The person of a line, and whether it takes part in the game now: those through the door only
// once they have come in.
Walker* RosterPerson(size_t line);
bool InPlay(size_t line);
// The people in play, in the roster's order: their time, their logic step, and those lying on
// the floor (drawn before the cells, layer by layer).
void AddPeopleTime(uint32_t ms);
void UpdatePeople();
void DrawPeopleLyingDown();
// After a game: Poo, every person who does not come through the door, and the first of those who
// do.
void ResetActors(int16_t throughTheDoorToReset);
