/*
 * Builds small WAV and MP3 files in memory and puts them, or plain text, on disk. The writers all
 * end in WriteFile, while MakeWave and MakeMp3 only return bytes. The Put helpers append at the
 * end of the vector they are given, so a header comes out in the order of the calls.
 */
#include "tests/support/fixture_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "audio/sound.h"

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // fopen makes no folders, so the parent has to exist before the file is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        }
        std::fclose(file);
    }
}

void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path) {
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return text;
    }
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), file)) > 0) {
        text.append(block, got);
    }
    std::fclose(file);
    return text;
}

namespace {

void Put32(std::vector<uint8_t>& bytes, uint32_t value) {
    // Low byte first, whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void Put16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutText(std::vector<uint8_t>& bytes, const char* text) {
    // Takes exactly four characters and no terminator, which is why "fmt " carries its trailing
    // space.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(text[i]));
    }
}

}  // namespace

std::vector<uint8_t> MakeWave(uint32_t samples) {
    std::vector<uint8_t> bytes;
    PutText(bytes, "RIFF");
    // The RIFF size leaves out the first eight bytes but counts the pad byte: 101 samples give 36
    // + 101 + 1 = 138 in a file of 146 bytes.
    Put32(bytes, 36 + samples + (samples & 1));
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);
    Put16(bytes, 1);
    Put32(bytes, 11025);
    Put32(bytes, 11025);
    Put16(bytes, 1);
    Put16(bytes, 8);
    PutText(bytes, "data");
    Put32(bytes, samples);
    // In unsigned 8-bit PCM 128 is the middle level, so the sound is silent.
    bytes.insert(bytes.end(), samples, 128);
    // Chunks are padded to an even length; the data size above does not count the pad.
    if (samples & 1) {
        bytes.push_back(0);
    }
    return bytes;
}

std::vector<uint8_t> MakeMp3(uint32_t frames) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < frames; ++i) {
        // 128 kbit/s at 44100 Hz: 417 bytes a frame without padding.
        std::vector<uint8_t> frame(417, 0);
        // The header's padding bit, in the third byte, is clear, so the frame length must stay
        // 417: 144 * 128000 / 44100, rounded down.
        frame[0] = 0xff;
        frame[1] = 0xfb;
        frame[2] = 0x90;
        frame[3] = 0x00;
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

void WriteGameSounds(const std::string& folder, const std::vector<std::string>& missing) {
    for (int i = 0; i < kSoundCount; ++i) {
        std::string name = kSoundFiles[i];
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
            // The folder is joined as plain text and so must end in '/'. A left-out name does not
            // shift the sample counts of those after it.
            WriteFile(folder + "sound/" + name, MakeWave(static_cast<uint32_t>(100 + i)));
        }
    }
}

void WriteTune(const std::string& folder, const std::string& name, uint32_t frames) {
    WriteFile(folder + "music/" + name, MakeMp3(frames));
}
