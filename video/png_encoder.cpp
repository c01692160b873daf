/*
 * Builds a whole PNG in memory as one string. EncodePng has Scanlines widen and enlarge the pixels
 * into raw rows, passes those through Deflate, puts a zlib header before the result and an
 * Adler-32 checksum after it, and frames each part with Chunk, which adds length and CRC. Deflate
 * chooses between literal bytes and matches, and Symbol and Match turn that choice into bits in a
 * BitWriter. The only state kept between calls is the CRC table.
 */
#include "video/png_encoder.h"

#include <array>
#include <vector>

namespace {

constexpr int kBytesPerPixel = 3;
constexpr size_t kLongestMatch = 258;
constexpr size_t kFarthestMatch = 32768;
constexpr size_t kShortestMatch = 3;

// Entry i belongs to symbol 257 + i and pairs with entry i of kLengthExtra, so the two tables must
// stay in step.
constexpr uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate's bit order: values from their lowest bit, Huffman codes from their highest.
class BitWriter {
   public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            Bit((value >> i) & 1);
        }
    }
    void Code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            Bit((code >> i) & 1);
        }
    }
    // Bit calls this for each full byte and Deflate once at the end, when the unused high bits go
    // out as zeros. With no bits pending it adds nothing.
    void Flush() {
        if (used_ > 0) {
            out_ += static_cast<char>(byte_);
            byte_ = 0;
            used_ = 0;
        }
    }

   private:
    void Bit(uint32_t bit) {
        byte_ |= bit << used_;
        if (++used_ == 8) {
            Flush();
        }
    }
    std::string& out_;
    uint32_t byte_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void Symbol(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.Code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.Code(symbol - 256, 7);
    } else {
        bits.Code(0xc0 + symbol - 280, 8);
    }
}

// Searches each table downwards for the largest base that fits, so length must be at least 3 and
// distance at least 1 or the index runs below 0. Length 100 gives base 99, symbol 279 and the
// value 1 in 4 extra bits; distance 1921 gives base 1537, code 21 and 384 in 9 extra bits.
void Match(BitWriter& bits, size_t length, size_t distance) {
    int l = 28;
    while (kLengthBase[l] > length) {
        --l;
    }
    Symbol(bits, 257 + l);
    bits.Bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) {
        --d;
    }
    bits.Code(static_cast<uint32_t>(d), 5);
    bits.Bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// One block of fixed codes. Only a few distances are tried, the ones a scaled picture repeats
// at: the pixel before, the byte before and the row above.
std::string Deflate(const std::string& data, size_t rowBytes) {
    std::string out;
    BitWriter bits(out);
    bits.Bits(1, 1);  // the last block
    bits.Bits(1, 2);  // of fixed codes
    const size_t distances[] = {kBytesPerPixel, 1, rowBytes};
    for (size_t at = 0; at < data.size();) {
        size_t best = 0, bestDistance = 0;
        for (size_t distance : distances) {
            // A match can't reach back before the start of the data or beyond deflate's window;
            // rows longer than 32768 bytes thus never match the row above.
            if (distance > at || distance > kFarthestMatch) {
                continue;
            }
            size_t length = 0;
            // The match may run past its own start: with distance 3, a run of one colour is a
            // single match of up to 258 bytes.
            while (length < kLongestMatch && at + length < data.size() &&
                   data[at + length] == data[at + length - distance]) {
                ++length;
            }
            // On a tie the earlier entry in distances wins.
            if (length > best) {
                best = length;
                bestDistance = distance;
            }
        }
        if (best >= kShortestMatch) {
            Match(bits, best, bestDistance);
            at += best;
        } else {
            // The cast keeps bytes from 0x80 up from becoming negative symbols where char is
            // signed.
            Symbol(bits, static_cast<uint8_t>(data[at]));
            ++at;
        }
    }
    // Symbol 256 ends the block.
    Symbol(bits, 256);
    bits.Flush();
    return out;
}

// Reducing at every step keeps both sums below 65521, so each fits its 16-bit half. The single
// byte 97 makes both sums 98, giving 0x00620062.
uint32_t Adler32(const std::string& data) {
    uint32_t a = 1, b = 0;
    for (char c : data) {
        a = (a + static_cast<uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

uint32_t Crc32(const std::string& data) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> values{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            values[n] = c;
        }
        return values;
    }();
    uint32_t crc = 0xffffffffu;
    for (char c : data) {
        crc = table[(crc ^ static_cast<uint8_t>(c)) & 0xff] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts data alone, while the CRC covers the type as well. type must have at least
// four characters.
std::string Chunk(const char* type, const std::string& data) {
    std::string typed = std::string(type, 4) + data;
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

// Rows of RGB bytes, each after its filter byte 0 (none).
std::string Scanlines(const uint16_t* pixels, int width, int height, int scale) {
    std::string rows;
    std::string row;
    for (int y = 0; y < height; ++y) {
        row.assign(1, '\0');
        for (int x = 0; x < width; ++x) {
            uint16_t pixel = pixels[y * width + x];
            uint32_t red = (pixel >> 11) & 0x1f, green = (pixel >> 5) & 0x3f, blue = pixel & 0x1f;
            // Repeating the top bits in the low ones spreads the range fully: red 31 becomes 255
            // and red 16 becomes 132, while 0 stays 0.
            const char rgb[] = {static_cast<char>(red << 3 | red >> 2),
                                static_cast<char>(green << 2 | green >> 4),
                                static_cast<char>(blue << 3 | blue >> 2)};
            for (int copy = 0; copy < scale; ++copy) {
                row.append(rgb, sizeof(rgb));
            }
        }
        // Each copy carries its own filter byte, as row begins with it.
        for (int copy = 0; copy < scale; ++copy) {
            rows += row;
        }
    }
    return rows;
}

}  // namespace

std::string EncodePng(const uint16_t* pixels, int width, int height, int scale) {
    std::string header = BigEndian(static_cast<uint32_t>(width * scale)) +
                         BigEndian(static_cast<uint32_t>(height * scale));
    header += std::string{8, 2, 0, 0, 0};  // 8-bit RGB, deflate, no interlace
    std::string rows = Scanlines(pixels, width, height, scale);
    // Counts the filter byte too, so this distance lands on the same column of the row above.
    size_t rowBytes = 1 + static_cast<size_t>(width * scale) * kBytesPerPixel;
    // The checksum is taken over the uncompressed rows.
    std::string compressed =
        std::string{0x78, 0x01} + Deflate(rows, rowBytes) + BigEndian(Adler32(rows));
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", compressed) +
           Chunk("IEND", "");
}
