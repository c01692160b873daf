// Files on a POSIX system: reading whole files, replacing one in a single rename, locks between
// runs. Both Linux backends use these.
#include <fcntl.h>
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

#include "platform/bounded_read.h"
#include "platform/platform.h"

namespace {

constexpr int kLockTries = 100;
constexpr long kLockPauseNanoseconds = 10'000'000;  // 100 tries of 10 ms: one second at most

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

// A new file beside 'path' that nobody else can have opened or linked elsewhere. A leftover of a
// run stopped while saving, or a link put in its place, is taken away first; when something of
// that name cannot be taken away (a folder), the file gets a name of its own.
int CreateTemporary(const std::string& path, std::string& name) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    name = path + ".tmp";
    int file = open(name.c_str(), kFlags, 0666);
    if (file < 0 && errno == EEXIST && unlink(name.c_str()) == 0) {
        file = open(name.c_str(), kFlags, 0666);
    }
    if (file >= 0) {
        return file;
    }
    name = path + ".tmpXXXXXX";
    return mkostemp(name.data(), O_CLOEXEC);
}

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
    return result;
}

bool PlatformReplaceFile(const std::string& path, const std::string& contents,
                         std::string& whyNot) {
    // A file-size limit then makes the write fail like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string temporary;
    int file = CreateTemporary(path, temporary);
    if (file < 0) {
        whyNot = std::strerror(errno);
        return false;
    }
    bool written = WriteAll(file, contents) && fsync(file) == 0;
    if (!written) {
        whyNot = std::strerror(errno);
    }
    if (close(file) != 0 && written) {
        written = false;
        whyNot = std::strerror(errno);
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        whyNot = std::strerror(errno);
    }
    if (!written) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool PlatformRenameAside(const std::string& path, const std::string& newPath) {
    // A C library without renameat2 (the browser's) always looks first.
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0) {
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
    return std::rename(path.c_str(), newPath.c_str()) == 0;
}

// The lock is on the folder, which stays the same file while the table is replaced by another.
int PlatformLockFile(const std::string& path) {
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return -1;
    }
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return folder;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            close(folder);
            return -1;
        }
        timespec pause{0, kLockPauseNanoseconds};
        nanosleep(&pause, nullptr);
    }
    close(folder);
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
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0700);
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
    whyNot = error == ENOTDIR ? "it or a folder on the way to it is a file, not a folder"
                              : std::strerror(error);
    return false;
}
