// The title's notice line: nothing of it while nothing failed; after a failed save a line in the
// bottom rows, over a black band, for a few seconds, and again after the next failure.
#include <algorithm>
#include <filesystem>

#include "art/screen_art.h"
#include "core/data_folder.h"
#include "platform/platform.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

constexpr int kBandTop = 222;

class TitleNotice : public GameRun {
   protected:
    void TearDown() override {
        ChooseDataFolder("");
        GameRun::TearDown();
    }
    // The title at rest: no curtain, the panel still.
    void ReachQuietTitle() {
        SkipIntro();
        Passes(400);
    }
    // The save of the table fails: a file stands where its folder should be.
    void FailASave() {
        WriteText(folder_.Path() + "file", "");
        ChooseDataFolder(folder_.Path() + "file/scores");
        InsertHighScore("Lost", 500);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveHighScores());
        testing::internal::GetCapturedStderr();
    }
    static bool SameRows(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b,
                         int fromRow, int toRow) {
        return std::equal(a.begin() + fromRow * kScreenWidth, a.begin() + toRow * kScreenWidth,
                          b.begin() + fromRow * kScreenWidth);
    }
};

TEST_F(TitleNotice, ShowsAfterAFailedSaveForAFewSecondsAndAgainAfterTheNext) {
    ReachQuietTitle();
    std::vector<uint16_t> quiet = Screen();
    // Nothing failed: the bottom rows are the title picture's own.
    ASSERT_TRUE(SameRows(quiet, g_titlePicture->pixels, kBandTop, kScreenHeight));

    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure == 1 ? "first failure" : "the next failure");
        FailASave();
        Pass();
        std::vector<uint16_t> told = Screen();
        EXPECT_TRUE(SameRows(told, quiet, 0, kBandTop)) << "the rest of the title as it was";
        int black = 0;
        int lit = 0;
        for (int i = kBandTop * kScreenWidth; i < kScreenWidth * kScreenHeight; ++i) {
            (told[i] == 0 ? black : lit) += 1;
        }
        EXPECT_GT(black, kScreenWidth * (kScreenHeight - kBandTop) / 2) << "a black band";
        EXPECT_GT(lit, 100) << "a line of text on it";
        Passes(5 * 60);
        EXPECT_EQ(Screen(), told) << "still there after five seconds";
        Passes(60);
        EXPECT_EQ(Screen(), quiet) << "gone after six";
    }
}

// What the player must know from the start shows on the first frame of the title, over the
// curtain: each case its own line; with nothing wrong the bottom rows are the curtain's.
TEST_F(TitleNotice, EachConditionOfTheStartShowsItsLine) {
    struct Case {
        const char* what;
        void (*arrange)(const std::string& folder);
        bool shown;
    };
    const Case cases[] = {
        {"nothing wrong", [](const std::string&) {}, false},
        {"no sound device", [](const std::string&) { HeadlessSetAudioAvailable(false); }, true},
        {"no sound library",
         [](const std::string&) { HeadlessSetSoundLibraryMissing("libsound.so: not there"); },
         true},
        {"no sound files", [](const std::string& folder) { HeadlessSetProgramFolder(folder); },
         true},
        {"a refused table",
         [](const std::string& folder) { WriteText(folder + "HIGHSCORE.DAT", "#1[cut"); }, true},
        {"a table in the current folder not taken",
         [](const std::string& folder) {
             WriteText(folder + "HIGHSCORE.DAT", "#1[cut");
             std::filesystem::create_directory(folder + "data");
             ChooseDataFolder(folder + "data");
         },
         true},
    };
    std::vector<std::vector<uint16_t>> bands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(BuildFolder());
        std::filesystem::remove(folder_.Path() + "HIGHSCORE.DAT");
        ChooseDataFolder("");
        c.arrange(folder_.Path());
        testing::internal::CaptureStderr();
        Start();
        Pass();
        Pass();
        testing::internal::GetCapturedStderr();
        std::vector<uint16_t> screen = Screen();
        std::vector<uint16_t> band(screen.begin() + kBandTop * kScreenWidth, screen.end());
        int black = static_cast<int>(std::count(band.begin(), band.end(), 0));
        EXPECT_EQ(black > static_cast<int>(band.size()) / 2, c.shown);
        for (const std::vector<uint16_t>& other : bands) {
            EXPECT_NE(band, other) << "a line of its own";
        }
        bands.push_back(band);
        Finish();
    }
}

}  // namespace
