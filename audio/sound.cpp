// The 28 sound slots. Slots are taken lowest first and a missing file leaves its slot free, so
// every later sound moves down one slot: the game relies on all files being there.
#include "audio/sound.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "audio/asset_folder.h"
#include "audio/wav_reader.h"
#include "core/notice.h"
#include "core/printable.h"
#include "platform/platform.h"

SoundSlot g_soundSlots[kMaxSounds];

const char* const kSoundFiles[kSoundCount] = {
    "beep.wav",      "hello.wav",     "imjesus.wav",   "pants.wav",    "theman.wav",
    "poupon.wav",    "princess.wav",  "highscore.wav", "huh.wav",      "swallow.wav",
    "burp.wav",      "hungry.wav",    "yumyum.wav",    "ow.wav",       "cry.wav",
    "cookalert.wav", "cookfaint.wav", "heydonuts.wav", "copalert.wav", "freezepunk.wav",
    "coming.wav",    "getover.wav",   "copfaint.wav",  "reeeady.wav",  "begin.wav",
    "gameover.wav",  "vorpeat.wav",   "zelda.wav",
};

namespace {

bool g_firstInit = true;
bool g_deviceOpen = false;

// Without the sound library the card was never asked for, so the line names the library.
void TellNoSound() {
    const std::string whyNoLibrary = PlatformSoundLibraryMissing();
    if (!whyNoLibrary.empty()) {
        TellPlayer("the sound library could not be loaded (" + Printable(whyNoLibrary) +
                       "); the game plays silent",
                   "No sound: no sound library");
    } else {
        TellPlayer("no sound device could be opened; the game plays silent",
                   "No sound: no sound device");
    }
}

bool HasSound(int slot) {
    return slot >= 0 && slot < kMaxSounds && g_soundSlots[slot].buffer;
}

}  // namespace

int InitSound() {
    if (g_firstInit) {
        for (SoundSlot& slot : g_soundSlots) {
            slot = SoundSlot{};
        }
        g_firstInit = false;
        g_deviceOpen = PlatformAudioOpen();
        if (!g_deviceOpen) {
            TellNoSound();
            return 0;
        }
    }
    for (int i = 0; i < kMaxSounds; ++i) {
        if (g_soundSlots[i].buffer) {
            PlatformVoiceStop(i);
            PlatformVoiceDestroy(i);
        }
        g_soundSlots[i] = SoundSlot{};
        g_soundSlots[i].id = i;
    }
    return 1;
}

int LoadSound(const char* fileName) {
    int slot = 0;
    while (slot < kMaxSounds && g_soundSlots[slot].state != 0) {
        ++slot;
    }
    if (slot == kMaxSounds) {
        return -1;
    }
    WaveSound sound;
    if (ReadWaveFile(fileName, sound) != WaveOk) {
        return -1;
    }
    SoundSlot& record = g_soundSlots[slot];
    record.rate = static_cast<int32_t>(sound.sampleRate);
    record.size = static_cast<int32_t>(sound.samples.size());
    record.state = 1;
    // Whatever the file says, the voice plays its bytes as 8-bit mono at 11025 Hz.
    if (!g_deviceOpen || !PlatformVoiceCreate(slot, sound.samples.data(),
                                              static_cast<uint32_t>(sound.samples.size()))) {
        return -1;
    }
    record.buffer = true;
    return slot;
}

// A voice that speaks is marked as such wherever its file landed.
void LoadGameSound(const char* fileName, bool speaks) {
    const int slot = LoadSound(fileName);
    if (slot >= 0 && speaks) {
        PlatformVoiceSetSpeech(slot, true);
    }
}

void LoadAllSounds() {
    std::string folder = AssetFolder() + "sound/";
    for (int id = 0; id < kSoundCount; ++id) {
        const bool speaks = std::find(std::begin(kSpokenSounds), std::end(kSpokenSounds),
                                      static_cast<SoundId>(id)) != std::end(kSpokenSounds);
        LoadGameSound((folder + kSoundFiles[id]).c_str(), speaks);
    }
    // A sound card and not one sound for it: the files are missing, or none of them reads.
    if (g_deviceOpen && std::none_of(std::begin(g_soundSlots), std::end(g_soundSlots),
                                     [](const SoundSlot& slot) { return slot.buffer; })) {
        ShowOnTitle("No sound: sound files not found");
    }
}

int PlaySoundEffect(int slot) {
    if (!HasSound(slot)) {
        return 1;
    }
    return PlatformVoicePlay(slot) ? 1 : 0;
}

int StopSound(int slot) {
    if (HasSound(slot)) {
        PlatformVoiceStop(slot);
    }
    return 1;
}

int StopAllSounds() {
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        StopSound(slot);
    }
    return 1;
}

int DeleteSound(int slot) {
    StopSound(slot);
    if (HasSound(slot)) {
        PlatformVoiceDestroy(slot);
        g_soundSlots[slot].buffer = false;
    }
    return 1;
}

int DeleteAllSounds() {
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        DeleteSound(slot);
    }
    return 1;
}

int SetSoundVolume(int slot, int percent) {
    if (!HasSound(slot)) {
        return 0;
    }
    return PlatformVoiceSetVolume(slot, (100 - percent) * -30) ? 1 : 0;
}

int SetSoundFrequency(int slot, int frequency) {
    if (!HasSound(slot)) {
        return 0;
    }
    return PlatformVoiceSetFrequency(slot, frequency) ? 1 : 0;
}

int GetSoundStatus(int slot) {
    if (!HasSound(slot)) {
        return -1;
    }
    return PlatformVoiceIsPlaying(slot);
}

int ShutdownSound() {
    // Every sound still held is stopped and let go, as deleting them all does.
    DeleteAllSounds();
    // Also after a device that would not open: the platform lets go of what it readied for it.
    PlatformAudioClose();
    g_deviceOpen = false;
    // The device is gone; a later start-up opens it afresh.
    g_firstInit = true;
    return 1;
}
