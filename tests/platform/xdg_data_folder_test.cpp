// Where the player's files go by the XDG rules, for each environment a real machine may give: the
// folder made, or none and why; and the one line the game then says.
#include "platform/posix/xdg_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/data_folder.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"

namespace {

namespace fs = std::filesystem;

TEST(XdgDataFolder, EachEnvironmentGivesTheStandardFolderOrSaysWhyNone) {
    struct Case {
        const char* what;
        const char* dataHome;  // "~" stands for the scratch folder
        const char* home;      // likewise; nullptr for unset
        const char* folder;    // the data folder made, under the scratch folder; empty for none
        const char* why;       // part of the reason there is none
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "~/set/data", "~/home", "set/data/poo/", ""},
        {"XDG_DATA_HOME empty", "", "~/home", "home/.local/share/poo/", ""},
        {"XDG_DATA_HOME relative", "xdg", "~/home", "home/.local/share/poo/", ""},
        {"XDG_DATA_HOME unset", nullptr, "~/home", "home/.local/share/poo/", ""},
        {"XDG_DATA_HOME a file", "~/file", "~/home", "", "is a file, not a folder"},
        {"HOME unset", nullptr, nullptr, "", "HOME is not set"},
        {"HOME empty", "", "", "", "HOME is not set"},
        {"HOME relative", nullptr, "home", "", "is not an absolute path"},
        {"HOME missing", nullptr, "~/gone", "", "~/gone, is not a folder"},
        {"HOME a file", nullptr, "~/file", "", "~/file, is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        fs::create_directory(scratch.Path() + "home");
        WriteText(scratch.Path() + "file", "");
        auto place = [&](const char* text) -> std::string {
            std::string value = text == nullptr ? "" : text;
            return value.starts_with("~/") ? scratch.Path() + value.substr(2) : value;
        };
        std::string dataHome = place(c.dataHome);
        std::string home = place(c.home);
        std::string whyNone;
        std::string folder = XdgDataFolder(c.dataHome == nullptr ? nullptr : dataHome.c_str(),
                                           c.home == nullptr ? nullptr : home.c_str(),
                                           FolderUse::MakeIfMissing, whyNone);
        if (c.folder[0] != '\0') {
            EXPECT_EQ(folder, scratch.Path() + c.folder);
            EXPECT_TRUE(fs::is_directory(folder));
            struct stat status {};
            stat(folder.c_str(), &status);
            EXPECT_EQ(status.st_mode & 0777, 0700u) << "the player's own";
            EXPECT_EQ(whyNone, "");
        } else {
            EXPECT_EQ(folder, "");
            EXPECT_NE(whyNone.find(place(c.why)), std::string::npos) << whyNone;
        }
        // Nothing is made where no rule points: not a relative folder, not HOME, not at the root.
        EXPECT_FALSE(fs::exists(scratch.Path() + "xdg"));
        EXPECT_FALSE(fs::exists(scratch.Path() + "gone"));
        EXPECT_FALSE(fs::exists("/poo"));
    }
}

// A look only, as --help takes to read the player's keys, names the same folder and makes none.
TEST(XdgDataFolder, ALookOnlyNamesTheFolderAndMakesNothing) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() + "home");
    std::string dataHome = scratch.Path() + "set/data";
    std::string home = scratch.Path() + "home";
    std::string whyNone;
    EXPECT_EQ(XdgDataFolder(dataHome.c_str(), home.c_str(), FolderUse::LookOnly, whyNone),
              dataHome + "/poo/");
    EXPECT_EQ(XdgDataFolder(nullptr, home.c_str(), FolderUse::LookOnly, whyNone),
              home + "/.local/share/poo/");
    EXPECT_EQ(whyNone, "");
    EXPECT_FALSE(fs::exists(scratch.Path() + "set"));
    EXPECT_TRUE(fs::is_empty(home));
}

// No data folder: where the files go instead is said in one line, once.
TEST(DataFolder, NoneIsToldOnceWithWhereTheFilesGo) {
    ScratchFolder scratch;
    HeadlessReset();
    HeadlessSetNoDataFolder("HOME is not set");
    ChooseDataFolder("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(DataFolder(), "");
    EXPECT_EQ(DataFolder(), "");
    std::string said = testing::internal::GetCapturedStderr();
    HeadlessReset();
    EXPECT_EQ(said,
              "poo: no data folder (HOME is not set); the high scores and settings are "
              "kept in the current folder, " +
                  fs::current_path().string() + "\n");
}

}  // namespace
