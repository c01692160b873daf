// Small files that tests write for themselves: WAV sounds, MP3 tunes, a scratch folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder, ending in '/'; removed by the object.
class ScratchFolder {
   public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path; }

   private:
    std::string path;
};

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// An 8-bit mono 11025 Hz PCM file holding the given number of samples.
std::vector<uint8_t> MakeWave(uint32_t samples);

// MPEG-1 layer III frames at 128 kbit/s, 44100 Hz: 1152 samples (about 26 ms) each.
std::vector<uint8_t> MakeMp3(uint32_t frames);

// Writes sound/<name> for every one of the game's 28 sounds, file i holding 100 + i samples,
// except the names listed in 'missing'; and music/<name> tunes of the given number of frames.
void WriteGameSounds(const std::string& folder, const std::vector<std::string>& missing = {});
void WriteTune(const std::string& folder, const std::string& name, uint32_t frames);
