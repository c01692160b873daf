// What the frame driver asks of replays each frame: the game being recorded, a replay being
// watched (its mark, its pace, its end), and the title's demo when nobody plays.
#pragma once

#include "replay/playback.h"
#include "replay/replay_file.h"

// poo --replay (and poo-sim's), once the program has started: the replay plays as soon as the
// title would first show.
void PlayReplayAtTitle(const Replay& replay, PlaybackKind kind);
// Before the pause, with the player's own keys: Escape leaves a replay watched, and any key ends
// a demo.
void ReplayKeysStep();
// How many frames of the game this pass runs: more than one while a watched replay runs fast.
int ReplayFramesThisPass();
// Before the screen's handler; false when no handler runs in this frame (a replay watched to its
// end stands still).
bool ReplayBeforeHandler();
void ReplayAfterHandler();
// Shows the frame: with the mark of a replay or a demo over it while one plays, and F12's line
// while there is one.
void ReplayFlip();
// The program ends: a game under way is kept, and a replay playing ends.
void ReplayAtShutdown();
// Nothing watched, recorded or waited for, as at the start of a run.
void ResetReplayFrames();
