// Every game as it is played, from its start to its end however it ends, kept as a replay.
#pragma once

// After the frame's time and keys are known, before the screen's handler: a game that starts in
// this frame begins its replay, and a game under way adds the frame.
void RecordFrameStart();
// After the handler: what was typed, the score, and the end of the game, which writes the replay.
void RecordFrameEnd();
// The program ends (after the table's last save): a game still under way is kept as it stands.
void RecordAtShutdown();
// Nothing under way, as at the start of a run.
void ResetRecorder();
