#include "audio/wav_reader.h"

#include <cstddef>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatBytes = 18;  // the format record the game reads, whatever the chunk says
constexpr uint16_t kFormatPcm = 1;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
    size_t start = 0;  // first byte after the chunk's header
    size_t size = 0;   // bytes of the chunk that lie inside the file
    size_t next = 0;   // where the following chunk begins (chunks are padded to even sizes)
};

// The chunk whose header starts at 'at' within [at, end), cut to what the file holds.
bool ChunkAt(const std::vector<uint8_t>& file, size_t at, size_t end, Chunk& chunk) {
    if (at > end || end - at < kChunkHeader) {
        return false;
    }
    uint64_t declared = ReadU32(&file[at + 4]);
    chunk.start = at + kChunkHeader;
    chunk.size = static_cast<size_t>(declared < end - chunk.start ? declared : end - chunk.start);
    uint64_t next = chunk.start + declared + (declared & 1);
    chunk.next = static_cast<size_t>(next < end ? next : end);
    return true;
}

bool IdIs(const std::vector<uint8_t>& file, size_t at, const char* id) {
    return std::memcmp(&file[at], id, 4) == 0;
}

}  // namespace

WaveResult ParseWave(const std::vector<uint8_t>& file, WaveSound& sound) {
    // The RIFF form of type WAVE among the file's top-level chunks.
    Chunk form;
    size_t at = 0;
    bool found = false;
    while (ChunkAt(file, at, file.size(), form)) {
        if (IdIs(file, at, "RIFF") && form.size >= 4 && IdIs(file, form.start, "WAVE")) {
            found = true;
            break;
        }
        at = form.next;
    }
    if (!found) {
        return WaveNotRiffWave;
    }
    size_t formEnd = form.start + form.size;

    // The first chunk inside the form is taken as the format, whatever its name.
    Chunk format;
    if (!ChunkAt(file, form.start + 4, formEnd, format)) {
        return WaveShortFormat;
    }
    if (file.size() - format.start < kFormatBytes) {
        return WaveShortFormat;
    }
    sound.formatTag = static_cast<uint16_t>(file[format.start] | (file[format.start + 1] << 8));
    sound.sampleRate = ReadU32(&file[format.start + 4]);
    if (sound.formatTag != kFormatPcm) {
        return WaveNotPcm;
    }

    Chunk data;
    for (at = format.next; ChunkAt(file, at, formEnd, data); at = data.next) {
        if (IdIs(file, at, "data")) {
            if (data.size > kMostSoundSamples) {
                return WaveTooLong;
            }
            sound.samples.assign(
                file.begin() + static_cast<std::ptrdiff_t>(data.start),
                file.begin() + static_cast<std::ptrdiff_t>(data.start + data.size));
            return WaveOk;
        }
    }
    return WaveNoData;
}

WaveResult ReadWaveFile(const char* path, WaveSound& sound) {
    std::vector<uint8_t> file;
    switch (PlatformReadFile(path, kMostWaveFileBytes, file)) {
        case PlatformReadDone:
            return ParseWave(file, sound);
        case PlatformReadTooLong:
            return WaveTooLong;
        default:
            return WaveCannotOpen;
    }
}
