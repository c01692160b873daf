// The short line at the foot of the title screen that tells the player what went wrong with the
// table, the settings or the sound; drawn only while there is one to show.
#pragma once

// Counts this frame's time against the notice and draws it over the bottom rows of the picture.
void DrawTitleNotice();
