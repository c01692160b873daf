// The browser's entry point. The page reads the stored files first, then starts the game and runs
// one pass of the message loop for every step its frame scheduler decides on.
#include <emscripten.h>

#include "app/main_window.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int PooWebStart() {
    return StartProgram() ? 1 : 0;
}

// A page cannot close itself: the menu's Quit shuts the game down, which keeps the table, and
// starts it afresh at the title.
EMSCRIPTEN_KEEPALIVE void PooWebPass() {
    if (!RunMessageLoopPass()) {
        FinishProgram();
        StartProgram();
    }
}

}  // extern "C"

int main() {
    return 0;
}
