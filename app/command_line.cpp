#include "app/command_line.h"

#include <cstdio>
#include <string_view>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "core/data_folder.h"
#include "core/notice.h"
#include "core/printable.h"
#include "core/settings.h"
#include "input/controls_text.h"
#include "platform/platform.h"
#include "replay/kept_replays.h"

namespace {

// Returned both for arguments that do not parse and for a --dir folder that cannot be made.
constexpr int kBadCommandLine = 2;

// An argument quoted in a message stays on its one line.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += Printable(text);
    quoted += '"';
    return quoted;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    constexpr std::string_view kDirWithValue = "--dir=";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--window") {
            line.fullScreen = false;
            line.screenChosen = true;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else if (argument == "--fullscreen") {
            line.fullScreen = true;
            line.screenChosen = true;
        } else if (argument == "--replay") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                error = "--replay needs a replay file";
                return false;
            }
            line.replayFile = argv[++i];
        } else if (argument == "--dir" || argument.starts_with(kDirWithValue)) {
            std::string_view folder;
            if (argument != "--dir") {
                folder = argument.substr(kDirWithValue.size());
            } else if (i + 1 < argc) {
                folder = argv[++i];
            }
            if (folder.empty()) {
                error = "--dir needs a folder";
                return false;
            }
            line.dataFolder = folder;
        } else {
            error = "unknown option " + Quoted(argument) + " (poo --help lists the options)";
            return false;
        }
    }
    return true;
}

std::string UsageText() {
    return std::string(
               "Usage: poo [--window | --fullscreen] [--dir DIR] [--verbose] [--replay FILE]\n"
               "       poo --help | --version\n"
               "Poo, a small green alien, eats his way through Chef Daduz's restaurant.\n"
               "\n"
               "  --window      start in a window\n"
               "  --fullscreen  start full screen\n"
               "  --dir DIR     keep HIGHSCORE.DAT and poo.cfg in DIR, for a portable copy\n"
               "  --verbose     say how the picture is shown (POO_RENDERER=gpu or cpu chooses)\n"
               "  --replay FILE watch a kept game (replays/ of the data folder keeps every game):\n"
               "                P pauses, the right arrow or Enter runs it fast, Escape leaves\n"
               "  --version     print the version and exit\n"
               "  --help        print this help and exit\n"
               "Without --window or --fullscreen the window starts as it was left, full screen\n"
               "the first time.\n"
               "\n"
               "Keys: ") +
           MoveKeysText("arrows") + " walk, " + ActionKeysText(ActionBelch, "Control") +
           " belches, " + ActionKeysText(ActionPause, "P or Pause") +
           " pauses (key_up, key_down,\n"
           "key_left, key_right, key_belch and key_pause in poo.cfg choose others), Enter\n"
           "chooses, Escape goes back or quits, S or M with minus and plus set the volumes,\n"
           "F11 or Alt+Enter switches between window and full screen, F12 saves a screenshot\n"
           "(in screenshots/ of the data folder). A gamepad plays too: the d-pad or left\n"
           "stick walks, A belches, Start is Enter, B and Back are Escape.\n"
           "\n"
           "Sounds and music (sound/ and music/) are looked for:\n  " +
           PlatformAssetPlaces() +
           "\n"
           "High scores and settings are kept in DIR, else in the player's data folder:\n  " +
           PlatformDataPlace() + "\n";
}

std::string VersionText() {
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time.
    return "poo " POO_VERSION "\n";
}

int RunCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    std::string error;
    bool parsed = ParseCommandLine(argc, argv, line, error);
    // What the player asked for on a command line is answered on that console.
    if (!parsed || line.help || line.version) {
        PlatformUseParentConsole();
    }
    if (!parsed) {
        TellFailedStart(error);
        return kBadCommandLine;
    }
    if (line.version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    // A game whose scores cannot be kept is not played without a word.
    std::string whyNot;
    if (!line.help && !line.dataFolder.empty() && !PlatformMakeFolder(line.dataFolder, whyNot)) {
        PlatformUseParentConsole();
        TellFailedStart("--dir " + Quoted(line.dataFolder) + ": " + whyNot);
        return kBadCommandLine;
    }
    // The usage names the keys in force, the player's own among them.
    ChooseDataFolder(line.dataFolder, line.help ? FolderUse::LookOnly : FolderUse::MakeIfMissing);
    LoadSettings();
    if (line.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    Replay replay;
    if (!line.replayFile.empty() && !ReadReplayFile(line.replayFile, replay, error)) {
        PlatformUseParentConsole();
        Tell(Quoted(line.replayFile) + ": " + error);
        return kBadCommandLine;
    }
    return RunProgram(line.screenChosen ? line.fullScreen : g_settings.fullScreen, line.verbose,
                      line.replayFile.empty() ? nullptr : &replay);
}
