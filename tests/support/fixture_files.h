// Small files that tests write for themselves: WAV sounds, MP3 tunes, texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

// Both make the folders on the way.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);
// The whole file, empty when it cannot be read.
std::string ReadText(const std::string& path);

// An 8-bit mono 11025 Hz PCM file holding the given number of samples.
std::vector<uint8_t> MakeWave(uint32_t samples);

// MPEG-1 layer III frames at 128 kbit/s, 44100 Hz: 1152 samples (about 26 ms) each.
std::vector<uint8_t> MakeMp3(uint32_t frames);

// Writes sound/<name> for every one of the game's 28 sounds, file i holding 100 + i samples,
// except the names listed in 'missing'; and music/<name> tunes of the given number of frames.
void WriteGameSounds(const std::string& folder, const std::vector<std::string>& missing = {});
void WriteTune(const std::string& folder, const std::string& name, uint32_t frames);
