// Start-up, one frame, shut-down.
#pragma once

bool InitializeGame();
bool RunFrame();
bool ShutdownGame();
