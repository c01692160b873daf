// The browser's entry point. The page reads the stored files first, then starts the game and runs
// one pass of the message loop for every step its frame scheduler decides on. The build exports
// these three functions by name to the page.
#include "app/main_window.h"
#include "scores/high_score_file.h"

extern "C" {

int PooWebStart() {
    return StartProgram() ? 1 : 0;
}

// A page cannot close itself: the menu's Quit shuts the game down, which keeps the table, and
// starts it afresh at the title.
void PooWebPass() {
    if (!RunMessageLoopPass()) {
        FinishProgram();
        StartProgram();
    }
}

// A page can be closed at any moment without a word to the game: the table is kept whenever the
// page is hidden, as a closed window keeps it.
void PooWebKeepTable() {
    if (g_highScoresLoaded) {
        SaveHighScores();
    }
}

}  // extern "C"

int main() {
    return 0;
}
