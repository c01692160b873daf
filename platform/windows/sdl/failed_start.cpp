// A start that fails on Windows, where the program has no console: a box with the line, which the
// player closes before the program ends. It needs no window of the game's, for there may be none.
#include <windows.h>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

void PlatformShowFailedStart(const std::string& line) {
    MessageBoxW(nullptr, WideText(line).c_str(), L"Poo", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
