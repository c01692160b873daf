// The pause: while the window is not the player's (no focus, minimised), and in play from a press
// of P or Pause to the next. Nothing of the game moves meanwhile: its clock, its sounds and its
// tune stand still, and the last picture stays, dimmed, with "Paused" over it.
#pragma once

// Called once a frame after the keys are read; true while paused, the paused picture shown.
bool PauseStep();
void ResetPause();
