// Plays one tune through the game's own music player and the real sound backend, restarting it
// whenever it reports its end, as the screens that loop their music do once a frame, or with
// "once" leaving it at its end, as the name entry does. Run by tools/sound/seam.py with SDL's
// disk audio driver, which records what the mixer plays.
//
//     poo-seam-probe TUNE.mp3 SECONDS [once]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "audio/music_player.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "once") == 0)) {
        std::fprintf(stderr, "usage: poo-seam-probe TUNE.mp3 SECONDS [once]\n");
        return 2;
    }
    const bool loops = argc == 3;
    if (!PlatformAudioOpen()) {
        std::fprintf(stderr, "poo-seam-probe: no sound device\n");
        return 1;
    }
    MusicPlayer player;
    if (player.Load(argv[1]) < 0 || player.SetVolume(0) < 0 || player.Play() < 0) {
        std::fprintf(stderr, "poo-seam-probe: cannot play %s\n", argv[1]);
        PlatformAudioClose();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    const auto end =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(argv[2]) * 1000.0));
    for (auto next = Clock::now(); next < end; next += frame) {
        std::this_thread::sleep_until(next);
        if (player.IsFinished() && loops) {
            player.Restart();
        }
    }
    player.Unload();
    PlatformAudioClose();
    return 0;
}
