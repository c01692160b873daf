// The one headless runner of the whole program: driven through its own loop a pass at a time, with
// keys held, virtual time, and the sounds each pass started; in a scratch folder that is the
// current folder, where HIGHSCORE.DAT is read and written. The tests (GameRun) and the benchmarks
// both drive the game through it; a run that cannot go on throws std::runtime_error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/game_state.h"
#include "input/keyboard.h"
#include "platform/headless/headless.h"
#include "play/play_loop.h"
#include "scores/high_score_file.h"
#include "screens/main_menu.h"
#include "tests/support/scratch_folder.h"
#include "video/display.h"

// The build folder, where sound/ and music/ are made; ends in '/'.
std::string BuildFolder();

class GameRunner {
   public:
    GameRunner() = default;
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The game's state as a fresh program finds it, with sound/ and music/ in programFolder.
    void Reset(const std::string& programFolder);
    // Opens the window and starts the game; the first pass then runs the loading screen.
    void Start();
    // Shuts the game down and closes the window, as the end of the program does.
    int Finish();
    // A fresh program started and past its loading screen: the run stands at the title.
    void StartAtTheTitle();

    // Virtual milliseconds per pass (1000/60 by default): pass k starts at floor(k x ms).
    void SetFrameMilliseconds(double milliseconds) { frameMilliseconds = milliseconds; }
    // Sets the clock to the start of the next pass, for a test that looks between the two.
    void AdvanceTime();
    // One pass of the main loop at the current clock with exactly these keys held; false once
    // the loop has ended.
    bool RunPass(const std::vector<uint8_t>& keys = {});
    // AdvanceTime, then RunPass.
    bool Pass(const std::vector<uint8_t>& keys = {});
    void Passes(int count, const std::vector<uint8_t>& keys = {});
    // The clock jumps ahead by this many passes' time, as after a long stall.
    void SkipPasses(int64_t count) { frame += count; }
    bool Started() const { return started; }

    // The sounds the last pass started, in order.
    const std::vector<int>& Sounds() const { return sounds; }
    bool Played(int sound) const;

    // The loading frame and the menu's intro, up to the curtain's stop above the screen.
    void SkipIntro();
    // From the menu: walk down to the entry with single presses, then press Enter.
    void Choose(MenuItem item);
    // The player closes the window; the loop ends within a few passes and the run shuts down.
    void CloseWindowAndFinish();

    // The last picture shown, 320x240.
    std::vector<uint16_t> Screen() const;

   protected:
    ScratchFolder folder_;

   private:
    double frameMilliseconds = 1000.0 / 60.0;
    int64_t frame = 0;
    bool started = false;
    std::vector<int> sounds;
};

// Whether the last picture shown holds the sprite's opaque pixels at (x, y).
bool Shows(const Surface* sprite, int32_t x, int32_t y);
