// One line of JSON per frame: the state of the game after the frame, by the game's own names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FrameFacts {
    uint64_t frame;
    uint32_t ms;
    int ranMode;
    std::vector<int> sounds;
};

std::string TraceLine(const FrameFacts& facts);
