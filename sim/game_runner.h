// The one headless driver of the whole program: the game run through its own loop a pass at a
// time, with keys held, virtual time, and the sounds each pass started. poo-sim, the tests
// (GameRun) and the benchmarks all drive the game through it; a run that cannot go on throws
// std::runtime_error.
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
#include "video/display.h"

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
    // As poo starts: a fresh program with the settings of the working folder (poo.cfg) and the
    // seed in place of the calendar time; false if the game cannot start.
    bool StartAsPoo(const std::string& programFolder, uint32_t seed);
    // Shuts the game down and closes the window, as the end of the program does.
    int Finish();

    // Virtual milliseconds per pass as a fraction (1000/60 by default, exactly): pass k starts
    // at floor(k x numerator / denominator).
    void SetFrameMilliseconds(uint64_t numerator, uint64_t denominator = 1);
    // Or passes of these lengths in turn, whole milliseconds, as a real window's frames vary.
    void SetFramePattern(const std::vector<uint32_t>& lengths);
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
    // The player is away for this long before the next pass: passes a pass's time apart with the
    // focus elsewhere and no key held, and every pass after starts that much later. False when
    // the loop ended meanwhile.
    bool Away(uint64_t milliseconds);
    bool Started() const { return started; }
    // The virtual time the last pass started at.
    uint64_t PassStart() const { return passStart; }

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

   private:
    uint64_t StartOf(uint64_t pass) const;

    uint64_t frameNumerator = 1000;
    uint64_t frameDenominator = 60;
    std::vector<uint64_t> patternStarts;  // where each pass of the pattern starts, and its end
    int64_t frame = 0;
    uint64_t awayMilliseconds = 0;  // virtual time spent with the focus elsewhere so far
    uint64_t passStart = 0;
    bool started = false;
    std::vector<int> sounds;
};
