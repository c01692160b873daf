// Files on a POSIX system: reading whole files, replacing one in a single rename through a link
// and keeping its mode, temporaries of each save's own, locks between runs. Both Linux backends use
// these.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <random>
#endif

#include "platform/bounded_read.h"
#include "platform/platform.h"
#include "platform/temporary_name.h"

namespace {

constexpr long kLockPauseMilliseconds = 10;
constexpr int kTemporaryNames = 100;
constexpr int kMostLinks = 40;

PlatformFileTestHook g_hook;

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int file, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t wrote = write(file, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// A new file beside 'path' that is this save's alone: named after this process and a count, made
// exclusively without following links, so no other run's temporary is ever touched.
int CreateTemporary(const std::string& path, std::string& name) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    static unsigned g_count = 0;
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        name = TemporaryName(path, PlatformRunTag(), g_count++);
        int file = open(name.c_str(), kFlags, 0666);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    errno = EEXIST;
    return -1;
}

// The file a link leads to, link after link, so that a save writes through it as an editor does.
std::string TargetOf(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        char leads[PATH_MAX];
        ssize_t length = readlink(target.c_str(), leads, sizeof leads);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof leads) {
            break;
        }
        std::string next(leads, static_cast<size_t>(length));
        target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    return target;
}

// The new file takes the mode and owners of the one it replaces, so that a table the player made
// private stays private; a file that is not there yet keeps the umask's mode.
void TakeModeOf(const std::string& replaced, int file) {
    struct stat status;
    if (stat(replaced.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        fchmod(file, status.st_mode & 07777);
        if (status.st_uid != geteuid() || status.st_gid != getegid()) {
            (void)!fchown(file, status.st_uid, status.st_gid);
        }
    }
}

void AtStep(PlatformFileStep step, const std::string& path) {
    if (g_hook.atStep != nullptr) {
        g_hook.atStep(step, path);
    }
}

#ifdef __EMSCRIPTEN__
// The page's tabs share its data folder. Each is a run of its own; none can see whether another
// still runs, so only age tells a leftover temporary.
bool ProcessRuns(long) {
    return true;
}

// The lock is the page's: one tab at a time holds the table's lock in the browser (1 here, 0
// another tab, -1 where the browser has no such locks).
EM_JS(int, PageTableLock, (), { return Module.pooPage ? Module.pooPage.tableLock() : -1; });
#else
// Whether a process of this number runs on this machine (one of another user's counts too).
bool ProcessRuns(long pid) {
    return pid > 0 && pid <= INT_MAX && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
#endif

// So that the new name of the file survives a power cut as well as its contents.
void SyncFolder(const std::string& folder) {
    int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

}  // namespace

PlatformReadResult PlatformReadFile(const std::string& path, size_t limit,
                                    std::vector<uint8_t>& contents, std::string* whyNot) {
    contents.clear();
    auto failed = [whyNot] {
        if (errno == ENOENT) {
            return PlatformReadMissing;
        }
        if (whyNot != nullptr) {
            *whyNot = std::strerror(errno);
        }
        return PlatformReadFailed;
    };
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return failed();
    }
    if (!S_ISREG(status.st_mode)) {
        return PlatformReadNotAFile;
    }
    // Not waiting on open, in case a pipe takes the file's place in the meantime.
    int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        return failed();
    }
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return PlatformReadNotAFile;
    }
    PlatformReadResult result = ReadBounded(
        [file](uint8_t* buffer, size_t bytes) -> long {
            ssize_t got;
            do {
                got = read(file, buffer, bytes);
            } while (got < 0 && errno == EINTR);
            return got;
        },
        limit, contents);
    if (result == PlatformReadFailed) {
        failed();
    }
    close(file);
    AtStep(PlatformStepRead, path);
    return result;
}

namespace {

// Writes the contents to a temporary of this save beside 'target' and puts it on the disk; false
// with 'whyNot' and nothing left behind when that fails.
bool WriteTemporary(const std::string& target, const std::string& contents, std::string& temporary,
                    std::string& whyNot) {
    // A file-size limit then makes the write fail like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    int file = CreateTemporary(target, temporary);
    if (file < 0) {
        whyNot = std::strerror(errno);
        return false;
    }
    TakeModeOf(target, file);
    bool written = WriteAll(file, contents);
    AtStep(PlatformStepWritten, target);
    written = written && fsync(file) == 0;
    if (!written) {
        whyNot = std::strerror(errno);
    }
    if (close(file) != 0 && written) {
        written = false;
        whyNot = std::strerror(errno);
    }
    if (!written) {
        unlink(temporary.c_str());
        return false;
    }
    AtStep(PlatformStepSynced, target);
    return true;
}

}  // namespace

bool PlatformReplaceFile(const std::string& path, const std::string& contents,
                         std::string& whyNot) {
    std::string target = TargetOf(path);
    std::string temporary;
    if (!WriteTemporary(target, contents, temporary, whyNot)) {
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        whyNot = std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    AtStep(PlatformStepReplaced, target);
    SyncFolder(FolderOf(target));
    return true;
}

bool PlatformCreateFile(const std::string& path, const std::string& contents, std::string& whyNot) {
    std::string temporary;
    if (!WriteTemporary(path, contents, temporary, whyNot)) {
        return false;
    }
    if (!PlatformRenameAside(temporary, path)) {
        whyNot = std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    AtStep(PlatformStepReplaced, path);
    SyncFolder(FolderOf(path));
    return true;
}

void PlatformRemoveStaleTemporaries(const std::string& path) {
    std::string folder = FolderOf(path);
    std::string file = path.substr(path.rfind('/') + 1);
    for (const std::string& name : PlatformListFiles(folder + "/")) {
        std::string leftover = folder + "/" + name;
        struct stat status;
        if (!IsTemporaryOf(name, file) || lstat(leftover.c_str(), &status) != 0 ||
            S_ISDIR(status.st_mode)) {
            continue;
        }
        long owner = OwnerOfTemporary(name, file);
        if (std::time(nullptr) - status.st_mtime > kStaleTemporarySeconds ||
            (owner != 0 && !ProcessRuns(owner))) {
            unlink(leftover.c_str());
        }
    }
}

std::string PlatformRunTag() {
#ifdef __EMSCRIPTEN__
    // Every tab is the same process number: a number drawn once for this tab stands for it.
    static const std::string g_tab = std::to_string(std::random_device()() % 1'000'000'000);
    return g_tab;
#else
    return std::to_string(getpid());
#endif
}

void PlatformSetFileTestHook(const PlatformFileTestHook& hook) {
    g_hook = hook;
}

bool PlatformRenameAside(const std::string& path, const std::string& newPath) {
    // A C library without renameat2 (the browser's) always looks first.
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0) {
        AtStep(PlatformStepRenamed, newPath);
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // A file system that cannot refuse to replace: look first.
    struct stat status;
    if (lstat(newPath.c_str(), &status) == 0 || errno != ENOENT) {
        return false;
    }
    if (std::rename(path.c_str(), newPath.c_str()) != 0) {
        return false;
    }
    AtStep(PlatformStepRenamed, newPath);
    return true;
}

// The lock is on the folder, which stays the same file while the table is replaced by another.
int PlatformLockFile(const std::string& path) {
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return -1;
    }
#ifdef __EMSCRIPTEN__
    if (PageTableLock() == 0) {
        close(folder);
        AtStep(PlatformStepLockGivenUp, path);
        return kPlatformLockHeld;
    }
#endif
    // A try now, and one after each pause of the wait.
    int pauses = g_hook.lockWaitMilliseconds / static_cast<int>(kLockPauseMilliseconds);
    for (int attempt = 0; attempt <= pauses; ++attempt) {
        if (attempt > 0) {
            timespec pause{0, kLockPauseMilliseconds * 1'000'000};
            nanosleep(&pause, nullptr);
        }
        if (flock(folder, LOCK_EX | LOCK_NB) == 0) {
            AtStep(PlatformStepLocked, path);
            return folder;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            close(folder);
            return -1;
        }
    }
    close(folder);
    AtStep(PlatformStepLockGivenUp, path);
    return kPlatformLockHeld;
}

void PlatformUnlockFile(int lock) {
    if (lock >= 0) {
        flock(lock, LOCK_UN);
        close(lock);
    }
}

std::string PlatformCurrentFolder() {
    char path[PATH_MAX] = {};
    return getcwd(path, sizeof path) != nullptr ? path : ".";
}

std::string PlatformExecutableFolder() {
    char path[PATH_MAX] = {};
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return "./";
    }
    std::string text(path, static_cast<size_t>(length));
    return text.substr(0, text.rfind('/') + 1);
}

bool PlatformMakeFolder(const std::string& path, std::string& whyNot) {
    // The folders this call made, taken away again when the last cannot be made.
    std::vector<std::string> made;
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (mkdir(path.substr(0, slash).c_str(), 0700) == 0) {
            made.push_back(path.substr(0, slash));
        }
    }
    if (mkdir(path.c_str(), 0700) == 0) {
        return true;
    }
    int error = errno;
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return true;
        }
        error = ENOTDIR;
    }
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
        rmdir(folder->c_str());
    }
    whyNot = error == ENOTDIR ? "it or a folder on the way to it is a file, not a folder"
                              : std::strerror(error);
    return false;
}
