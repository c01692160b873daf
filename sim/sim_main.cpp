// poo-sim: the game itself on the headless backend, one frame after another on a virtual clock,
// with the keys of a script or of standard input, a trace line per frame and pictures on demand.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "replay/kept_replays.h"
#include "sim/game_runner.h"
#include "sim/key_script.h"
#include "sim/png_writer.h"
#include "sim/replay_check.h"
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

// A line of standard input, up to kLongestKeyLine characters; false at the end of the input, or
// with the line cut past the limit when it is longer.
bool ReadKeyLine(std::string& line) {
    line.clear();
    int c;
    while ((c = std::cin.get()) != std::char_traits<char>::eof() && c != '\n') {
        line += static_cast<char>(c);
        if (line.size() > kLongestKeyLine) {
            return false;
        }
    }
    return c == '\n' || !line.empty();
}

// What a run reads and writes besides the game's own files, each checked before the first frame.
struct SimFiles {
    KeyScript script;
    std::ofstream trace;
};

// A key script may come through a pipe (--keys <(...)) as well as from a file, so it is read as a
// stream, up to its limit, rather than by the game's own reader, which takes only plain files.
PlatformReadResult ReadKeyScriptText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return PlatformReadFailed;
    }
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kLongestKeyScript) {
            return PlatformReadTooLong;
        }
    }
    return in.bad() ? PlatformReadFailed : PlatformReadDone;
}

// An empty error when every file of the run can be read or written and the working folder taken.
std::string OpenFiles(SimOptions& options, SimFiles& files) {
    std::string error;
    if (!options.keysFile.empty()) {
        std::string text;
        PlatformReadResult read = ReadKeyScriptText(options.keysFile, text);
        if (read == PlatformReadTooLong) {
            return "the key script \"" + options.keysFile + "\" is longer than " +
                   kLongestKeyScriptText;
        }
        if (read != PlatformReadDone) {
            return "cannot read the key script \"" + options.keysFile + "\"";
        }
        if (!files.script.Parse(text, error)) {
            return options.keysFile + ", " + error;
        }
    }
    if (!options.traceFile.empty()) {
        files.trace.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!files.trace) {
            return "cannot write the trace file \"" + options.traceFile + "\"";
        }
    }
    // Every output is named from the starting folder.
    for (Shot& shot : options.shots) {
        shot.path = std::filesystem::absolute(shot.path).string();
        if (!CanWritePicture(shot.path)) {
            return "cannot write the picture \"" + shot.path + "\"";
        }
    }
    std::error_code moved;
    if (!options.dir.empty()) {
        std::filesystem::current_path(options.dir, moved);
    }
    return moved ? "cannot work in the folder \"" + options.dir + "\"" : "";
}

// The frames of the run, each with its keys, its text typed, its trace line and its pictures.
class SimRun {
   public:
    SimRun(const SimOptions& options, SimFiles& files) : options(options), files(files) {}

    // Starts the game as poo does, in the working folder with its settings; false if it cannot.
    bool Start(const std::string& programFolder) {
        runner.SetFrameMilliseconds(options.frameMsNumerator, options.frameMsDenominator);
        if (!options.framePattern.empty()) {
            runner.SetFramePattern(options.framePattern);
        }
        return runner.StartAsPoo(programFolder, options.seed);
    }

    // The program's exit code, or a failure told on standard error.
    int Play() {
        for (uint64_t frame = 0; frame < options.frames; ++frame) {
            if (!AwayBefore(frame)) {
                break;
            }
            std::vector<uint8_t> keys;
            std::string error;
            if (!KeysOf(frame, keys, error)) {
                return Stop(error);
            }
            for (const TypedText& typed : options.typed) {
                if (typed.frame == frame) {
                    HeadlessTypeText(typed.text);
                }
            }
            const int ranMode = g_gameMode;
            if (!runner.Pass(keys)) {
                break;
            }
            Trace(FrameFacts{frame, static_cast<uint32_t>(runner.PassStart()), ranMode,
                             runner.Sounds()});
            if (!Pictures(frame, error)) {
                return Stop(error);
            }
        }
        return Stop("");
    }

   private:
    // The game shuts down as it ends; then its own exit code, or the failure told.
    int Stop(const std::string& failure) {
        const int code = runner.Finish();
        files.trace.flush();
        if (failure.empty() && files.trace.is_open() && !files.trace) {
            return Fail("the trace file could not be written");
        }
        return failure.empty() ? code : Fail(failure);
    }

    // False when the loop ended while the player was away.
    bool AwayBefore(uint64_t frame) {
        for (const FocusLoss& loss : options.focusLosses) {
            if (loss.frame == frame && !runner.Away(loss.milliseconds)) {
                return false;
            }
        }
        return true;
    }

    // The keys held in the frame: the script's, or a line of standard input. False at the end of
    // the input, or with the error of a line that names an unknown key.
    bool KeysOf(uint64_t frame, std::vector<uint8_t>& keys, std::string& error) {
        if (!options.interactive) {
            keys = files.script.KeysAt(frame);
            return true;
        }
        std::string line;
        if (!ReadKeyLine(line)) {
            if (line.size() > kLongestKeyLine) {
                error = "frame " + std::to_string(frame) + ": a line longer than " +
                        std::to_string(kLongestKeyLine) + " characters";
            }
            return false;
        }
        if (!ParseKeyNames(line, keys, error)) {
            error = "frame " + std::to_string(frame) + ": " + error;
            return false;
        }
        return true;
    }

    // The trace line is made only for a run that asked for one.
    void Trace(const FrameFacts& facts) {
        if (!files.trace.is_open() && !options.interactive) {
            return;
        }
        const std::string line = TraceLine(facts);
        if (files.trace.is_open()) {
            files.trace << line << '\n';
        }
        if (options.interactive) {
            std::cout << line << '\n' << std::flush;
        }
    }

    bool Pictures(uint64_t frame, std::string& error) {
        for (const Shot& shot : options.shots) {
            if (shot.frame == frame &&
                !WritePng(shot.path, HeadlessFrame(), kScreenWidth, kScreenHeight)) {
                error = "cannot write the picture \"" + shot.path + "\"";
                return false;
            }
        }
        return true;
    }

    const SimOptions& options;
    SimFiles& files;
    GameRunner runner;
};

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error)) {
        return Fail(error);
    }
    if (options.help || options.version) {
        std::fputs(options.help ? SimHelp() : "poo-sim " POO_VERSION "\n", stdout);
        return 0;
    }
    Replay replay;
    if (!options.replayFile.empty() && !ReadReplayFile(options.replayFile, replay, error)) {
        return Fail(options.replayFile + ": " + error);
    }
    SimFiles files;
    // Sounds and tunes lie beside this program; the working folder only holds the high scores.
    const std::string programFolder = PlatformProgramFolder();
    error = OpenFiles(options, files);
    if (!error.empty()) {
        return Fail(error);
    }
    if (!options.replayFile.empty()) {
        return CheckReplay(replay, options, programFolder);
    }
    SimRun run(options, files);
    if (!run.Start(programFolder)) {
        return Fail("the game could not start");
    }
    return run.Play();
}
