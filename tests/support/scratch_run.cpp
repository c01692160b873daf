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
