// The help, cast and credits pages, turned one press at a time.
#include <algorithm>
#include <array>

#include "screens/help_pages.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_run.h"
#include "video/font.h"

namespace {

// Drives the running game into its help pages and checks page turning, leaving, the pixels drawn
// and the key names shown. Each Pass gives the game one set of held keys; the tests then read
// g_gameMode, g_modeState (the page, counted from 0) and the picture. A key kept down turns no
// further page, so the tests put a Pass without keys between presses. OpenHelp brings each test to
// page 0 first.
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
    // Indexed by page % 3: Space turns to page 1, both keys together to page 2, Enter to page 3.
    // Both at once must still turn just one page.
    const std::initializer_list<uint8_t> turns[] = {
        {DIK_RETURN}, {DIK_SPACE}, {DIK_RETURN, DIK_SPACE}};
    for (int16_t page = 1; page <= kLastHelpPage; ++page) {
        // The first pass turns the page; the next two hold the same keys and must leave it there.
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
        // Later rounds start in the menu with Enter and Escape still down from the round before,
        // so an empty Pass releases them before Help is chosen again.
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
        // On page 0 Enter goes down together with Escape; on the other pages it is still held from
        // the last turn. Escape must win both ways.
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
            // Checked in both directions: pages 7 and 8 must match, while 6 and 7 must differ.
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
        // Without this a blank page would pass, having nothing outside the box either.
        EXPECT_GT(inside, 0) << "page " << page;
        EXPECT_EQ(outside, 0) << "page " << page;
        Pass({DIK_SPACE});
        Pass();
    }
}

}  // namespace

namespace {

// The controls page names the keys in force: the game's own, or the player's from poo.cfg, each
// line below the rows of the one before.
TEST_F(HelpPages, TheControlsPageNamesTheKeysInForce) {
    struct Line {
        int32_t top;
        const char* text;
    };
    struct Case {
        const char* what;
        std::array<std::vector<uint8_t>, kPlayActionCount> keys;
        std::vector<Line> lines;
    };
    // An empty key list stands for the game's own keys, per action. Lines are 16 apart, and a
    // second row adds 12, so the line after a two-row one at 24 starts at 52.
    const Case cases[] = {
        {"the game's own",
         {},
         {{24, "Arrow Keys - Move"},
          {40, "Control - Belch"},
          {56, "P or Pause - Pause"},
          {72, "F11 or Alt+Enter - Full Screen"},
          {88, "F12 - Screenshot"},
          {104, "Escape - Back, or Quit"}}},
        {"the player's",
         {{{DIK_W, DIK_UP}, {DIK_S}, {DIK_A}, {DIK_D}, {DIK_SPACE}, {DIK_TAB}}},
         {{24, "W/UP, A, S, D - Move"},
          {40, "SPACE - Belch"},
          {56, "TAB - Pause"},
          {72, "F11 or Alt+Enter - Full Screen"}}},
        {"a line of two rows",
         {{{DIK_W, DIK_UP, DIK_I}, {DIK_S, DIK_DOWN, DIK_K}, {}, {}, {DIK_SPACE, DIK_Z}, {}}},
         {{24, "W/UP/I, LEFT, S/DOWN/K, RIGHT - Move"},
          {52, "SPACE or Z - Belch"},
          {68, "P or Pause - Pause"}}},
    };
    OpenHelp();
    for (const Case& c : cases) {
        g_settings.keys = c.keys;
        for (int turn = 0; turn < 3; ++turn) {
            Pass({DIK_RETURN});
            Pass();
        }
        ASSERT_EQ(g_modeState, 3) << c.what;
        // Taken before the loop clears g_backBuffer to draw each expected line alone.
        std::vector<uint16_t> page = Screen();
        for (const Line& line : c.lines) {
            FillSurface(g_backBuffer, 0);
            SetTextBox(5, line.top, 305, 225);
            DrawText(line.text);
            // Cuts 12 full-width pixel rows starting at y, the height of one text row.
            auto row = [&](const std::vector<uint16_t>& picture, int32_t y) {
                return std::vector<uint16_t>(picture.begin() + y * 320,
                                             picture.begin() + (y + 12) * 320);
            };
            EXPECT_EQ(row(page, line.top), row(g_backBuffer->pixels, line.top))
                << c.what << ": " << line.text;
        }
        // Leaving and choosing Help again returns to page 0, so three turns reach page 3 in the
        // next case too.
        Pass({DIK_ESCAPE});
        Pass();
        Choose(ItemHelp);
        Pass();
    }
    g_settings = Settings{};
}

}  // namespace
