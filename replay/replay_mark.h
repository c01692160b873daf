// The small line in the lower right corner of a replay's picture: "REPLAY" or "DEMO", the player's
// name and the score.
#pragma once

#include <string>

#include "video/display.h"

// Shows the back buffer as FlipScreen does, with the line over it; what the game finds in its
// buffers after is as an unmarked flip leaves them.
void FlipScreenWithMark(const std::string& mark);
// Shows the picture last shown again, with the line and a second one under it.
void ShowAgainWithMark(const std::string& mark, const std::string& more);
