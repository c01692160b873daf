// The short lines at the foot of the picture: the title's, that tells the player what went wrong
// with the table, the settings or the sound, and the one over any screen that tells what a key
// did (F12); each drawn only while there is one to show.
#pragma once

#include "video/display.h"

// The characters the screen's notice has room for on its one line.
constexpr int kScreenNoticeLength = 45;

// Counts this frame's time against the notice and draws it over the bottom rows of the picture.
void DrawTitleNotice();
// Draws the screen's notice over the rows below the restaurant's floor, where play shows only its
// bottom wall, leaving the text settings as the game left them.
void DrawScreenNotice();
// What the picture shown needs drawn over it: the screen's notice while there is one, else nothing.
DrawOver ScreenNoticeOver();
