#include "sim/replay_check.h"

#include <cstdio>

#include "platform/headless/headless.h"
#include "replay/replay_frames.h"
#include "sim/game_runner.h"
#include "sim/png_writer.h"

namespace {

bool WritePictures(const SimOptions& options, uint64_t frame) {
    for (const Shot& shot : options.shots) {
        if (shot.frame == frame &&
            !WritePng(shot.path, HeadlessFrame(), kScreenWidth, kScreenHeight)) {
            std::fprintf(stderr, "poo-sim: cannot write the picture \"%s\"\n", shot.path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int CheckReplay(const Replay& replay, const SimOptions& options, const std::string& programFolder) {
    GameRunner runner;
    if (!runner.StartAsPoo(programFolder, options.seed)) {
        std::fprintf(stderr, "poo-sim: the game could not start\n");
        return 2;
    }
    PlayReplayAtTitle(replay, PlaybackCheck);
    // The loading screen's frame, then the replay's frames, each at the time it was played.
    uint64_t time = 0;
    HeadlessSetTime(0);
    bool running = runner.RunPass();
    while (running && PlaybackFramesPlayed() < replay.frameDeltas.size()) {
        const uint32_t played = PlaybackFramesPlayed();
        time += replay.frameDeltas[played];
        HeadlessSetTime(static_cast<uint32_t>(time));
        running = runner.RunPass();
        if (!WritePictures(options, played)) {
            runner.Finish();
            return 2;
        }
        if (PlaybackFramesPlayed() == played) {
            break;  // the game no longer takes the replay's frames
        }
    }
    const int32_t score = PlaybackScore();
    runner.Finish();
    std::printf("score %d\n", score);
    if (score != replay.score) {
        std::fprintf(stderr, "poo-sim: the game reaches %d, the replay's header says %d\n", score,
                     replay.score);
        return 1;
    }
    return 0;
}
