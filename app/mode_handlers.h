// The handlers that the frame driver calls, one per game mode.
#pragma once

void RunLoading();
void RunMenu();
void RunHelp();
void RunGameStart();
void RunPlay();
void RunHighScores();
