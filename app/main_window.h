// The program's main loop, which takes the window's messages.
#pragma once

#include "replay/replay_file.h"

#include "core/window_messages.h"

// The program as a whole: hides the cursor, opens the window, starts the game, loops, shuts down.
// Returns the exit code.
// Verbose, it says on stderr how the picture is shown; with a replay, the replay is watched.
int RunProgram(bool fullScreen = true, bool verbose = false, const Replay* watched = nullptr);

// The pieces of RunProgram, for the simulator that steps the same loop frame by frame.
bool StartProgram(bool fullScreen = true, bool verbose = false);  // false: no window was opened
bool RunMessageLoopPass();  // one message at most, then one frame; false once the loop has ended
int FinishProgram();        // shuts the game down and gives the exit code
