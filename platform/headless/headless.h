// Controls of the headless backend, for the simulator and the tests: the virtual clock, the keys
// held, the seed, which devices exist, and the pictures and sounds the game produced.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

// Back to a fresh machine: time 0, no keys, seed 1, every device present, nothing played.
void HeadlessReset();

void HeadlessSetTime(uint32_t milliseconds);
uint32_t HeadlessTime();
void HeadlessSetKey(uint8_t scanCode, bool down);
void HeadlessReleaseAllKeys();
void HeadlessSetSeed(uint32_t seed);
// Another keyboard layout: what it prints on the keys where it differs from the US one (0:
// nothing). Only what the keys print changes; the keys type text as on a US keyboard still.
void HeadlessSetLayout(const std::vector<std::pair<uint8_t, int32_t>>& printed);
// Text the player types through the system, as UTF-8; kept only while the game takes typed text.
void HeadlessTypeText(const std::string& text);
// The game takes typed text now.
bool HeadlessTextInput();

void HeadlessSetDisplayAvailable(bool available);
void HeadlessSetAudioAvailable(bool available);
// The sound library cannot be loaded, for this reason; the sound does not open.
void HeadlessSetSoundLibraryMissing(const std::string& why);
void HeadlessSetProgramFolder(const std::string& folder);  // ends in '/'
// The files stay in the current folder, as ever, but for this reason the machine gives.
void HeadlessSetNoDataFolder(const std::string& why);

// The player closes the window: the next poll reports it.
void HeadlessPostClose();
// The window loses or regains the keyboard focus.
void HeadlessSetWindowActive(bool active);
// The player moves or sizes the window (it stands where the game opened it until then).
void HeadlessSetWindowPlace(const WindowPlace& place);
// The whole scale the window shows the picture at (1 at first).
void HeadlessSetPictureScale(int scale);

// The last picture shown, 320x240 pixels of 5-6-5, and how many have been shown.
const uint16_t* HeadlessFrame();
uint32_t HeadlessPresentCount();
// The line the last failed start showed as the platform shows one (on Windows a box); empty
// when none failed.
const std::string& HeadlessFailedStart();

// Voices started (by slot) since the last call, in order.
std::vector<int> HeadlessTakeVoicesStarted();

// The attenuation last given to a voice or to the tune, in hundredths of a decibel.
int32_t HeadlessVoiceVolume(int slot);
int32_t HeadlessMusicVolume();
// The voice was marked as one that speaks.
bool HeadlessVoiceIsSpeech(int slot);

// Length of the open tune in milliseconds, 0 without one.
uint32_t HeadlessMusicLength();
