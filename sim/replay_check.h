// poo-sim --replay: a kept game played again headless, to the score it reaches.
#pragma once

#include <string>

#include "replay/replay_file.h"
#include "sim/sim_options.h"

// Prints the score reached; 0 when it is the one the replay's header states, 1 when not.
int CheckReplay(const Replay& replay, const SimOptions& options, const std::string& programFolder);
