// One bitmap font of 10x16 glyphs and the text layout that wraps whole words inside a box.
#include "video/font.h"

#include <charconv>
#include <cstring>

#include "video/bitmap.h"

FontSlot g_fonts[kMaxFonts];
int32_t g_charAdvance = 0;
int32_t g_lineHeight = 0;
TextBox g_textBox = {0, 0, 0, 0};

namespace {

FontSlot g_currentFont;  // the font SelectFont chose last, which every text is drawn in
int32_t g_currentSlot = -1;

bool ValidSlot(int32_t slot) {
    return slot >= 0 && slot < kMaxFonts;
}

int GlyphOf(char byte) {
    return FontCanDraw(byte) ? byte - ' ' : 1;
}

}  // namespace

bool FontCanDraw(char c) {
    return c >= ' ' && c <= 'z';
}

bool SetFontGlyphWidth(int32_t width, int32_t slot) {
    if (width < 0 || !ValidSlot(slot)) {
        return false;
    }
    g_fonts[slot].glyphWidth = width;
    return true;
}

bool SetFontGlyphHeight(int32_t height, int32_t slot) {
    if (height < 0 || !ValidSlot(slot)) {
        return false;
    }
    g_fonts[slot].glyphHeight = height;
    return true;
}

bool LoadFont(int32_t slot, int32_t bitmapId) {
    if (!ValidSlot(slot) || g_fonts[slot].glyphWidth == 0 || g_fonts[slot].glyphHeight == 0) {
        return false;
    }
    FontSlot& font = g_fonts[slot];
    for (int32_t row = 0; row < 10; ++row) {
        for (int32_t column = 0; column < 10; ++column) {
            Surface*& glyph = font.glyphs[row * 10 + column];
            ReleaseSurface(glyph);
            CreateSurface(font.glyphWidth, font.glyphHeight, &glyph);
            LoadBitmapRegion(font.glyphWidth * column, font.glyphHeight * row, font.glyphWidth,
                             font.glyphHeight, glyph, bitmapId);
        }
    }
    return true;
}

bool SelectFont(int32_t slot) {
    if (!ValidSlot(slot)) {
        return false;
    }
    g_currentFont = g_fonts[slot];
    g_currentSlot = slot;
    return true;
}

int32_t SelectedFont() {
    return g_currentSlot;
}

bool SetTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right < left || bottom < top) {
        return false;
    }
    g_textBox = TextBox{left, top, right, bottom};
    return true;
}

bool SetCharAdvance(int32_t pixels) {
    if (pixels < 0) {
        return false;
    }
    g_charAdvance = pixels;
    return true;
}

bool SetLineHeight(int32_t pixels) {
    if (pixels < 0) {
        return false;
    }
    g_lineHeight = pixels;
    return true;
}

namespace {

// Lays the text out in the text box, word by word, and draws it unless only measuring. The top
// of its last line, or -1 when the text ran out of the bottom of the box.
int32_t LayOutText(const char* text, bool draw) {
    size_t length = std::strlen(text);
    int32_t penX = g_textBox.left;
    int32_t measureEnd = g_textBox.left;
    int32_t lineY = g_textBox.top;
    size_t scan = 0;
    for (size_t i = 0; i < length; ++i) {
        if (penX == measureEnd) {
            // Measure the word that starts here together with the space after it. The look-ahead
            // never passes the terminating NUL, whatever the advance.
            for (;;) {
                if (scan < length) {
                    ++scan;
                }
                measureEnd += g_charAdvance;
                char next = scan < length ? text[scan] : '\0';
                if (next == ' ' || next == '\0') {
                    if (scan < length) {
                        ++scan;
                    }
                    measureEnd += g_charAdvance;
                    break;
                }
                if (measureEnd > g_textBox.right) {
                    lineY += g_lineHeight;
                    if (lineY > g_textBox.bottom) {
                        return -1;
                    }
                    measureEnd = g_textBox.left + (measureEnd - penX);
                    penX = g_textBox.left;
                    break;
                }
            }
        }
        if (draw) {
            BlitSprite(penX, lineY, g_currentFont.glyphWidth, g_currentFont.glyphHeight,
                       g_currentFont.glyphs[GlyphOf(text[i])]);
        }
        penX += g_charAdvance;
    }
    return lineY;
}

}  // namespace

bool DrawText(const char* text) {
    return LayOutText(text, true) >= 0;
}

int32_t TextLastLineTop(const char* text) {
    return LayOutText(text, false);
}

void DrawNumber(int32_t value) {
    // Written out by hand: the score and the clock are drawn every frame.
    char digits[12];
    auto written = std::to_chars(digits, digits + sizeof(digits) - 1, value);
    *written.ptr = 0;
    DrawText(digits);
}
