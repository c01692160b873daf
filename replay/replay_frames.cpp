#include "replay/replay_frames.h"

#include <string>

#include "core/game_state.h"
#include "core/window_messages.h"
#include "input/keyboard.h"
#include "replay/recorder.h"
#include "replay/replay_mark.h"
#include "replay/title_demo.h"
#include "scores/high_score_file.h"
#include "screens/title_notice.h"
#include "video/display.h"

namespace {

constexpr int kFastFrames = 8;  // frames of the game in one pass while a replay runs fast

bool g_watchPending = false;
PlaybackKind g_watchKind = PlaybackWatch;
bool g_watchEnded = false;
bool g_fast = false;
Replay g_watched;

bool Watching() {
    return PlaybackActive() &&
           (PlaybackKindNow() == PlaybackWatch || PlaybackKindNow() == PlaybackShared);
}

std::string Mark() {
    const Replay& replay = PlaybackReplay();
    std::string name = replay.name.empty() ? "" : replay.name + "  ";
    return std::string(PlaybackKindNow() == PlaybackDemo ? "DEMO" : "REPLAY") + "  " + name +
           std::to_string(replay.score);
}

}  // namespace

void PlayReplayAtTitle(const Replay& replay, PlaybackKind kind) {
    g_watched = replay;
    g_watchKind = kind;
    g_watchPending = true;
    // Nothing watched goes into the table, from the first frame to the last.
    if (kind == PlaybackWatch) {
        HoldTable(true);
    }
}

void ReplayKeysStep() {
    if (Watching()) {
        if (KeyDown(DIK_ESCAPE) && PlaybackKindNow() == PlaybackShared) {
            StopPlayback();
            g_watchEnded = false;
        } else if (KeyDown(DIK_ESCAPE)) {
            PostWindowMessage(MsgDestroy);
        }
        g_fast = KeyDown(DIK_RIGHT) || KeyDown(DIK_RETURN);
        return;
    }
    TitleDemoKeysStep();
}

int ReplayFramesThisPass() {
    return Watching() && g_fast ? kFastFrames : 1;
}

bool ReplayBeforeHandler() {
    if (g_watchEnded) {
        return false;
    }
    if (g_watchPending && g_gameMode == ModeMenu) {
        g_watchPending = false;
        StartPlayback(g_watched, g_watchKind);
    }
    TitleDemoStep();
    if (!PlaybackActive()) {
        RecordFrameStart();
        return true;
    }
    // A watched replay stops before the frame that ends its game, whose picture is black, and
    // stands there.
    const Replay& replay = PlaybackReplay();
    if (Watching() && PlaybackFramesPlayed() + 1 >= replay.frameDeltas.size()) {
        g_watchEnded = true;
        return false;
    }
    if (!PlaybackFrameStart()) {
        TitleDemoEnded();
        return true;
    }
    return true;
}

void ReplayAfterHandler() {
    if (PlaybackActive()) {
        PlaybackFrameEnd();
        return;
    }
    RecordFrameEnd();
}

void ReplayFlip() {
    if (g_watchEnded) {
        ShowAgainWithMark(Mark(), "Escape leaves");
    } else if (PlaybackActive() && PlaybackKindNow() != PlaybackCheck) {
        FlipScreenWithMark(Mark());
    } else {
        FlipScreen(ScreenNoticeOver());
    }
}

void ReplayAtShutdown() {
    RecordAtShutdown();
    StopPlayback();
}

void ResetReplayFrames() {
    ResetPlayback();
    g_watchPending = false;
    g_watchEnded = false;
    g_fast = false;
    ResetRecorder();
    ResetTitleDemo();
}
