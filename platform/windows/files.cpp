// Files on Windows: reading whole files, replacing one in a single step with its attributes kept,
// temporaries of each save's own, locks between runs. Names
// come in UTF-8 and go to Windows' wide functions, so a folder such as C:\Users\Zoë works.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bounded_read.h"
#include "platform/platform.h"
#include "platform/temporary_name.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr int kTemporaryNames = 100;
constexpr int kLockSlots = 16;
constexpr long long kTicksPerSecond = 10'000'000;  // of a FILETIME
// What a save keeps of the replaced file's attributes; a read-only file is not replaced at all.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

PlatformFileTestHook g_hook;

// What went wrong, in Windows' own words, without the closing full stop and line break.
std::string LastErrorText() {
    DWORD code = GetLastError();
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' ||
                             wide.back() == L' ')) {
        wide.pop_back();
    }
    return NarrowText(wide);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool WriteAll(HANDLE file, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        DWORD chunk = contents.size() - done > 1u << 20 ? 1u << 20 : DWORD(contents.size() - done);
        DWORD wrote = 0;
        if (!WriteFile(file, contents.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

// A new file beside 'path' that is this save's alone: named after this process and a count, made
// only where nothing of that name is, so no other run's temporary is ever touched.
HANDLE CreateTemporary(const std::string& path, std::wstring& name) {
    static unsigned g_count = 0;
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        name = WideText(TemporaryName(path, PlatformRunTag(), g_count++));
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

void AtStep(PlatformFileStep step, const std::string& path) {
    if (g_hook.atStep != nullptr) {
        g_hook.atStep(step, path);
    }
}

// Writes the contents to a temporary of this save beside 'path' and puts it on the disk, with
// the attributes the player gave the file it replaces (hidden, say); false with 'whyNot' and
// nothing left behind when that fails.
bool WriteTemporary(const std::string& path, const std::string& contents, std::wstring& temporary,
                    std::string& whyNot) {
    HANDLE file = CreateTemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        whyNot = LastErrorText();
        return false;
    }
    bool written = WriteAll(file, contents);
    AtStep(PlatformStepWritten, path);
    written = written && FlushFileBuffers(file);
    if (!written) {
        whyNot = LastErrorText();
    }
    CloseHandle(file);
    DWORD attributes = GetFileAttributesW(WideText(path).c_str());
    if (written && attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKeptAttributes) != 0 &&
        !SetFileAttributesW(temporary.c_str(), attributes & kKeptAttributes)) {
        written = false;
        whyNot = LastErrorText();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    AtStep(PlatformStepSynced, path);
    return true;
}

// Gives the temporary the name 'path', replacing what is there or never; it returns only once
// the new name is on the disk.
bool PutInPlace(const std::wstring& temporary, const std::string& path, DWORD how,
                std::string& whyNot) {
    if (!MoveFileExW(temporary.c_str(), WideText(path).c_str(), how | MOVEFILE_WRITE_THROUGH)) {
        whyNot = LastErrorText();
        DeleteFileW(temporary.c_str());
        return false;
    }
    AtStep(PlatformStepReplaced, path);
    return true;
}

// Whether a process of this number runs on this machine.
bool ProcessRuns(long pid) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (process == nullptr) {
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// Seconds since the file was last written, by the system's clock.
long long AgeInSeconds(const FILETIME& written) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& time) {
        return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return (ticks(now) - ticks(written)) / kTicksPerSecond;
}

// Mutexes stand for the locks: Windows lets go of one whose run ended without unlocking it.
HANDLE g_locks[kLockSlots] = {};

}  // namespace

PlatformReadResult PlatformReadFile(const std::string& path, size_t limit,
                                    std::vector<uint8_t>& contents, std::string* whyNot) {
    contents.clear();
    auto failed = [whyNot] {
        if (IsMissing(GetLastError())) {
            return PlatformReadMissing;
        }
        if (whyNot != nullptr) {
            *whyNot = LastErrorText();
        }
        return PlatformReadFailed;
    };
    std::wstring name = WideText(path);
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return failed();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return PlatformReadNotAFile;
    }
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failed();
    }
    // Devices such as NUL or COM1 answer to file names too.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return PlatformReadNotAFile;
    }
    PlatformReadResult result = ReadBounded(
        [file](uint8_t* buffer, size_t bytes) -> long {
            DWORD got = 0;
            return ReadFile(file, buffer, DWORD(bytes), &got, nullptr) ? long(got) : -1;
        },
        limit, contents);
    if (result == PlatformReadFailed) {
        failed();
    }
    CloseHandle(file);
    AtStep(PlatformStepRead, path);
    return result;
}

bool PlatformReplaceFile(const std::string& path, const std::string& contents,
                         std::string& whyNot) {
    std::wstring temporary;
    return WriteTemporary(path, contents, temporary, whyNot) &&
           PutInPlace(temporary, path, MOVEFILE_REPLACE_EXISTING, whyNot);
}

bool PlatformCreateFile(const std::string& path, const std::string& contents, std::string& whyNot) {
    std::wstring temporary;
    return WriteTemporary(path, contents, temporary, whyNot) &&
           PutInPlace(temporary, path, 0, whyNot);
}

void PlatformRemoveStaleTemporaries(const std::string& path) {
    size_t separator = path.find_last_of("\\/");
    std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    std::string file = path.substr(folder.size());
    for (const std::string& name : PlatformListFiles(folder)) {
        WIN32_FILE_ATTRIBUTE_DATA status;
        std::wstring leftover = WideText(folder + name);
        if (!IsTemporaryOf(name, file) ||
            !GetFileAttributesExW(leftover.c_str(), GetFileExInfoStandard, &status) ||
            (status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        long owner = OwnerOfTemporary(name, file);
        if (AgeInSeconds(status.ftLastWriteTime) > kStaleTemporarySeconds ||
            (owner != 0 && !ProcessRuns(owner))) {
            DeleteFileW(leftover.c_str());
        }
    }
}

std::string PlatformRunTag() {
    return std::to_string(GetCurrentProcessId());
}

void PlatformSetFileTestHook(const PlatformFileTestHook& hook) {
    g_hook = hook;
}

bool PlatformRenameAside(const std::string& path, const std::string& newPath) {
    if (!MoveFileExW(WideText(path).c_str(), WideText(newPath).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return false;
    }
    AtStep(PlatformStepRenamed, newPath);
    return true;
}

// One lock per file, named after its full path (a kernel name takes no backslash); the same
// file reached by another spelling of its name is still the same lock.
int PlatformLockFile(const std::string& path) {
    std::wstring wide = WideText(path);
    wchar_t full[MAX_PATH * 4];
    DWORD length = GetFullPathNameW(wide.c_str(), MAX_PATH * 4, full, nullptr);
    if (length == 0 || length >= MAX_PATH * 4) {
        return -1;
    }
    std::wstring name(full, length);
    CharLowerBuffW(name.data(), length);
    for (wchar_t& c : name) {
        if (c == L'\\') {
            c = L'/';
        }
    }
    int slot = 0;
    while (slot < kLockSlots && g_locks[slot] != nullptr) {
        ++slot;
    }
    if (slot == kLockSlots) {
        return -1;
    }
    HANDLE lock = CreateMutexW(nullptr, FALSE, (L"Local\\poo-lock:" + name).c_str());
    if (lock == nullptr) {
        return -1;
    }
    DWORD waited = WaitForSingleObject(lock, DWORD(std::max(0, g_hook.lockWaitMilliseconds)));
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(lock);
        if (waited == WAIT_TIMEOUT) {
            AtStep(PlatformStepLockGivenUp, path);
            return kPlatformLockHeld;
        }
        return -1;
    }
    g_locks[slot] = lock;
    AtStep(PlatformStepLocked, path);
    return slot;
}

void PlatformUnlockFile(int lock) {
    if (lock >= 0 && lock < kLockSlots && g_locks[lock] != nullptr) {
        ReleaseMutex(g_locks[lock]);
        CloseHandle(g_locks[lock]);
        g_locks[lock] = nullptr;
    }
}

std::string PlatformCurrentFolder() {
    DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(length, L'\0');
    length = GetCurrentDirectoryW(length, path.data());
    return length == 0 ? "." : NarrowText(path.substr(0, length));
}

std::string PlatformExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) {
            return ".\\";
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return NarrowText(path.substr(0, path.find_last_of(L"\\/") + 1));
}

bool PlatformMakeFolder(const std::string& path, std::string& whyNot) {
    std::wstring wide = WideText(path);
    // Each folder on the way, past a drive ("C:") or the server and share of a network name; those
    // this call made are taken away again when the last cannot be made.
    std::vector<std::wstring> made;
    for (size_t separator = wide.find_first_of(L"\\/", 1); separator != std::wstring::npos;
         separator = wide.find_first_of(L"\\/", separator + 1)) {
        if (wide[separator - 1] != L':' && wide[separator - 1] != L'\\' &&
            CreateDirectoryW(wide.substr(0, separator).c_str(), nullptr)) {
            made.push_back(wide.substr(0, separator));
        }
    }
    if (CreateDirectoryW(wide.c_str(), nullptr)) {
        return true;
    }
    DWORD error = GetLastError();
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return true;
    }
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
        RemoveDirectoryW(folder->c_str());
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        whyNot = "it is a file, not a folder";
        return false;
    }
    SetLastError(error);
    whyNot = LastErrorText();
    return false;
}
