// The title plays the best kept games when nobody plays: after poo.cfg's attract_seconds without
// a key, the best kept replay (then the next by score, each time after), or the game's own short
// one when none is kept, with the title's tune playing on. Any key ends it and the title is back
// as it was; a demo writes nothing.
#pragma once

#include "replay/replay_file.h"

// Before the pause, with the player's keys: any key ends a demo.
void TitleDemoKeysStep();
// Before the handler: the title's time without a key, and the demo that starts after it.
void TitleDemoStep();
// The demo's replay has played its last frame.
void TitleDemoEnded();
// The game's own demo, built into the program.
bool BuiltInDemo(Replay& replay);
void ResetTitleDemo();
