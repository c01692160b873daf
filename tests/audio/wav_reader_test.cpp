/*
 * Builds small wave files in memory and checks what the parser makes of them. The helpers nest:
 * the Append functions write fields, FormatChunk and Chunk make chunks of them, and Riff wraps a
 * list of chunks into a whole file. A chunk's declared size is passed apart from its body, so a
 * test can make a file that lies about its lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/wav_reader.h"

namespace {

void Append(std::vector<uint8_t>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void AppendU16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

std::vector<uint8_t> FormatChunk(uint16_t tag, uint32_t rate, uint16_t channels, uint16_t bits) {
    std::vector<uint8_t> chunk;
    Append(chunk, "fmt ");
    AppendU32(chunk, 16);
    AppendU16(chunk, tag);
    AppendU16(chunk, channels);
    AppendU32(chunk, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
    AppendU32(chunk, rate * channels * bits / 8);
    AppendU16(chunk, static_cast<uint16_t>(channels * bits / 8));
    AppendU16(chunk, bits);
    return chunk;
}

std::vector<uint8_t> Chunk(const std::string& id, const std::vector<uint8_t>& body,
                           uint32_t declared) {
    std::vector<uint8_t> chunk;
    Append(chunk, id);
    AppendU32(chunk, declared);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // A body of odd length gets the padding byte that RIFF asks for, which the size does not
    // count. Under a false declared size the body stays as it is.
    if (body.size() % 2 == 1 && declared == body.size()) {
        chunk.push_back(0);
    }
    return chunk;
}

std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> form;
    Append(form, "WAVE");
    for (const auto& chunk : chunks) {
        form.insert(form.end(), chunk.begin(), chunk.end());
    }
    return Chunk("RIFF", form, static_cast<uint32_t>(form.size()));
}

const std::vector<uint8_t> kSamples = {128, 200, 56, 128, 129};

TEST(WavReader, ReadsTheSamplesOfAPcmFile) {
    auto file = Riff(
        {FormatChunk(1, 11025, 1, 8), Chunk("LIST", {1, 2, 3, 4}, 4), Chunk("data", kSamples, 5)});
    WaveSound sound;
    ASSERT_EQ(ParseWave(file, sound), WaveOk);
    EXPECT_EQ(sound.sampleRate, 11025u);
    EXPECT_EQ(sound.samples, kSamples);
}

TEST(WavReader, StereoSixteenBitLoadsItsBytesUnchanged) {
    // Five bytes are no whole number of 4-byte frames, yet all of them are kept: the parser
    // neither converts nor rounds.
    auto file = Riff({FormatChunk(1, 44100, 2, 16), Chunk("data", kSamples, 5)});
    WaveSound sound;
    ASSERT_EQ(ParseWave(file, sound), WaveOk);
    EXPECT_EQ(sound.sampleRate, 44100u);
    EXPECT_EQ(sound.samples, kSamples);
}

TEST(WavReader, RefusesFilesThatAreNotPlayablePcm) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        WaveResult expected;
    };
    std::vector<uint8_t> notRiff = Chunk("RIFX", {'W', 'A', 'V', 'E'}, 4);
    // The tag in these four bytes is 1, PCM, so only the chunk's length gives a reason to refuse
    // it.
    std::vector<uint8_t> shortFormat = Riff({Chunk("fmt ", {1, 0, 1, 0}, 4)});
    const Case cases[] = {
        {"empty", {}, WaveNotRiffWave},
        {"not RIFF", notRiff, WaveNotRiffWave},
        {"not PCM", Riff({FormatChunk(3, 11025, 1, 32), Chunk("data", kSamples, 5)}), WaveNotPcm},
        {"no data", Riff({FormatChunk(1, 11025, 1, 8), Chunk("LIST", {1, 2}, 2)}), WaveNoData},
        {"format cut", shortFormat, WaveShortFormat},
    };
    for (const Case& c : cases) {
        WaveSound sound;
        EXPECT_EQ(ParseWave(c.file, sound), c.expected) << c.what;
    }
}

TEST(WavReader, ADataChunkLongerThanTheFileIsCutAtTheEnd) {
    // The form holds 4 + 24 + 13 = 41 bytes, so Riff adds a padding byte after the last sample.
    // Getting five samples back means that the data is cut at the end of the form; cut at the end
    // of the file there would be six.
    auto file = Riff({FormatChunk(1, 11025, 1, 8), Chunk("data", kSamples, 0x7ffffff0)});
    WaveSound sound;
    ASSERT_EQ(ParseWave(file, sound), WaveOk);
    EXPECT_EQ(sound.samples, kSamples);
}

TEST(WavReader, AFormLongerThanTheFileStillFindsItsChunks) {
    auto file = Riff({FormatChunk(1, 11025, 1, 8), Chunk("data", kSamples, 5)});
    // The form's size becomes 0xffffffff; adding the 8 header bytes to it in 32 bits would wrap
    // round to 7.
    file[4] = 0xff;
    file[5] = 0xff;
    file[6] = 0xff;
    file[7] = 0xff;
    WaveSound sound;
    ASSERT_EQ(ParseWave(file, sound), WaveOk);
    EXPECT_EQ(sound.samples, kSamples);
}

TEST(WavReader, MissingFileCannotBeOpened) {
    WaveSound sound;
    EXPECT_EQ(ReadWaveFile("/nonexistent/sound/hello.wav", sound), WaveCannotOpen);
}

}  // namespace
