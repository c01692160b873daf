#include "replay/title_demo.h"

#include <string_view>

#include "core/game_state.h"
#include "core/settings.h"
#include "input/keyboard.h"
#include "replay/kept_replays.h"
#include "replay/playback.h"
#include "video/embedded_resources.h"

namespace {

constexpr uint32_t kMillisecondsPerSecond = 1000;

uint64_t g_idleMilliseconds = 0;
size_t g_nextDemo = 0;  // which of the kept replays, by score, plays next

bool AnyKeyHeld() {
    for (int code = 0; code < 256; ++code) {
        if (KeyDown(static_cast<uint8_t>(code))) {
            return true;
        }
    }
    return false;
}

bool DemoPlaying() {
    return PlaybackActive() && PlaybackKindNow() == PlaybackDemo;
}

void StartDemo() {
    std::vector<Replay> kept = KeptReplaysByScore();
    Replay demo;
    if (!kept.empty()) {
        demo = std::move(kept[g_nextDemo % kept.size()]);
        g_nextDemo = (g_nextDemo + 1) % kept.size();
    } else if (!BuiltInDemo(demo)) {
        return;
    }
    StartPlayback(demo, PlaybackDemo);
}

}  // namespace

void TitleDemoKeysStep() {
    if (DemoPlaying() && AnyKeyHeld()) {
        StopPlayback();
        g_idleMilliseconds = 0;
    }
}

void TitleDemoStep() {
    if (g_gameMode != ModeMenu || PlaybackActive()) {
        g_idleMilliseconds = 0;
        return;
    }
    if (AnyKeyHeld()) {
        g_idleMilliseconds = 0;
        return;
    }
    g_idleMilliseconds += g_frameDelta;
    uint64_t wait = static_cast<uint64_t>(g_settings.attractSeconds) * kMillisecondsPerSecond;
    if (wait > 0 && g_idleMilliseconds >= wait) {
        g_idleMilliseconds = 0;
        StartDemo();
    }
}

void TitleDemoEnded() {
    if (DemoPlaying()) {
        StopPlayback();
    }
}

bool BuiltInDemo(Replay& replay) {
    const EmbeddedResource* demo = FindEmbeddedResource("demo");
    if (demo == nullptr) {
        return false;
    }
    std::string error;
    // It was made by this very game from its own key scripts, whatever version it names.
    return ParseReplay(std::string_view(reinterpret_cast<const char*>(demo->bytes), demo->size),
                       replay, error);
}

void ResetTitleDemo() {
    g_idleMilliseconds = 0;
    g_nextDemo = 0;
}
