// The help, cast and credits pages, turned one press at a time.
#include <algorithm>

#include "screens/help_pages.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"

namespace {

class HelpPages : public GameRun {
   protected:
    void OpenHelp() {
        SkipIntro();
        Choose(ItemHelp);
        Pass();
        ASSERT_EQ(g_gameMode, ModeHelp);
        ASSERT_EQ(g_modeState, 0);
    }
};

TEST_F(HelpPages, EachFreshPressTurnsOnePageAndThePageAfterTheLastLeaves) {
    OpenHelp();
    const std::initializer_list<uint8_t> turns[] = {
        {DIK_RETURN}, {DIK_SPACE}, {DIK_RETURN, DIK_SPACE}};
    for (int16_t page = 1; page <= kLastHelpPage; ++page) {
        for (int held = 0; held < 3; ++held) {
            Pass(turns[page % 3]);
            EXPECT_EQ(g_modeState, page);
        }
        Pass();
        EXPECT_EQ(g_gameMode, ModeHelp);
    }
    Pass({DIK_SPACE});
    EXPECT_EQ(g_gameMode, ModeMenu);
    EXPECT_EQ(g_keyLatch, 1);
}

TEST_F(HelpPages, EscapeLeavesFromAnyPageEvenWithEnterHeld) {
    for (int16_t page : {0, 6, 16, 17}) {
        SCOPED_TRACE(page);
        if (!Started()) {
            OpenHelp();
        } else {
            Pass();
            Choose(ItemHelp);
        }
        for (int16_t turned = 0; turned < page; ++turned) {
            Pass();
            Pass({DIK_RETURN});
        }
        ASSERT_EQ(g_modeState, page);
        Pass({DIK_RETURN, DIK_ESCAPE});
        EXPECT_EQ(g_gameMode, ModeMenu);
        EXPECT_EQ(g_keyLatch, 1);
    }
}

// Every page shows text of its own; only the four "That's all." pages look alike.
TEST_F(HelpPages, EveryPageShowsItsOwnText) {
    OpenHelp();
    std::vector<std::vector<uint16_t>> pages;
    for (int16_t page = 0; page <= kLastHelpPage; ++page) {
        ASSERT_EQ(g_modeState, page);
        pages.emplace_back(HeadlessFrame(), HeadlessFrame() + 320 * 240);
        EXPECT_TRUE(std::any_of(pages.back().begin(), pages.back().end(),
                                [](uint16_t p) { return p != 0; }))
            << "page " << page;
        Pass({DIK_RETURN});
        Pass();
    }
    auto thatsAll = [](int page) { return page >= 7 && page <= 10; };
    for (int a = 0; a <= kLastHelpPage; ++a) {
        for (int b = a + 1; b <= kLastHelpPage; ++b) {
            EXPECT_EQ(pages[a] == pages[b], thatsAll(a) && thatsAll(b)) << a << " and " << b;
        }
    }
}

// Every text wraps at x 305: no character starts right of it, so no glyph reaches x 315.
TEST_F(HelpPages, EveryPageWrapsAtItsTextBox) {
    OpenHelp();
    for (int16_t page = 0; page <= kLastHelpPage; ++page) {
        ASSERT_EQ(g_modeState, page);
        const uint16_t* picture = HeadlessFrame();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (picture[y * 320 + x] != 0) {
                    ++(x < 315 ? inside : outside);
                }
            }
        }
        EXPECT_GT(inside, 0) << "page " << page;
        EXPECT_EQ(outside, 0) << "page " << page;
        Pass({DIK_SPACE});
        Pass();
    }
}

}  // namespace
