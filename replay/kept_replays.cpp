#include "replay/kept_replays.h"

#include <algorithm>
#include <cstring>

#include "core/data_folder.h"
#include "core/notice.h"
#include "core/printable.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"

namespace {

constexpr char kSuffix[] = ".replay";

struct KeptFile {
    std::string name;
    Replay replay;
};

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<KeptFile> ReadFolder() {
    std::vector<KeptFile> kept;
    std::string folder = ReplayFolder();
    for (const std::string& name : PlatformListFiles(folder)) {
        KeptFile file{name, {}};
        std::string error;
        if (EndsWith(name, kSuffix) && ReadReplayText(folder + name, file.replay, error)) {
            kept.push_back(std::move(file));
        }
    }
    // The names begin with the date and time: newest first.
    std::sort(kept.begin(), kept.end(),
              [](const KeptFile& a, const KeptFile& b) { return a.name > b.name; });
    return kept;
}

bool InTheTable(const Replay& replay) {
    for (int place = 0; place < kHighScoreCount; ++place) {
        if (replay.entry > 0 && g_highScores.scores[place] == replay.score &&
            replay.name == g_highScores.names[place]) {
            return true;
        }
    }
    return false;
}

// The replays of the table's entries stay; of the rest, the newest poo.cfg's number.
void Prune() {
    std::string folder = ReplayFolder();
    // No more replays than that: none goes, and none needs reading.
    const std::vector<std::string> names = PlatformListFiles(folder);
    if (std::count_if(names.begin(), names.end(), [](const std::string& name) {
            return EndsWith(name, kSuffix);
        }) <= g_settings.replaysKept) {
        return;
    }
    int32_t others = 0;
    for (const KeptFile& file : ReadFolder()) {
        if (InTheTable(file.replay) || others++ < g_settings.replaysKept) {
            continue;
        }
        if (!PlatformRemoveFile(folder + file.name)) {
            Tell("cannot remove the old replay " + Printable(folder + file.name));
        }
    }
}

std::string FreeName(const std::string& folder, const Replay& replay) {
    std::string stem = folder + PlatformDateTimeName() + "-" + std::to_string(replay.score);
    std::string name = stem + kSuffix;
    std::vector<uint8_t> nothing;
    for (int n = 2; PlatformReadFile(name, 0, nothing) != PlatformReadMissing; ++n) {
        name = stem + "-" + std::to_string(n) + kSuffix;
    }
    return name;
}

}  // namespace

std::string ReplayFolder() {
    return DataFolder() + "replays/";
}

const char* GameVersion() {
    return POO_VERSION;
}

bool KeepReplay(const Replay& replay) {
    std::string folder = ReplayFolder();
    std::string whyNot;
    if (!PlatformMakeFolder(folder, whyNot)) {
        TellPlayer("cannot make the folder " + Printable(folder) + " for replays: " + whyNot,
                   "The replay could not be saved");
        return false;
    }
    std::string path = FreeName(folder, replay);
    if (!PlatformReplaceFile(path, FormatReplay(replay), whyNot)) {
        TellPlayer("cannot save the replay " + Printable(path) + ": " + whyNot,
                   "The replay could not be saved");
        return false;
    }
    Prune();
    return true;
}

std::vector<Replay> KeptReplaysByScore() {
    std::vector<Replay> replays;
    for (KeptFile& file : ReadFolder()) {
        if (file.replay.game == GameVersion()) {
            replays.push_back(std::move(file.replay));
        }
    }
    std::stable_sort(replays.begin(), replays.end(),
                     [](const Replay& a, const Replay& b) { return a.score > b.score; });
    return replays;
}

bool ReadReplayText(const std::string& path, Replay& replay, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    switch (PlatformReadFile(path, kMostReplayBytes, bytes, &why)) {
        case PlatformReadDone:
            break;
        case PlatformReadTooLong:
            error = "larger than " + std::to_string(kMostReplayBytes >> 20) + " MB, no replay";
            return false;
        case PlatformReadMissing:
            error = "no such file";
            return false;
        case PlatformReadNotAFile:
            error = "not a file";
            return false;
        default:
            error = "cannot be read" + (why.empty() ? "" : " (" + why + ")");
            return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ParseReplay(text, replay, error);
}

bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error) {
    if (!ReadReplayText(path, replay, error)) {
        return false;
    }
    if (replay.game != GameVersion()) {
        error = "a replay of poo " + Printable(replay.game.substr(0, 40)) + "; this is poo " +
                GameVersion() + ", whose games go otherwise";
        return false;
    }
    return true;
}
