// The files of a folder, and removing one, for the kept replays; names in UTF-8 as everywhere.
#include <windows.h>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

std::vector<std::string> PlatformListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::string prefix =
        folder.empty() || folder.back() == '/' || folder.back() == '\\' ? folder : folder + "/";
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WideText(prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((found.dwFileAttributes & kNotPlain) == 0) {
            names.push_back(NarrowText(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool PlatformRemoveFile(const std::string& path) {
    return DeleteFileW(WideText(path).c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
}
