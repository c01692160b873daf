// A kept game played again: its frames' time steps, keys and typed text take the place of the
// player's, from the start of the game to its end. Nothing it does enters the table.
#pragma once

#include <cstdint>

#include "replay/replay_file.h"

enum PlaybackKind {
    PlaybackCheck,   // headless, to see the score it reaches
    PlaybackWatch,   // in the window, the player watching it: P pauses, the right arrow runs fast
    PlaybackDemo,    // on the title when nobody plays: any key ends it and the title comes back
    PlaybackShared,  // watched on the page, as PlaybackWatch; Escape brings the title back
};

// The game of the replay starts in the next frame.
void StartPlayback(const Replay& replay, PlaybackKind kind);
bool PlaybackActive();
PlaybackKind PlaybackKindNow();
// Before the handler: this frame's time, keys and text. False once the replay has no frame left.
bool PlaybackFrameStart();
// After the handler: the score reached so far.
void PlaybackFrameEnd();
// The score the game has reached, and the frames played, so far or at its end.
int32_t PlaybackScore();
uint32_t PlaybackFramesPlayed();
const Replay& PlaybackReplay();
// Ends it: the game under way is ended, and a demo gives the title back as it was.
void StopPlayback();
// Nothing playing, and the table takes entries, as at the start of a run.
void ResetPlayback();
