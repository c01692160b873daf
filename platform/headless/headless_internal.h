// Shared between the files of the headless backend only.
#pragma once

#include <cstdint>
#include <string>

void HeadlessResetAudio();

// Playing time of an MP3 file in milliseconds, from its frame headers; 0 when it holds no frame.
uint32_t Mp3Length(const std::string& path);
