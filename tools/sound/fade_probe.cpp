// Drives the game's own music player through the real sound backend as the screens do: a tune
// starts, stops and goes on, is restarted half-way, gives way to another, is held while the
// window is away and stops, a few tenths of a second apart. Run by tools/sound/fades.py with
// SDL's disk audio driver, which records what the mixer plays.
//
//     poo-fade-probe FIRST.mp3 SECOND.mp3
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "audio/music_player.h"
#include "platform/platform.h"

namespace {

constexpr auto kBetweenMoves = std::chrono::milliseconds(400);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: poo-fade-probe FIRST.mp3 SECOND.mp3\n");
        return 2;
    }
    if (!PlatformAudioOpen()) {
        std::fprintf(stderr, "poo-fade-probe: no sound device\n");
        return 1;
    }
    MusicPlayer player;
    bool failed = false;
    const auto check = [&failed](int32_t result) { failed = failed || result < 0; };
    const std::function<void()> moves[] = {
        [&] {
            check(player.Load(argv[1]));
            check(player.SetVolume(0));
            check(player.Play());
        },
        [&] { check(player.Stop()); },
        [&] { check(player.Play()); },
        [&] { check(player.Restart()); },
        [&] {
            check(player.Stop());
            check(player.Load(argv[2]));
            check(player.SetVolume(0));
            check(player.Play());
        },
        [&] { PlatformAudioHold(true); },
        [&] { PlatformAudioHold(false); },
        [&] { check(player.Stop()); },
        [&] { player.Unload(); },
    };
    for (const std::function<void()>& move : moves) {
        move();
        std::this_thread::sleep_for(kBetweenMoves);
    }
    PlatformAudioClose();
    if (failed) {
        std::fprintf(stderr, "poo-fade-probe: the music player refused a move\n");
        return 1;
    }
    return 0;
}
