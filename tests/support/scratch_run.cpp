#include "tests/support/scratch_run.h"

std::string BuildFolder() {
    return std::string(POO_BINARY_DIR) + "/";
}

ScratchRun::~ScratchRun() {
    if (Started()) {
        Finish();
    }
}

void ScratchRun::StartAtTheTitle() {
    Reset(BuildFolder());
    Start();
    Pass();
}

std::string GameAfterGameKeys(uint64_t frames, bool pauses) {
    constexpr uint64_t kRound = 300;
    const char* const walks[] = {"RIGHT",       "DOWN LCONTROL", "LEFT",
                                 "UP LCONTROL", "RIGHT UP",      "DOWN LEFT"};
    std::string text;
    for (uint64_t start = 0; start < frames; start += kRound) {
        text += std::to_string(start) + " RETURN\n";
        for (uint64_t walk = 0; walk < 6; ++walk) {
            const uint64_t from = start + 10 + walk * 45;
            text +=
                std::to_string(from) + "-" + std::to_string(from + 40) + " " + walks[walk] + "\n";
        }
        if (pauses && start % (7 * kRound) == 3 * kRound) {
            text += std::to_string(start + 57) + " P\n" + std::to_string(start + 63) + " P\n";
        }
    }
    return text;
}

bool Shows(const Surface* sprite, int32_t x, int32_t y) {
    const uint16_t* picture = HeadlessFrame();
    bool opaque = false;
    for (int32_t row = 0; row < sprite->height; ++row) {
        for (int32_t column = 0; column < sprite->width; ++column) {
            const uint16_t pixel = sprite->pixels[row * sprite->width + column];
            if (pixel == 0) {
                continue;
            }
            opaque = true;
            if (picture[(y + row) * kScreenWidth + x + column] != pixel) {
                return false;
            }
        }
    }
    return opaque;
}
