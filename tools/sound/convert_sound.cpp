// Writes one of the game's sounds as the converter hands it to the mixer: 16-bit mono at the
// mixer's rate (44,100 Hz unless told), for the measuring scripts to hear what the player hears.
// A tool, not a test.
//
//     poo-convert-sound IN.wav OUT.wav [HERTZ]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio/wav_reader.h"
#include "platform/sound/resampler.h"

namespace {

constexpr int kRecordedHertz = 11025;

void PutLittle(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: poo-convert-sound IN.wav OUT.wav [HERTZ]\n");
        return 2;
    }
    const int hertz = argc == 4 ? std::atoi(argv[3]) : 44100;
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The game's own reader: the samples are the data chunk's, not the pad byte after an odd one.
    WaveSound sound;
    if (ParseWave(bytes, sound) != WaveOk || sound.samples.empty() || hertz <= 0) {
        std::fprintf(stderr, "poo-convert-sound: %s is not one of the game's sounds\n", argv[1]);
        return 1;
    }
    const std::vector<int16_t> out =
        ResampleToSigned16(sound.samples.data(), sound.samples.size(), kRecordedHertz, hertz);
    const auto dataBytes = static_cast<uint32_t>(out.size() * 2);
    std::ofstream wav(argv[2], std::ios::binary);
    wav.write("RIFF", 4);
    PutLittle(wav, 36 + dataBytes, 4);
    wav.write("WAVEfmt ", 8);
    PutLittle(wav, 16, 4);
    PutLittle(wav, 1, 2);  // PCM
    PutLittle(wav, 1, 2);  // mono
    PutLittle(wav, static_cast<uint32_t>(hertz), 4);
    PutLittle(wav, static_cast<uint32_t>(hertz) * 2, 4);
    PutLittle(wav, 2, 2);
    PutLittle(wav, 16, 2);
    wav.write("data", 4);
    PutLittle(wav, dataBytes, 4);
    for (int16_t sample : out) {
        PutLittle(wav, static_cast<uint16_t>(sample), 2);
    }
    return wav.good() ? 0 : 1;
}
