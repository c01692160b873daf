// The browser's entry point. The page reads the stored files first, then starts the game and runs
// one pass of the message loop for every step its frame scheduler decides on. The build exports
// these functions by name to the page.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/notice.h"
#include "input/keyboard.h"
#include "play/game_over.h"
#include "replay/kept_replays.h"
#include "replay/replay_frames.h"
#include "scores/high_score_file.h"
#include "screens/main_menu.h"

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

// The page goes for good: a high score in its name entry goes into the table with the name typed
// so far, as it does when a window is closed.
void PooWebPageClosed() {
    if (g_highScoresLoaded) {
        EnterScoreAtEnd();
        SaveHighScores();
    }
}

// What the page follows for a player on a phone: play, while which the screen is kept awake; and
// on the title the entry the star is on and the entry a touch on the picture names, so that the
// page walks the star there and chooses it.
int PooWebInPlay() {
    return g_gameMode == ModePlay ? 1 : 0;
}

int PooWebMenuItem() {
    return g_gameMode == ModeMenu ? g_menuItem : -1;
}

int PooWebMenuEntryAt(int x, int y) {
    return MenuEntryAt(x, y);
}

// The name the card asks for, while it asks: only then does the page bring up a phone's keyboard,
// whose field shows the name as the table will get it.
int PooWebNameAsked() {
    return NameAsked() ? 1 : 0;
}

const char* PooWebName() {
    return g_playerName;
}

// The keys as the game read them in its last pass, which the page's tests watch.
int PooWebKeyDown(int code) {
    return KeyDown(static_cast<uint8_t>(code)) ? 1 : 0;
}

// A replay the page was handed, by a shared link or a file dropped on it or chosen, which it puts
// in /shared.replay, outside the data folder, so that it is never kept: it plays once the title
// shows, and Escape brings the title back. 0, with the one line that says why, when it is no
// replay of this game.
int PooWebWatchReplay() {
    Replay replay;
    std::string error;
    if (!ReadReplayFile("/shared.replay", replay, error)) {
        TellPlayer("the replay given cannot be played: " + error, "That replay cannot be played");
        return 0;
    }
    PlayReplayAtTitle(replay, PlaybackShared);
    return 1;
}

// The title's demo plays: a tap on the picture ends it, as a key does.
int PooWebDemoPlaying() {
    return PlaybackActive() && PlaybackKindNow() == PlaybackDemo ? 1 : 0;
}

// A replay plays, for the page's tests.
int PooWebWatching() {
    return PlaybackActive() && PlaybackKindNow() == PlaybackShared ? 1 : 0;
}

}  // extern "C"

int main() {
    return 0;
}
