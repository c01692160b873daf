// The pages of help, cast and credits, and the pleading pages after them.
#pragma once

#include <cstdint>

constexpr int16_t kLastHelpPage = 17;

void RunHelp();
