#include "replay/recorder.h"

#include <array>

#include "actors/poo.h"
#include "core/game_state.h"
#include "core/notice.h"
#include "core/random.h"
#include "input/keyboard.h"
#include "input/typed_text.h"
#include "platform/platform.h"
#include "replay/kept_replays.h"
#include "scores/high_score_file.h"

namespace {

bool g_recording = false;
Replay g_replay;

bool InGame() {
    return g_gameMode == ModeGameStart || g_gameMode == ModePlay;
}

// "2026-12-18_20-16-05" read as "2026-12-18 20:16:05".
std::string ReadableDate(std::string name) {
    size_t split = name.find('_');
    if (split != std::string::npos) {
        name[split] = ' ';
        for (size_t i = split; i < name.size(); ++i) {
            name[i] = name[i] == '-' ? ':' : name[i];
        }
    }
    return name;
}

void Begin() {
    g_recording = true;
    g_replay = Replay{};
    g_replay.game = GameVersion();
    g_replay.start =
        ReplayStart{game::randomState(), g_stepAccumulator, g_secondTimer.elapsed, g_keyLatch};
    for (int action = 0; action < kPlayActionCount; ++action) {
        std::span<const uint8_t> keys = ActionKeys(static_cast<PlayAction>(action));
        g_replay.controls[action].assign(keys.begin(), keys.end());
    }
    ForgetLastEntry();
    TypedTextTaken();
}

// One flag a key: whether it is held.
using HeldKeys = std::array<uint8_t, 256>;

// The keys of the last run of frames.
HeldKeys g_runHeld{};

// Built in one pass without a branch, and compared whole: most frames hold the keys of the frame
// before.
HeldKeys HeldNow() {
    HeldKeys held;
    for (size_t code = 0; code < held.size(); ++code) {
        held[code] = static_cast<uint8_t>(KeyState[code] >> 7);
    }
    return held;
}

void Finish() {
    g_recording = false;
    g_replay.date = ReadableDate(PlatformDateTimeName());
    int place = LastEntryPlace();
    if (place >= 0) {
        g_replay.entry = place + 1;
        g_replay.name = g_highScores.names[place];
    }
    KeepReplay(g_replay);
    g_replay = Replay{};
}

}  // namespace

void RecordFrameStart() {
    if (!g_recording && g_gameMode == ModeGameStart) {
        Begin();
    }
    if (!g_recording) {
        return;
    }
    if (g_replay.frameDeltas.size() >= kMostReplayFrames) {
        Tell("a game longer than ten hours is not kept as a replay");
        g_recording = false;
        g_replay = Replay{};
        return;
    }
    g_replay.frameDeltas.push_back(g_frameDelta);
    const HeldKeys held = HeldNow();
    if (!g_replay.keys.empty() && held == g_runHeld) {
        ++g_replay.keys.back().frames;
        return;
    }
    g_runHeld = held;
    std::vector<uint8_t> codes;
    for (size_t code = 0; code < held.size(); ++code) {
        if (held[code] != 0) {
            codes.push_back(static_cast<uint8_t>(code));
        }
    }
    g_replay.keys.push_back(KeyRun{1, std::move(codes)});
}

void RecordFrameEnd() {
    if (!g_recording) {
        return;
    }
    std::u32string typed = TypedTextTaken();
    if (!typed.empty()) {
        uint32_t frame = static_cast<uint32_t>(g_replay.frameDeltas.size() - 1);
        g_replay.typed.push_back(TypedInFrame{frame, std::move(typed)});
    }
    // The frame that ends a game already has its score taken back to 0.
    if (g_gameMode == ModePlay && g_poo != nullptr) {
        g_replay.score = static_cast<int32_t>(g_poo->GetScore());
    }
    if (!InGame()) {
        Finish();
    }
}

void RecordAtShutdown() {
    if (g_recording) {
        Finish();
    }
}

void ResetRecorder() {
    g_recording = false;
    g_replay = Replay{};
}
