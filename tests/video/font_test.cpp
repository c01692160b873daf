/*
 * Checks text layout by reading back which character landed at which x on a line. The fixture
 * fills font slot 7 by hand with one-pixel glyphs, selects it, and sets an advance and line height
 * of 10 in a box 40 wide. DrawText then leaves one coloured dot for each visible character, and
 * Line turns the dots back into text. The settings are globals, so a test that needs another box
 * or advance sets it before drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "video/display.h"
#include "video/font.h"

namespace {

// A font whose glyph n is a 1x1 surface of value n + 1, so the back buffer shows which glyph was
// drawn where; the space, as in the real font, is all black.
class FontTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(CreateDisplay(320, 240, 16));
        for (int glyph = 0; glyph < kGlyphsPerFont; ++glyph) {
            Surface*& surface = g_fonts[7].glyphs[glyph];
            CreateSurface(1, 1, &surface);
            // The character is recovered as value - 1 + 32: 'a' is code 97, so glyph 65 with value
            // 66. Glyph 0, the space, stays transparent and leaves no dot.
            surface->pixels[0] = static_cast<uint16_t>(glyph == 0 ? 0 : glyph + 1);
        }
        g_fonts[7].glyphWidth = 1;
        g_fonts[7].glyphHeight = 1;
        SelectFont(7);
        SetCharAdvance(10);
        SetLineHeight(10);
        SetTextBox(0, 0, 40, 100);
    }
    void TearDown() override {
        for (Surface*& glyph : g_fonts[7].glyphs) {
            ReleaseSurface(glyph);
        }
        ReleaseDisplay();
    }

    // The characters drawn on the line at y, as "x:c" pairs.
    static std::vector<std::string> Line(int y) {
        std::vector<std::string> drawn;
        for (int x = 0; x < 320; ++x) {
            uint16_t value = g_backBuffer->pixels[y * 320 + x];
            if (value != 0) {
                drawn.push_back(std::to_string(x) + ":" + static_cast<char>(value - 1 + 32));
            }
        }
        return drawn;
    }
    using Drawn = std::vector<std::string>;
};

TEST_F(FontTest, WordsWrapAsWholeWords) {
    EXPECT_TRUE(DrawText("ab cd"));
    EXPECT_EQ(Line(0), (Drawn{"0:a", "10:b", "30:c", "40:d"}));
}

TEST_F(FontTest, AWordThatWouldPassTheRightEdgeMovesDown) {
    EXPECT_TRUE(DrawText("ab cde"));
    EXPECT_EQ(Line(0), (Drawn{"0:a", "10:b"}));
    EXPECT_EQ(Line(10), (Drawn{"0:c", "10:d", "20:e"}));
}

TEST_F(FontTest, OnlyCharactersAfterTheFirstAreTested) {
    // In "ab cd" the d lands at 40, exactly on the right edge, and still fits. The e of "abcd e"
    // starts at 50, past the edge, but as the first character of its word it is not tested and
    // stays on the line.
    EXPECT_TRUE(DrawText("ab c"));
    EXPECT_EQ(Line(0), (Drawn{"0:a", "10:b", "30:c"}));
    FillSurface(g_backBuffer, 0);
    EXPECT_TRUE(DrawText("abcd e"));
    EXPECT_EQ(Line(0), (Drawn{"0:a", "10:b", "20:c", "30:d", "50:e"}));
}

TEST_F(FontTest, AnOverlongWordLeavesALineEmptyAndBreaks) {
    EXPECT_TRUE(DrawText("ABCDEFGHIJ"));
    EXPECT_TRUE(Line(0).empty());
    EXPECT_EQ(Line(10), (Drawn{"0:A", "10:B", "20:C", "30:D", "40:E"}));
    EXPECT_EQ(Line(20), (Drawn{"0:F", "10:G", "20:H", "30:I", "40:J"}));
}

TEST_F(FontTest, RunningOutOfTheBottomStopsAndFails) {
    // A bottom of 0 leaves room for the first line only. "cde" would need a line at 10, so drawing
    // stops there; "ab" stays on screen and "fg" is not tried.
    SetTextBox(0, 0, 40, 0);
    EXPECT_FALSE(DrawText("ab cde fg"));
    EXPECT_EQ(Line(0), (Drawn{"0:a", "10:b"}));
    EXPECT_TRUE(Line(10).empty());
}

TEST_F(FontTest, LongLineFitsInAWideBox) {
    SetTextBox(5, 0, 320, 100);
    EXPECT_TRUE(DrawText("Loading sound libraries..."));
    Drawn line = Line(0);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), "5:L");
    // The text has 26 characters, so the last one lies at 5 + 25 * 10 = 255.
    EXPECT_EQ(line.back(), "255:.");
}

TEST_F(FontTest, BytesOutsideTheFontDrawAsExclamation) {
    SetTextBox(0, 0, 300, 100);
    // '{' comes right after 'z', the last character drawn as itself here. A newline gets no
    // special treatment, and a byte above 127 must not become a negative glyph index.
    EXPECT_TRUE(DrawText("{~\n\xC3z"));
    EXPECT_EQ(Line(0), (Drawn{"0:!", "10:!", "20:!", "30:!", "40:z"}));
}

TEST_F(FontTest, ZeroAdvanceNeverReadsPastTheString) {
    SetCharAdvance(0);
    std::string text = "ab cd";  // ASan guards its end
    EXPECT_TRUE(DrawText(text.c_str()));
    // With no advance all the letters fall on x = 0, and the last one drawn stays.
    EXPECT_EQ(Line(0), (Drawn{"0:d"}));
}

TEST_F(FontTest, EmptyTextDrawsNothing) {
    EXPECT_TRUE(DrawText(""));
    EXPECT_TRUE(Line(0).empty());
}

TEST_F(FontTest, NumbersInDecimal) {
    SetTextBox(0, 0, 300, 100);
    DrawNumber(-250);
    EXPECT_EQ(Line(0), (Drawn{"0:-", "10:2", "20:5", "30:0"}));
    FillSurface(g_backBuffer, 0);
    DrawNumber(0);
    EXPECT_EQ(Line(0), (Drawn{"0:0"}));
}

TEST(FontSettings, InvalidArgumentsChangeNothing) {
    ASSERT_TRUE(SetTextBox(1, 2, 3, 4));
    // The left edge lies beyond the right one, so the call is refused as a whole and both old
    // edges stay.
    EXPECT_FALSE(SetTextBox(10, 0, 5, 10));
    EXPECT_EQ(g_textBox.left, 1);
    EXPECT_EQ(g_textBox.right, 3);
    ASSERT_TRUE(SetCharAdvance(9));
    EXPECT_FALSE(SetCharAdvance(-1));
    EXPECT_EQ(g_charAdvance, 9);
    EXPECT_FALSE(SetFontGlyphWidth(10, 8));
    EXPECT_FALSE(SetFontGlyphWidth(-1, 0));
    EXPECT_FALSE(SelectFont(-1));
}

TEST(FontSettings, SlotWithoutSizesCannotBeLoaded) {
    EXPECT_FALSE(LoadFont(5, 105));
    SetFontGlyphWidth(10, 5);
    // Setting a width alone does not make the slot loadable.
    EXPECT_FALSE(LoadFont(5, 105));
    EXPECT_FALSE(LoadFont(8, 105));
}

}  // namespace
