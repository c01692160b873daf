// The files of a folder and removing one, as the kept replays use them: plain files only, names in
// UTF-8 on every system, a missing file already removed, a folder never.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

std::string Narrow(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class FolderFiles : public ::testing::Test {
   protected:
    void SetUp() override {
        auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("poo-folder-" + std::to_string(tick));
        fs::create_directories(folder_ / "replays" / "inside");
        for (const char8_t* name : {u8"a.replay", u8"Zo\u00eb.replay"}) {
            std::ofstream(folder_ / "replays" / name) << "poo-replay 1\n";
        }
        replays_ = Narrow(folder_ / "replays") + "/";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names = PlatformListFiles(replays_);
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    std::string replays_;
};

TEST_F(FolderFiles, ListsThePlainFilesByTheirNames) {
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Zo\xc3\xab.replay", "a.replay"}));
    EXPECT_TRUE(PlatformListFiles(replays_ + "none/").empty());
}

TEST_F(FolderFiles, RemovesAFileButNeverAFolder) {
    EXPECT_TRUE(PlatformRemoveFile(replays_ + "Zo\xc3\xab.replay"));
    EXPECT_EQ(Listed(), std::vector<std::string>{"a.replay"});
    EXPECT_TRUE(PlatformRemoveFile(replays_ + "Zo\xc3\xab.replay")) << "gone already";
    EXPECT_FALSE(PlatformRemoveFile(replays_ + "inside"));
    EXPECT_TRUE(fs::is_directory(folder_ / "replays" / "inside"));
}

}  // namespace
