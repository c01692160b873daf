// The bitmap font and the word-wrapped text drawn with it.
#pragma once

#include <cstdint>

#include "video/display.h"

constexpr int kMaxFonts = 8;
constexpr int kGlyphsPerFont = 100;

struct FontSlot {
    int32_t glyphWidth = 0;
    int32_t glyphHeight = 0;
    Surface* glyphs[kGlyphsPerFont] = {};
};

struct TextBox {
    int32_t left, top, right, bottom;
};

extern FontSlot g_fonts[kMaxFonts];
extern int32_t g_charAdvance;
extern int32_t g_lineHeight;
extern TextBox g_textBox;

bool SetFontGlyphWidth(int32_t width, int32_t slot);
bool SetFontGlyphHeight(int32_t height, int32_t slot);
bool LoadFont(int32_t slot, int32_t bitmapId);
bool SelectFont(int32_t slot);
int32_t SelectedFont();  // the slot SelectFont chose last, -1 before
bool SetTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
bool SetCharAdvance(int32_t pixels);
bool SetLineHeight(int32_t pixels);
// The font holds glyphs for space to "z"; DrawText shows any other byte as "!".
bool FontCanDraw(char c);
bool DrawText(const char* text);  // false when the text ran out of the bottom of the box
// Where DrawText would put the top of the text's last line in the text box; -1 below its bottom.
int32_t TextLastLineTop(const char* text);
void DrawNumber(int32_t value);
