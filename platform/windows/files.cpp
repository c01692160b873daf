// Files on Windows: reading whole files, replacing one in a single step, locks between runs. Names
// come in UTF-8 and go to Windows' wide functions, so a folder such as C:\Users\Zoë works.
#include <windows.h>

#include <string>

#include "platform/bounded_read.h"
#include "platform/platform.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr DWORD kLockWaitMilliseconds = 1000;
constexpr int kTemporaryNames = 100;
constexpr int kLockSlots = 16;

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

// A new file beside 'path' that nobody else has open. A leftover of a run stopped while saving is
// taken away first; when something of that name cannot be taken away (a folder), the file gets a
// numbered name of its own.
HANDLE CreateTemporary(const std::string& path, std::wstring& name) {
    std::wstring base = WideText(path) + L".tmp";
    for (int attempt = 0; attempt <= kTemporaryNames; ++attempt) {
        name = attempt == 0 ? base : base + std::to_wstring(attempt);
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS &&
            DeleteFileW(name.c_str())) {
            file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        }
        DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE ||
            (error != ERROR_FILE_EXISTS && error != ERROR_ACCESS_DENIED)) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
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
    return result;
}

bool PlatformReplaceFile(const std::string& path, const std::string& contents,
                         std::string& whyNot) {
    std::wstring temporary;
    HANDLE file = CreateTemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        whyNot = LastErrorText();
        return false;
    }
    bool written = WriteAll(file, contents) && FlushFileBuffers(file);
    if (!written) {
        whyNot = LastErrorText();
    }
    CloseHandle(file);
    // rename() cannot replace an existing file here; this does, in one step, and returns only
    // once the new name is on the disk.
    if (written && !MoveFileExW(temporary.c_str(), WideText(path).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        whyNot = LastErrorText();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
    }
    return written;
}

bool PlatformRenameAside(const std::string& path, const std::string& newPath) {
    return MoveFileExW(WideText(path).c_str(), WideText(newPath).c_str(), MOVEFILE_WRITE_THROUGH);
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
    DWORD waited = WaitForSingleObject(lock, kLockWaitMilliseconds);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(lock);
        return waited == WAIT_TIMEOUT ? kPlatformLockHeld : -1;
    }
    g_locks[slot] = lock;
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
    // Each folder on the way, past a drive ("C:") or the server and share of a network name.
    for (size_t separator = wide.find_first_of(L"\\/", 1); separator != std::wstring::npos;
         separator = wide.find_first_of(L"\\/", separator + 1)) {
        if (wide[separator - 1] != L':' && wide[separator - 1] != L'\\') {
            CreateDirectoryW(wide.substr(0, separator).c_str(), nullptr);
        }
    }
    if (CreateDirectoryW(wide.c_str(), nullptr)) {
        return true;
    }
    DWORD error = GetLastError();
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return true;
        }
        whyNot = "it is a file, not a folder";
        return false;
    }
    SetLastError(error);
    whyNot = LastErrorText();
    return false;
}
