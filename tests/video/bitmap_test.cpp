#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "video/bitmap.h"
#include "video/bmp_decoder.h"
#include "video/display.h"
#include "video/embedded_resources.h"

namespace {

void PutU32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// A 24-bit bottom-up BMP of the given top-down rows of (r, g, b).
std::vector<unsigned char> MakeBmp(const std::vector<std::vector<std::array<unsigned, 3>>>& rows) {
    size_t width = rows[0].size(), height = rows.size();
    // Rows in a BMP are padded to a multiple of four bytes: 2 pixels take 6 bytes, stored as 8,
    // and 3 pixels take 9, stored as 12.
    size_t rowBytes = (width * 3 + 3) & ~size_t{3};
    std::vector<unsigned char> bytes(54 + rowBytes * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    PutU32(bytes, 10, 54);
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<uint32_t>(width));
    PutU32(bytes, 22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (size_t y = 0; y < height; ++y) {
        // The top row goes last: with two rows of 8 bytes, row 0 starts at 54 + 8 = 62 and row 1
        // at 54.
        unsigned char* row = &bytes[54 + rowBytes * (height - 1 - y)];
        for (size_t x = 0; x < width; ++x) {
            // The file holds blue, green, red, the reverse of the order in the input.
            row[x * 3] = static_cast<unsigned char>(rows[y][x][2]);
            row[x * 3 + 1] = static_cast<unsigned char>(rows[y][x][1]);
            row[x * 3 + 2] = static_cast<unsigned char>(rows[y][x][0]);
        }
    }
    return bytes;
}

TEST(BmpDecoder, BottomUpRowsTruncatedToFiveSixFive) {
    // The second row sits on the edge of the truncation: 8 >> 3 and 4 >> 2 leave 1 in each
    // channel, while 7 >> 3 and 3 >> 2 leave 0.
    auto bytes = MakeBmp({{{255, 255, 255}, {0, 0, 0}}, {{8, 4, 8}, {7, 3, 7}}});
    auto surface = DecodeBmp(bytes.data(), bytes.size());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->width, 2);
    ASSERT_EQ(surface->height, 2);
    EXPECT_EQ(surface->pixels[0], 0xFFFF);  // the top row comes last in the file
    EXPECT_EQ(surface->pixels[1], 0);
    EXPECT_EQ(surface->pixels[2], (1 << 11) | (1 << 5) | 1);
    EXPECT_EQ(surface->pixels[3], 0);  // too dark to keep any bit: transparent
}

TEST(BmpDecoder, ATopDownBitmapsRowsComeInTheirOrderAndAPartOfARowFromItsColumn) {
    auto bytes =
        MakeBmp({{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {{8, 4, 8}, {255, 255, 255}, {0, 0, 0}}});
    // the same rows stored top row first, as a negative height says
    const size_t rowBytes = 12;
    std::vector<unsigned char> topDown(bytes.begin(), bytes.begin() + 54);
    topDown.insert(topDown.end(), bytes.begin() + 54 + rowBytes, bytes.end());
    topDown.insert(topDown.end(), bytes.begin() + 54, bytes.begin() + 54 + rowBytes);
    PutU32(topDown, 22, static_cast<uint32_t>(-2));
    for (const auto& file : {bytes, topDown}) {
        BmpLayout layout;
        ASSERT_TRUE(ReadBmpLayout(file.data(), file.size(), layout));
        uint16_t part[2] = {};
        DecodeBmpRow(layout, 0, 1, 2, part);
        EXPECT_EQ(part[0], 0x07E0);
        EXPECT_EQ(part[1], 0x001F);
        DecodeBmpRow(layout, 1, 0, 2, part);
        EXPECT_EQ(part[0], (1 << 11) | (1 << 5) | 1);
        EXPECT_EQ(part[1], 0xFFFF);
    }
}

TEST(BmpDecoder, RefusesWhatIsNotAWholeTwentyFourBitBitmap) {
    auto good = MakeBmp({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
    auto cut = good;
    // Three pixels make a row of 9 bytes and 3 of padding, so the byte cut off is only padding;
    // the decoder is still expected to refuse the file.
    cut.resize(cut.size() - 1);
    auto eightBit = good;
    // Byte 28 is the low byte of the bits per pixel.
    eightBit[28] = 8;
    auto compressed = good;
    // Byte 30 begins the compression field, where zero means plain pixels.
    compressed[30] = 1;
    for (const auto& bytes : {cut, eightBit, compressed}) {
        EXPECT_EQ(DecodeBmp(bytes.data(), bytes.size()), nullptr);
    }
    // Twenty bytes end inside the 54 bytes of headers, so the size must be checked before the
    // fields are read.
    EXPECT_EQ(DecodeBmp(good.data(), 20), nullptr);
}

class BitmapRegionTest : public ::testing::Test {
   protected:
    void SetUp() override { ASSERT_TRUE(CreateDisplay(320, 240, 16)); }
    void TearDown() override { ReleaseDisplay(); }
};

TEST_F(BitmapRegionTest, WholeBitmapAndRegionsInsideIt) {
    Surface* whole = nullptr;
    CreateSurface(220, 252, &whole);
    ASSERT_TRUE(LoadBitmapRegion(0, 0, 220, 252, whole, kBitmapInterface));
    Surface* part = nullptr;
    CreateSurface(16, 32, &part);
    ASSERT_TRUE(LoadBitmapRegion(30, 40, 16, 32, part, kBitmapInterface));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The region's offset is counted in the whole bitmap's rows of 220: the part's first
            // pixel is number 40 * 220 + 30 = 8830.
            ASSERT_EQ(part->pixels[y * 16 + x], whole->pixels[(40 + y) * 220 + 30 + x]);
        }
    }
    Surface* again = nullptr;
    CreateSurface(16, 32, &again);
    LoadBitmapRegion(30, 40, 16, 32, again, kBitmapInterface);
    EXPECT_EQ(again->pixels, part->pixels);
    // Equal pixels in separate buffers: a second load of the same region must not share storage
    // with the first.
    EXPECT_NE(again->pixels.data(), part->pixels.data());
    for (Surface* s : {whole, part, again}) {
        ReleaseSurface(s);
    }
}

// Each piece is decoded from the program's bytes on its own: it is the same rectangle of the
// picture decoded whole, at every corner of every picture.
TEST_F(BitmapRegionTest, EveryPieceIsItsRectangleOfThePictureDecodedWhole) {
    for (const BitmapSize& size : kBitmapSizes) {
        const EmbeddedResource* file = FindEmbeddedResource(std::to_string(size.id).c_str());
        ASSERT_NE(file, nullptr) << size.id;
        const std::unique_ptr<Surface> whole = DecodeBmp(file->bytes, file->size);
        ASSERT_NE(whole, nullptr) << size.id;
        const Rect pieces[] = {
            {0, 0, 16, 32},
            {size.width - 16, size.height - 32, size.width, size.height},
            {size.width / 3, size.height / 2, size.width / 3 + 10, size.height / 2 + 16},
            {0, 0, size.width, size.height}};
        for (const Rect& piece : pieces) {
            const int32_t width = piece.right - piece.left, height = piece.bottom - piece.top;
            Surface* cut = nullptr;
            CreateSurface(width, height, &cut);
            ASSERT_TRUE(LoadBitmapRegion(piece.left, piece.top, width, height, cut, size.id));
            int wrong = 0;
            for (int32_t y = 0; y < height; ++y) {
                for (int32_t x = 0; x < width; ++x) {
                    wrong += cut->pixels[y * width + x] !=
                             whole->pixels[(piece.top + y) * size.width + piece.left + x];
                }
            }
            EXPECT_EQ(wrong, 0) << size.id << " at " << piece.left << "," << piece.top;
            ReleaseSurface(cut);
        }
    }
}

TEST_F(BitmapRegionTest, RegionPastTheEdgeOrUnknownIdFailsAndLeavesTheSurface) {
    Surface* part = nullptr;
    CreateSurface(16, 32, &part);
    // A marker value over the whole surface, so that a failed load which wrote even one other
    // pixel shows up below.
    part->pixels.assign(part->pixels.size(), 0x5555);
    EXPECT_FALSE(LoadBitmapRegion(210, 0, 16, 32, part, kBitmapInterface));
    EXPECT_FALSE(LoadBitmapRegion(0, 240, 16, 32, part, kBitmapInterface));
    EXPECT_FALSE(LoadBitmapRegion(-1, 0, 16, 32, part, kBitmapInterface));
    EXPECT_FALSE(LoadBitmapRegion(0, 0, 16, 32, part, 101));
    // This region fits in the bitmap but is one row taller than the surface it is to fill.
    EXPECT_FALSE(LoadBitmapRegion(0, 0, 16, 33, part, kBitmapInterface));
    for (uint16_t pixel : part->pixels) {
        ASSERT_EQ(pixel, 0x5555);
    }
    ReleaseSurface(part);
}

TEST_F(BitmapRegionTest, EveryPictureHasItsSize) {
    for (const BitmapSize& size : kBitmapSizes) {
        Surface* bitmap = LoadBitmapSurface(size.id);
        // Asserted rather than expected, as the lines below read through the pointer.
        ASSERT_NE(bitmap, nullptr) << size.id;
        EXPECT_EQ(bitmap->width, size.width) << size.id;
        EXPECT_EQ(bitmap->height, size.height) << size.id;
        ReleaseSurface(bitmap);
    }
}

}  // namespace

namespace {

// A background cut whole is known to hold no see-through pixel and is copied as it is; a sheet's
// cell with black around its figure, or a region smaller than its surface, is not.
TEST_F(BitmapRegionTest, OnlyAWholePictureWithoutBlackIsCopiedPlainly) {
    Surface* floor = nullptr;
    CreateSurface(320, 240, &floor);
    ASSERT_TRUE(LoadBitmapRegion(0, 0, 320, 240, floor, kBitmapFloor));
    EXPECT_TRUE(floor->opaque);
    Surface* glyph = nullptr;
    CreateSurface(10, 16, &glyph);
    ASSERT_TRUE(LoadBitmapRegion(0, 16, 10, 16, glyph, kBitmapFont));
    EXPECT_FALSE(glyph->opaque);
    Surface* wide = nullptr;
    CreateSurface(32, 32, &wide);
    // The region covers only the left half of the surface, so the picture alone cannot vouch for
    // the other half.
    ASSERT_TRUE(LoadBitmapRegion(0, 0, 16, 32, wide, kBitmapFloor));
    EXPECT_FALSE(wide->opaque);

    // The glyph's black stays out of the picture below; the floor covers all of it.
    FillSurface(g_backBuffer, 0x1234);
    BlitSprite(0, 0, 10, 16, glyph);
    // The glyph's corner pixel is black, so the fill colour must still be there after the blit.
    EXPECT_EQ(g_backBuffer->pixels[0], 0x1234);
    BlitSprite(0, 0, 320, 240, floor);
    // The floor is as large as the back buffer, so the two can be compared whole; a leftover of
    // the glyph or the fill would show.
    EXPECT_EQ(g_backBuffer->pixels, floor->pixels);
    for (Surface* s : {floor, glyph, wide}) {
        ReleaseSurface(s);
    }
}

}  // namespace
