// The file services on Windows: what a read finds, renaming aside, the lock between runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

std::string Narrow(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class WindowsFiles : public ::testing::Test {
   protected:
    void SetUp() override {
        auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("poo-files-" + std::to_string(tick));
        fs::create_directories(folder_ / u8"Zo\u00eb");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const char8_t* name) const { return Narrow(folder_ / name); }

    fs::path folder_;
};

TEST_F(WindowsFiles, ReadTellsWhatItFound) {
    std::ofstream(folder_ / u8"Zo\u00eb" / "HIGHSCORE.DAT", std::ios::binary) << "#12[a:1]";
    const struct {
        const char8_t* name;
        size_t limit;
        PlatformReadResult result;
        const char* contents;
    } cases[] = {
        {u8"Zo\u00eb/HIGHSCORE.DAT", 100, PlatformReadDone, "#12[a:1]"},
        {u8"Zo\u00eb/HIGHSCORE.DAT", 8, PlatformReadDone, "#12[a:1]"},
        {u8"Zo\u00eb/HIGHSCORE.DAT", 3, PlatformReadTooLong, "#12"},
        {u8"Zo\u00eb/missing", 100, PlatformReadMissing, ""},
        {u8"gone/HIGHSCORE.DAT", 100, PlatformReadMissing, ""},
        {u8"Zo\u00eb", 100, PlatformReadNotAFile, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> contents{'x'};
        EXPECT_EQ(PlatformReadFile(Path(c.name), c.limit, contents), c.result)
            << Path(c.name) << " limit " << c.limit;
        EXPECT_EQ(std::string(contents.begin(), contents.end()), c.contents) << Path(c.name);
    }
}

TEST_F(WindowsFiles, ReplacingWritesTheWholeContentsOverTheOldFile) {
    std::string path = Path(u8"Zo\u00eb/poo.cfg");
    std::string whyNot;
    ASSERT_TRUE(PlatformReplaceFile(path, "first", whyNot)) << whyNot;
    std::string large(3 << 20, 'x');
    ASSERT_TRUE(PlatformReplaceFile(path, large, whyNot)) << whyNot;
    std::vector<uint8_t> contents;
    ASSERT_EQ(PlatformReadFile(path, large.size(), contents), PlatformReadDone);
    EXPECT_EQ(contents.size(), large.size());
}

TEST_F(WindowsFiles, FailedReplacementSaysWhy) {
    std::string whyNot;
    EXPECT_FALSE(PlatformReplaceFile(Path(u8"gone/poo.cfg"), "text", whyNot));
    EXPECT_FALSE(whyNot.empty());
    EXPECT_NE(whyNot.back(), '\n');
}

TEST_F(WindowsFiles, CreatingNeverReplaces) {
    std::string path = Path(u8"Zo\u00eb/HIGHSCORE.DAT.1-0.wait");
    std::string whyNot;
    ASSERT_TRUE(PlatformCreateFile(path, "first", whyNot)) << whyNot;
    EXPECT_FALSE(PlatformCreateFile(path, "second", whyNot));
    std::vector<uint8_t> contents;
    ASSERT_EQ(PlatformReadFile(path, 100, contents), PlatformReadDone);
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "first");
}

// A folder that cannot be made (a name Windows refuses) leaves none of the folders made on the
// way to it.
TEST_F(WindowsFiles, AFolderThatCannotBeMadeLeavesNothingBehind) {
    std::string whyNot;
    EXPECT_FALSE(PlatformMakeFolder(Path(u8"new/on the way/bad<name"), whyNot));
    EXPECT_FALSE(whyNot.empty());
    EXPECT_FALSE(fs::exists(folder_ / "new"));
    EXPECT_TRUE(fs::exists(folder_ / u8"Zo\u00eb")) << "what was there before stays";
}

TEST_F(WindowsFiles, RenamingAsideNeverReplaces) {
    std::ofstream(folder_ / "a") << "a";
    std::ofstream(folder_ / "b") << "b";
    EXPECT_FALSE(PlatformRenameAside(Path(u8"a"), Path(u8"b")));
    EXPECT_TRUE(fs::exists(folder_ / "a"));
    EXPECT_TRUE(PlatformRenameAside(Path(u8"a"), Path(u8"Zo\u00eb/a")));
    EXPECT_FALSE(fs::exists(folder_ / "a"));
    EXPECT_TRUE(fs::exists(folder_ / u8"Zo\u00eb" / "a"));
}

// Another run (here a thread of its own) waits for the lock until the holder lets it go; the
// same file under another spelling of its name is the same lock.
TEST_F(WindowsFiles, LockIsHeldAgainstOthersUntilUnlocked) {
    int held = PlatformLockFile(Path(u8"Zo\u00eb/HIGHSCORE.DAT"));
    ASSERT_GE(held, 0);
    std::atomic<bool> released{false};
    std::atomic<bool> gotItAfterRelease{false};
    std::thread other([&] {
        std::string sameFile = Narrow(folder_) + "\\ZO\xc3\x8b\\.\\highscore.dat";
        int lock = PlatformLockFile(sameFile);
        gotItAfterRelease = lock >= 0 && released;
        PlatformUnlockFile(lock);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    released = true;
    PlatformUnlockFile(held);
    other.join();
    EXPECT_TRUE(gotItAfterRelease);
}

TEST_F(WindowsFiles, ExecutableFolderHoldsTheRunningProgram) {
    std::string folder = PlatformExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_TRUE(
        fs::exists(fs::path(std::u8string(folder.begin(), folder.end())) / "test_windows.exe"));
}

// A held lock is given up after a second, and said to be held, so that no frame waits longer.
TEST_F(WindowsFiles, ALockHeldByAnotherIsGivenUpAfterASecond) {
    int held = PlatformLockFile(Path(u8"HIGHSCORE.DAT"));
    ASSERT_GE(held, 0);
    int other = 0;
    std::thread([&] { other = PlatformLockFile(Path(u8"HIGHSCORE.DAT")); }).join();
    PlatformUnlockFile(held);
    EXPECT_EQ(other, kPlatformLockHeld);
}

// What the game tells also goes to %APPDATA%\poo\poo.log, which keeps its last 300 lines; the
// folder names go to Windows as UTF-16.
TEST_F(WindowsFiles, TheLogKeepsTheLastLinesToldInTheApplicationDataFolder) {
    fs::path appData = folder_ / u8"Zo\u00eb";
    const wchar_t* previous = _wgetenv(L"APPDATA");
    std::wstring kept = previous != nullptr ? previous : L"";
    SetEnvironmentVariableW(L"APPDATA", appData.wstring().c_str());
    for (int i = 0; i < 310; ++i) {
        PlatformLog("poo: line " + std::to_string(i));
    }
    SetEnvironmentVariableW(L"APPDATA", kept.empty() ? nullptr : kept.c_str());
    std::ifstream log(appData / "poo" / "poo.log", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("poo: line 10\r\n", 0), 0u) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("poo: line 308\r\npoo: line 309\r\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 300);
}

}  // namespace
