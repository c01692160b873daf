// Reads how long an MP3 tune plays by walking its frame headers; no decoding is needed for that.
// The length is what a decoder plays: without the encoder's information frame at the start, and
// without the silence the encoder put before and after the music when its tag says how much.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/headless/headless_internal.h"

namespace {

// Bit rates in kbit/s by index, for MPEG-1 layer III and for MPEG-2/2.5 layer III.
constexpr int kBitRatesV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kBitRatesV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kSampleRatesV1[4] = {44100, 48000, 32000, 0};

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    unsigned char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), file)) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    std::fclose(file);
    return bytes;
}

size_t SkipId3Tag(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') {
        return 0;
    }
    size_t size = (static_cast<size_t>(bytes[6] & 0x7f) << 21) | ((bytes[7] & 0x7f) << 14) |
                  ((bytes[8] & 0x7f) << 7) | (bytes[9] & 0x7f);
    return 10 + size;
}

// The samples an information frame ("Xing" or "Info") says the decoder leaves out, or -1 when the
// frame at 'at' is an ordinary frame of music.
int64_t InformationFrameTrim(const std::vector<unsigned char>& bytes, size_t at, size_t frameEnd,
                             bool mpeg1) {
    const unsigned char* h = &bytes[at];
    bool mono = (h[3] >> 6) == 3;
    bool protectedByCrc = (h[1] & 1) == 0;
    size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    size_t tag = at + 4 + (protectedByCrc ? 2 : 0) + sideInfo;
    auto has = [&](size_t offset, const char* text) {
        return offset + 4 <= frameEnd && std::memcmp(&bytes[offset], text, 4) == 0;
    };
    if (!has(tag, "Xing") && !has(tag, "Info")) {
        return -1;
    }
    if (tag + 8 > frameEnd) {
        return 0;
    }
    unsigned flags = bytes[tag + 7];
    size_t encoder = tag + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) +
                     ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    constexpr size_t kDelayOffset = 21;  // after the encoder's name, version and settings
    if (encoder + kDelayOffset + 3 > frameEnd ||
        !(has(encoder, "LAME") || has(encoder, "Lavf") || has(encoder, "Lavc"))) {
        return 0;
    }
    const unsigned char* d = &bytes[encoder + kDelayOffset];
    int64_t delay = (d[0] << 4) | (d[1] >> 4);
    int64_t padding = ((d[1] & 0x0f) << 8) | d[2];
    return delay + padding;
}

}  // namespace

uint32_t Mp3Length(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    uint64_t samples = 0;
    int64_t trim = 0;
    bool firstFrame = true;
    int sampleRate = 0;
    size_t at = SkipId3Tag(bytes);
    while (at + 4 <= bytes.size()) {
        const unsigned char* h = &bytes[at];
        int version = (h[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        int layer = (h[1] >> 1) & 3;    // 1 layer III
        int bitRateIndex = h[2] >> 4;
        int rateIndex = (h[2] >> 2) & 3;
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0 || version == 1 || layer != 1 || rateIndex == 3 ||
            bitRateIndex == 0 || bitRateIndex == 15) {
            ++at;  // not a frame header: look further, as decoders do
            continue;
        }
        bool mpeg1 = version == 3;
        int rate = kSampleRatesV1[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
        int bitRate = (mpeg1 ? kBitRatesV1 : kBitRatesV2)[bitRateIndex] * 1000;
        int padding = (h[2] >> 1) & 1;
        size_t frameBytes = static_cast<size_t>((mpeg1 ? 144 : 72) * bitRate / rate + padding);
        if (frameBytes > bytes.size() - at) {
            break;  // a last frame that the file cuts short is not played
        }
        size_t frameEnd = at + frameBytes;
        int64_t informationTrim =
            firstFrame ? InformationFrameTrim(bytes, at, frameEnd, mpeg1) : -1;
        firstFrame = false;
        if (informationTrim >= 0) {
            trim = informationTrim;
        } else {
            samples += mpeg1 ? 1152 : 576;
            sampleRate = rate;
        }
        at += frameBytes;
    }
    if (sampleRate == 0 || static_cast<uint64_t>(trim) >= samples) {
        return 0;
    }
    samples -= static_cast<uint64_t>(trim);
    return static_cast<uint32_t>(samples * 1000 / static_cast<uint64_t>(sampleRate));
}
