// Reads the samples of a RIFF WAVE file the way the game expects it: the first chunk of the WAVE
// form is its format, then the "data" chunk holds the samples.
#pragma once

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
};

// Never reads or allocates more than the file holds: a chunk that claims to run past the end of
// the file is cut at the end.
WaveResult ReadWaveFile(const char* path, WaveSound& sound);
WaveResult ParseWave(const std::vector<uint8_t>& file, WaveSound& sound);
