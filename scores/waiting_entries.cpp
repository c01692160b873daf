#include "scores/waiting_entries.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"

namespace {

const char kWaitingSuffix[] = ".wait";
const char kTakenMark[] = ".into-";
// Ten entries and their check value, with room to spare.
constexpr size_t kMostFileBytes = 4096;
constexpr unsigned kNames = 1000;

std::set<std::string> g_toldBad;  // files told once as no file of ours
unsigned g_count = 0;

std::string FolderOf(const std::string& table) {
    size_t slash = table.find_last_of("/\\");
    return slash == std::string::npos ? "" : table.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& table) {
    return table.substr(FolderOf(table).size());
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "RUN-COUNT" and the hash from the part of a name after "HIGHSCORE.DAT."; false for a name that
// is not one of these files.
bool ParseName(const std::string& rest, std::string& run, std::string& intoTable) {
    size_t mark = rest.find(kTakenMark);
    if (mark != std::string::npos) {
        run = rest.substr(0, mark);
        intoTable = rest.substr(mark + sizeof kTakenMark - 1);
    } else if (EndsWith(rest, kWaitingSuffix)) {
        run = rest.substr(0, rest.size() - (sizeof kWaitingSuffix - 1));
        intoTable.clear();
    } else {
        return false;
    }
    return !run.empty() && run.find_first_not_of("0123456789-") == std::string::npos &&
           (mark == std::string::npos || intoTable.size() == 16);
}

void TellBad(const std::string& path, const std::string& why) {
    if (g_toldBad.insert(path).second) {
        Tell(Printable(path) + " " + why + "; its entries are not taken, and it is left as it is");
    }
}

}  // namespace

std::string KeepWaiting(const std::string& table, const std::vector<HighScoreEntry>& entries,
                        std::string& whyNot) {
    // Only the ten best can ever be in the table together.
    std::vector<HighScoreEntry> best = entries;
    std::stable_sort(
        best.begin(), best.end(),
        [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
    best.resize(std::min<size_t>(best.size(), kHighScoreCount));
    std::string text = FormatEntries(best);
    for (unsigned attempt = 0; attempt < kNames; ++attempt) {
        std::string name =
            table + "." + PlatformRunTag() + "-" + std::to_string(g_count++) + kWaitingSuffix;
        if (PlatformCreateFile(name, text, whyNot)) {
            return name;
        }
        std::vector<uint8_t> there;
        if (PlatformReadFile(name, 0, there) == PlatformReadMissing) {
            return "";
        }
    }
    return "";
}

std::vector<WaitingFile> FindWaiting(const std::string& table) {
    std::vector<WaitingFile> files;
    std::string folder = FolderOf(table);
    std::string prefix = FileNameOf(table) + ".";
    std::vector<std::string> names = PlatformListFiles(folder);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        WaitingFile file;
        if (name.compare(0, prefix.size(), prefix) != 0 ||
            !ParseName(name.substr(prefix.size()), file.run, file.intoTable)) {
            continue;
        }
        file.path = folder + name;
        std::vector<uint8_t> text;
        std::string why;
        PlatformReadResult read = PlatformReadFile(file.path, kMostFileBytes, text, &why);
        if (read == PlatformReadMissing) {
            continue;
        }
        if (read != PlatformReadDone) {
            TellBad(file.path, read == PlatformReadFailed ? "cannot be read (" + why + ")"
                                                          : "is no list of waiting entries");
        } else if (!ParseEntries(text.data(), text.size(), file.entries)) {
            TellBad(file.path, "fails its check value");
        } else {
            files.push_back(file);
        }
    }
    return files;
}

bool TakeWaiting(std::vector<WaitingFile>& files, const std::string& table,
                 const std::string& tableText) {
    std::string hash = TextHash(tableText);
    for (WaitingFile& file : files) {
        if (file.intoTable == hash) {
            continue;
        }
        std::string taken = table + "." + file.run + kTakenMark + hash;
        if (!PlatformRenameAside(file.path, taken)) {
            return false;
        }
        file.path = taken;
        file.intoTable = hash;
    }
    return true;
}

void RemoveWaiting(const std::vector<WaitingFile>& files) {
    for (const WaitingFile& file : files) {
        PlatformRemoveFile(file.path);
    }
}

std::vector<HighScoreEntry> EntriesOf(const std::vector<WaitingFile>& files) {
    std::vector<HighScoreEntry> entries;
    for (const WaitingFile& file : files) {
        entries.insert(entries.end(), file.entries.begin(), file.entries.end());
    }
    return entries;
}

void ResetWaitingNotices() {
    g_toldBad.clear();
}
