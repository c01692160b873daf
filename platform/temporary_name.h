// The names of the temporaries a save writes beside a file, the same on every system:
// "NAME.RUN-COUNT.tmp", RUN the writing process's number, so that a leftover tells whose it was.
#pragma once

#include <cstdlib>
#include <string>

constexpr char kTemporarySuffix[] = ".tmp";
// Far longer than any save takes, even on a slow stick: a temporary older than this is nobody's.
constexpr long long kStaleTemporarySeconds = 10 * 60;

inline std::string TemporaryName(const std::string& path, const std::string& run, unsigned count) {
    return path + "." + run + "-" + std::to_string(count) + kTemporarySuffix;
}

// Whether 'name' (without its folder) is a temporary of a save of the file named 'file', an older
// game's "NAME.tmp" among them.
inline bool IsTemporaryOf(const std::string& name, const std::string& file) {
    size_t suffix = sizeof kTemporarySuffix - 1;
    return name.size() >= file.size() + suffix && name.compare(0, file.size(), file) == 0 &&
           name.compare(name.size() - suffix, suffix, kTemporarySuffix) == 0;
}

// The process a temporary of 'file' names (that of a file beside it, "NAME.OTHER.RUN-COUNT.tmp",
// too); zero when its name gives none, as an older game's does not.
inline long OwnerOfTemporary(const std::string& name, const std::string& file) {
    size_t suffix = sizeof kTemporarySuffix - 1;
    if (!IsTemporaryOf(name, file) || name.size() == file.size() + suffix) {
        return 0;
    }
    std::string stem = name.substr(0, name.size() - suffix);
    std::string run = stem.substr(stem.rfind('.') + 1);
    size_t dash = run.find('-');
    if (stem.rfind('.') < file.size() || dash == std::string::npos || dash == 0 || dash > 9 ||
        run.find_first_not_of("0123456789-") != std::string::npos) {
        return 0;
    }
    return std::strtol(run.substr(0, dash).c_str(), nullptr, 10);
}
