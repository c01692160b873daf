// Windows starts the game without a console: what it tells goes to %APPDATA%\poo\poo.log as well,
// and --help and --version write into the console of a command prompt that started it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

namespace {

constexpr size_t kLogLines = 300;
constexpr size_t kLogBytes = 256 * 1024;

std::string LogPath() {
    DWORD length = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (length == 0) {
        return "";
    }
    std::wstring folder(length, L'\0');
    length = GetEnvironmentVariableW(L"APPDATA", folder.data(), length);
    folder.resize(length);
    std::string poo = NarrowText(folder) + "\\poo";
    std::string whyNot;
    return PlatformMakeFolder(poo, whyNot) ? poo + "\\poo.log" : "";
}

}  // namespace

// The log keeps its last few hundred lines, so it never grows without end.
void PlatformLog(const std::string& line) {
    std::string path = LogPath();
    if (path.empty()) {
        return;
    }
    std::vector<uint8_t> bytes;
    PlatformReadFile(path, kLogBytes, bytes);
    std::string text(bytes.begin(), bytes.end());
    text += line + "\r\n";
    size_t lines = 0;
    size_t keepFrom = text.size();
    while (keepFrom > 0 && lines <= kLogLines) {
        keepFrom = text.rfind('\n', keepFrom - 1);
        if (keepFrom == std::string::npos) {
            keepFrom = 0;
            break;
        }
        ++lines;
    }
    if (lines > kLogLines) {
        text.erase(0, keepFrom + 1);
    }
    std::string whyNot;
    PlatformReplaceFile(path, text, whyNot);
}

void PlatformUseParentConsole() {
    // Output sent to a file or a pipe already has its place.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) {
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

std::string PlatformPathText(const std::string& path) {
    std::string text = path;
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}
