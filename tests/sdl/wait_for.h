// What the mixer's thread does is seen a moment later: a look every hundredth of a second, for
// three seconds at the most.
#pragma once

#include <SDL.h>

#include <functional>

inline bool WaitFor(const std::function<bool()>& seen) {
    for (int wait = 0; wait < 300; ++wait) {
        if (seen()) {
            return true;
        }
        SDL_Delay(10);
    }
    return seen();
}
