#include "replay/playback.h"

#include <cstring>
#include <string>

#include "actors/poo.h"
#include "audio/music_player.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/settings.h"
#include "input/keyboard.h"
#include "input/typed_text.h"
#include "play/play_loop.h"
#include "scores/high_score_file.h"
#include "video/display.h"

namespace {

// What a demo takes from the title and gives back.
struct TitleState {
    uint32_t randomState = 0;
    int32_t stepAccumulator = 0;
    IntervalTimer secondTimer;
    uint8_t keyLatch = 0;
    int16_t modeState = 0;
    PointsPopup pointsPopup;
    int16_t secretTimer = 0;
    int16_t activeCops = 0;
    std::array<std::vector<uint8_t>, kPlayActionCount> keys{};
    std::string tune;
    bool tunePlaying = false;
};

bool g_active = false;
PlaybackKind g_kind = PlaybackCheck;
Replay g_replay;
std::vector<std::vector<uint8_t>> g_keys;
size_t g_frame = 0;
size_t g_typed = 0;
int32_t g_score = 0;
TitleState g_title;
// The demo's game has a tune player of its own, off stage, so that the title's tune plays on.
MusicPlayer g_demoMusic;
MusicPlayer* g_titleMusic = nullptr;

void PutDemoMusicOnStage() {
    if (g_music == nullptr) {
        return;
    }
    g_demoMusic.offStage = true;
    g_demoMusic.Unload();
    g_demoMusic.level = g_music->level;
    g_titleMusic = g_music;
    g_music = &g_demoMusic;
}

void GiveTitleMusicBack() {
    if (g_titleMusic != nullptr) {
        g_demoMusic.Unload();
        g_music = g_titleMusic;
        g_titleMusic = nullptr;
    }
}

TitleState TakeTitle() {
    TitleState title;
    title.randomState = game::randomState();
    title.stepAccumulator = g_stepAccumulator;
    title.secondTimer = g_secondTimer;
    title.keyLatch = g_keyLatch;
    title.modeState = g_modeState;
    title.pointsPopup = g_pointsPopup;
    title.secretTimer = g_secretTimer;
    title.activeCops = g_activeCops;
    title.keys = g_settings.keys;
    if (g_music != nullptr) {
        title.tune = g_music->fileName;
        title.tunePlaying = g_music->IsPlaying();
    }
    return title;
}

void GiveTitleBack(const TitleState& title) {
    game::srand(title.randomState);
    g_stepAccumulator = title.stepAccumulator;
    g_secondTimer = title.secondTimer;
    g_keyLatch = title.keyLatch;
    g_modeState = title.modeState;
    g_pointsPopup = title.pointsPopup;
    g_secretTimer = title.secretTimer;
    g_activeCops = title.activeCops;
    g_settings.keys = title.keys;
    StopAllSounds();
    GiveTitleMusicBack();
    if (g_music != nullptr && g_music->fileName != title.tune) {
        g_music->Stop();
        if (!title.tune.empty()) {
            g_music->Load(title.tune.c_str());
        }
        if (title.tunePlaying) {
            g_music->Play();
        }
    }
    g_gameMode = ModeMenu;
}

bool GivesTitleBack(PlaybackKind kind) {
    return kind == PlaybackDemo || kind == PlaybackShared;
}

}  // namespace

void StartPlayback(const Replay& replay, PlaybackKind kind) {
    if (GivesTitleBack(kind)) {
        g_title = TakeTitle();
    }
    if (kind == PlaybackDemo) {
        PutDemoMusicOnStage();
    }
    g_active = true;
    g_kind = kind;
    g_replay = replay;
    g_keys = KeysByFrame(replay);
    g_frame = 0;
    g_typed = 0;
    g_score = 0;
    game::srand(replay.start.randomState);
    g_stepAccumulator = replay.start.stepAccumulator;
    g_secondTimer.elapsed = replay.start.secondElapsed;
    g_keyLatch = replay.start.keyLatch;
    // The keys of play the player had; the pause stays the watcher's own.
    for (int action = 0; action < kPlayActionCount; ++action) {
        if (action != ActionPause) {
            g_settings.keys[action] = replay.controls[action];
        }
    }
    HoldTable(true);
    // As the title leaves the screen black when a game is chosen.
    FillSurface(g_primarySurface, 0);
    FillSurface(g_backBuffer, 0);
    g_gameMode = ModeGameStart;
}

bool PlaybackActive() {
    return g_active;
}

PlaybackKind PlaybackKindNow() {
    return g_kind;
}

bool PlaybackFrameStart() {
    if (!g_active || g_frame >= g_replay.frameDeltas.size()) {
        return false;
    }
    g_frameDelta = g_replay.frameDeltas[g_frame];
    std::memset(KeyState, 0, sizeof(KeyState));
    for (uint8_t code : g_keys[g_frame]) {
        KeyState[code] = 0x80;
    }
    std::u32string typed;
    for (; g_typed < g_replay.typed.size() && g_replay.typed[g_typed].frame == g_frame; ++g_typed) {
        typed += g_replay.typed[g_typed].text;
    }
    FeedTypedText(typed);
    ++g_frame;
    return true;
}

void PlaybackFrameEnd() {
    if (g_active && g_gameMode == ModePlay && g_poo != nullptr) {
        g_score = static_cast<int32_t>(g_poo->GetScore());
    }
}

int32_t PlaybackScore() {
    return g_score;
}

uint32_t PlaybackFramesPlayed() {
    return static_cast<uint32_t>(g_frame);
}

const Replay& PlaybackReplay() {
    return g_replay;
}

void StopPlayback() {
    if (!g_active) {
        return;
    }
    g_active = false;
    StopFeedingTypedText();
    if (g_gameMode == ModePlay || g_gameMode == ModeGameStart) {
        EndGame(g_activeCops);
    }
    if (GivesTitleBack(g_kind)) {
        GiveTitleBack(g_title);
        HoldTable(false);
        IgnoreHeldKeys();
    }
}

void ResetPlayback() {
    GiveTitleMusicBack();
    g_active = false;
    StopFeedingTypedText();
    HoldTable(false);
}
