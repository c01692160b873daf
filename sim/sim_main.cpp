// poo-sim: the game itself on the headless backend, one frame after another on a virtual clock,
// with the keys of a script or of standard input, a trace line per frame and pictures on demand.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sim/key_script.h"
#include "sim/png_writer.h"
#include "sim/sim_options.h"
#include "sim/trace.h"

namespace {

constexpr int kBadArgument = 2;

// One line, whatever the arguments and files it quotes hold.
int Fail(std::string message) {
    for (char& c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    std::fprintf(stderr, "poo-sim: %s\n", message.c_str());
    return kBadArgument;
}

// False when the file cannot be opened or read to its end (a folder opens but cannot be read).
bool ReadFile(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char block[16384];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), file)) > 0) {
        text.append(block, got);
    }
    bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

// The player is away: passes of the main loop a frame's time apart, none of them a frame of the
// trace, with the focus elsewhere and no key held. False when the loop ended meanwhile.
bool LoseFocus(const SimOptions& options, uint64_t from, uint64_t milliseconds) {
    HeadlessSetWindowActive(false);
    HeadlessReleaseAllKeys();
    bool running = true;
    for (uint64_t pass = 0; running; ++pass) {
        uint64_t passed = pass * options.frameMsNumerator / options.frameMsDenominator;
        if (passed >= milliseconds) {
            break;
        }
        HeadlessSetTime(static_cast<uint32_t>(from + passed));
        running = RunMessageLoopPass();
    }
    HeadlessTakeVoicesStarted();
    HeadlessSetWindowActive(true);
    return running;
}

// Whether a picture can be written there: over a file that opens for writing (left as it is), or
// into a folder where it can be made (and is taken away again until its frame comes).
bool CanWritePicture(const std::filesystem::path& path) {
    std::error_code error;
    bool existed = std::filesystem::exists(path, error);
    if (existed && !std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::FILE* file = std::fopen(path.string().c_str(), existed ? "ab" : "wb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return existed || std::filesystem::remove(path, error);
}

void HoldKeys(const std::vector<uint8_t>& codes) {
    HeadlessReleaseAllKeys();
    for (uint8_t code : codes) {
        HeadlessSetKey(code, true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error)) {
        return Fail(error);
    }
    KeyScript script;
    if (!options.keysFile.empty()) {
        std::string text;
        if (!ReadFile(options.keysFile, text)) {
            return Fail("cannot read the key script \"" + options.keysFile + "\"");
        }
        if (!script.Parse(text, error)) {
            return Fail(options.keysFile + ", " + error);
        }
    }
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace) {
            return Fail("cannot write the trace file \"" + options.traceFile + "\"");
        }
    }
    // Every output is named from the starting folder and checked before the first frame.
    for (Shot& shot : options.shots) {
        shot.path = std::filesystem::absolute(shot.path).string();
        if (!CanWritePicture(shot.path)) {
            return Fail("cannot write the picture \"" + shot.path + "\"");
        }
    }
    // Sounds and tunes lie beside this program; the working folder only holds the high scores.
    HeadlessSetProgramFolder(PlatformProgramFolder());
    std::error_code moved;
    if (!options.dir.empty()) {
        std::filesystem::current_path(options.dir, moved);
    }
    if (moved) {
        return Fail("cannot work in the folder \"" + options.dir + "\"");
    }

    HeadlessReset();
    // The settings of the working folder, the player's keys among them, as the game reads its own.
    LoadSettings();
    HeadlessSetSeed(options.seed);
    HeadlessSetTime(0);
    if (!StartProgram()) {
        return Fail("the game could not start");
    }
    uint64_t timeAway = 0;  // virtual time spent with the focus elsewhere so far
    for (uint64_t frame = 0; frame < options.frames; ++frame) {
        bool running = true;
        for (const FocusLoss& loss : options.focusLosses) {
            if (loss.frame == frame && running) {
                uint64_t from = frame * options.frameMsNumerator / options.frameMsDenominator;
                running = LoseFocus(options, from + timeAway, loss.milliseconds);
                timeAway += loss.milliseconds;
            }
        }
        if (!running) {
            break;
        }
        if (options.interactive) {
            std::string line;
            if (!std::getline(std::cin, line)) {
                break;
            }
            std::vector<uint8_t> codes;
            if (!ParseKeyNames(line, codes, error)) {
                FinishProgram();
                return Fail("frame " + std::to_string(frame) + ": " + error);
            }
            HoldKeys(codes);
        } else {
            HoldKeys(script.KeysAt(frame));
        }
        for (const TypedText& typed : options.typed) {
            if (typed.frame == frame) {
                HeadlessTypeText(typed.text);
            }
        }
        uint64_t start = frame * options.frameMsNumerator / options.frameMsDenominator + timeAway;
        HeadlessSetTime(static_cast<uint32_t>(start));
        int ranMode = g_gameMode;
        if (!RunMessageLoopPass()) {
            break;
        }
        FrameFacts facts{frame, static_cast<uint32_t>(start), ranMode, HeadlessTakeVoicesStarted()};
        std::string line = TraceLine(facts);
        if (trace.is_open()) {
            trace << line << '\n';
        }
        if (options.interactive) {
            std::cout << line << '\n' << std::flush;
        }
        for (const Shot& shot : options.shots) {
            if (shot.frame == frame &&
                !WritePng(shot.path, HeadlessFrame(), kScreenWidth, kScreenHeight)) {
                FinishProgram();
                return Fail("cannot write the picture \"" + shot.path + "\"");
            }
        }
    }
    int code = FinishProgram();
    trace.flush();
    return trace.is_open() && !trace ? Fail("the trace file could not be written") : code;
}
