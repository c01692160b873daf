// The headless driver as the tests and the benchmarks run it: in a scratch folder that is the
// current folder, where HIGHSCORE.DAT is read and written, with sound/ and music/ of the build.
#pragma once

#include <cstdint>
#include <string>

#include "sim/game_runner.h"
#include "tests/support/scratch_folder.h"

// The build folder, where sound/ and music/ are made; ends in '/'.
std::string BuildFolder();

class ScratchRun : public GameRunner {
   public:
    // The run shuts down while its folder is still the current one.
    ~ScratchRun();

    // A fresh program started and past its loading screen: the run stands at the title.
    void StartAtTheTitle();

   protected:
    ScratchFolder folder_;
};

// The key lines of game after game: Enter every 300 frames and six walks with and without
// belching between; with pauses, P pressed and pressed again in every seventh round.
std::string GameAfterGameKeys(uint64_t frames, bool pauses);

// Whether the last picture shown holds the sprite's opaque pixels at (x, y).
bool Shows(const Surface* sprite, int32_t x, int32_t y);
