// The folder the game offers Xlib for its parsed compose table, for each environment a player's
// machine may give: the game's own under the player's cache folder, made with nobody else's
// rights, or none where Xlib has one already, keeps none, or there is no place for one.
#include "platform/posix/compose_cache_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/fixture_files.h"

namespace {

namespace fs = std::filesystem;

TEST(ComposeCacheFolder, TheGamesOwnOnlyWhereXlibHasNone) {
    struct Case {
        const char* what;
        const char* composeCache;  // "~" stands for the scratch folder; nullptr for unset
        const char* cacheHome;     // likewise
        const char* home;          // likewise
        bool root;
        const char* folder;  // the folder offered and made, under the scratch folder; "" for none
    };
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, "~/home", false, "home/.cache/poo/compose"},
        {"XDG_CACHE_HOME set", nullptr, "~/cache", "~/home", false, "cache/poo/compose"},
        {"XDG_CACHE_HOME empty", nullptr, "", "~/home", false, "home/.cache/poo/compose"},
        {"XDG_CACHE_HOME relative", nullptr, "cache", "~/home", false, "home/.cache/poo/compose"},
        {"XDG_CACHE_HOME set, no HOME", nullptr, "~/cache", nullptr, false, "cache/poo/compose"},
        {"XCOMPOSECACHE empty", "", nullptr, "~/home", false, "home/.cache/poo/compose"},
        {"the player's XCOMPOSECACHE", "~/mine", nullptr, "~/home", false, ""},
        {"the player's ~/.compose-cache", nullptr, nullptr, "~/player", false, ""},
        {"root", nullptr, nullptr, "~/home", true, ""},
        {"HOME unset", nullptr, nullptr, nullptr, false, ""},
        {"HOME relative", nullptr, nullptr, "home", false, ""},
        {"HOME missing", nullptr, nullptr, "~/gone", false, ""},
        {"the cache folder a file", nullptr, "~/file", "~/home", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        fs::create_directory(scratch.Path() + "home");
        fs::create_directories(scratch.Path() + "player/.compose-cache");
        WriteText(scratch.Path() + "file", "");
        std::string values[3];
        const char* arguments[3] = {};
        const char* given[3] = {c.composeCache, c.cacheHome, c.home};
        for (int i = 0; i < 3; ++i) {
            if (given[i] != nullptr) {
                values[i] = given[i];
                if (values[i].starts_with("~/")) {
                    values[i] = scratch.Path() + values[i].substr(2);
                }
                arguments[i] = values[i].c_str();
            }
        }
        std::string folder = ComposeCacheFolder(arguments[0], arguments[1], arguments[2], c.root);
        if (c.folder[0] != '\0') {
            EXPECT_EQ(folder, scratch.Path() + c.folder);
            // Xlib writes only into a folder of the player's that no one else may write in.
            struct stat status {};
            ASSERT_EQ(stat(folder.c_str(), &status), 0);
            EXPECT_TRUE(S_ISDIR(status.st_mode));
            EXPECT_EQ(status.st_mode & 0777, 0700u);
        } else {
            EXPECT_EQ(folder, "");
            EXPECT_FALSE(fs::exists(scratch.Path() + "home/.cache"));
            EXPECT_FALSE(fs::exists(scratch.Path() + "cache"));
        }
        EXPECT_FALSE(fs::exists(scratch.Path() + "mine"));
        EXPECT_FALSE(fs::exists(scratch.Path() + "gone"));
        EXPECT_TRUE(fs::is_empty(scratch.Path() + "player/.compose-cache"));
    }
}

}  // namespace
