// The RIFF WAVE reader: any bytes give a sound that lies inside them and within the game's
// bound, or a refusal.
#include <cstdlib>

#include "audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    WaveSound sound;
    if (ParseWave(file, sound) == WaveOk &&
        (sound.samples.size() > kMostSoundSamples || sound.samples.size() > size)) {
        std::abort();
    }
    return 0;
}
