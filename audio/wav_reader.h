// Reads the samples of a RIFF WAVE file the way the game expects it: the first chunk of the WAVE
// form is its format, then the "data" chunk holds the samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveSound {
    uint16_t formatTag = 0;
    uint32_t sampleRate = 0;
    std::vector<uint8_t> samples;
};

enum WaveResult {
    WaveOk = 0,
    WaveCannotOpen,
    WaveNotRiffWave,
    WaveShortFormat,
    WaveNotPcm,
    WaveNoData,
    WaveTooLong,  // more than any sound of the game could need
};

// Ten seconds at 11025 Hz in 8 bits, five times the longest sound of the game.
constexpr size_t kMostSoundSamples = 10 * 11025;
// Room for the samples and for whatever other chunks a sound editor leaves in the file.
constexpr size_t kMostWaveFileBytes = 1 << 20;

// Never reads or allocates more than the file holds: a chunk that claims to run past the end of
// the file is cut at the end. A file or a sound beyond the bounds above is refused unread.
WaveResult ReadWaveFile(const char* path, WaveSound& sound);
WaveResult ParseWave(const std::vector<uint8_t>& file, WaveSound& sound);
