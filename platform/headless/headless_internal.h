// Shared between the files of the headless backend only.
#pragma once

#include <cstdint>
#include <string>

// The text a US keyboard types for the keys that went down between two looks at the keys, in the
// order of their scan codes: Shift held gives the shifted signs, Backspace its erase.
void TypeKeysPressed(const uint8_t before[256], const uint8_t now[256], std::u32string& typed);

void HeadlessResetAudio();
void HeadlessResetLayout();

// Playing time of an MP3 file in milliseconds, from its frame headers; 0 when it holds no frame.
uint32_t Mp3Length(const std::string& path);
