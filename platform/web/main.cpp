// The browser's entry point. The page reads the stored files first, then starts the game and runs
// one pass of the message loop for every step its frame scheduler decides on.
#include <emscripten.h>

#include "app/main_window.h"
#include "screens/high_score_file.h"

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

// A page can be closed at any moment without a word to the game: the table is kept whenever the
// page is hidden, as a closed window keeps it.
EMSCRIPTEN_KEEPALIVE void PooWebKeepTable() {
    if (g_highScoresLoaded) {
        SaveHighScores();
    }
}

}  // extern "C"

int main() {
    return 0;
}
