// The table of the ten best scores over its picture, until Enter or Escape.
#pragma once

void RunHighScores();
