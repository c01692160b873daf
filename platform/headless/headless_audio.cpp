// Silent voices and tunes that still last their real length on the virtual clock, so the game
// asks "still playing?" and "reached the end?" and gets the answers a sound card would give.
#include <array>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

namespace {

struct Voice {
    bool exists = false;
    uint32_t bytes = 0;
    int frequency = kVoiceRecordedHertz;
    int32_t volume = 0;
    bool started = false;
    uint32_t startTime = 0;
    bool speech = false;
};

struct Tune {
    bool open = false;
    uint32_t length = 0;
    bool running = false;
    uint32_t position = 0;   // where it stood when it was last held
    uint32_t startTime = 0;  // virtual time at which position 0 passed, while running
    int32_t volume = 0;
};

struct HeadlessAudio {
    bool available = true;
    std::string libraryMissing;
    bool opened = false;
    bool held = false;
    uint32_t heldSince = 0;  // virtual time the hold began
    uint32_t heldTotal = 0;  // virtual time spent held before that
    std::array<Voice, kVoiceSlots> voices{};
    std::vector<int> voicesStarted;
    Tune tune;
};

HeadlessAudio g_audio;

// The sounds' own time, which stands still while they are held.
uint32_t AudioTime() {
    return (g_audio.held ? g_audio.heldSince : HeadlessTime()) - g_audio.heldTotal;
}

Voice* FindVoice(int slot) {
    if (!g_audio.opened || slot < 0 || slot >= kVoiceSlots || !g_audio.voices[slot].exists) {
        return nullptr;
    }
    return &g_audio.voices[slot];
}

uint32_t TunePosition() {
    const Tune& tune = g_audio.tune;
    if (!tune.running) {
        return tune.position;
    }
    uint32_t position = AudioTime() - tune.startTime;
    return position < tune.length ? position : tune.length;
}

}  // namespace

void HeadlessResetAudio() {
    g_audio = HeadlessAudio{};
}
void HeadlessSetAudioAvailable(bool available) {
    g_audio.available = available;
}
void HeadlessSetSoundLibraryMissing(const std::string& why) {
    g_audio.libraryMissing = why;
}

std::vector<int> HeadlessTakeVoicesStarted() {
    std::vector<int> started;
    started.swap(g_audio.voicesStarted);
    return started;
}

uint32_t HeadlessMusicLength() {
    return g_audio.tune.open ? g_audio.tune.length : 0;
}

bool PlatformAudioOpen() {
    g_audio.opened = g_audio.available && g_audio.libraryMissing.empty();
    return g_audio.opened;
}

std::string PlatformSoundLibraryMissing() {
    return g_audio.libraryMissing;
}

void PlatformAudioClose() {
    g_audio.opened = false;
    g_audio.voices = {};
    g_audio.tune = Tune{};
}

bool PlatformVoiceCreate(int slot, const uint8_t*, uint32_t bytes) {
    // A voice with nothing to play is refused, as the sound card's mixer refuses it.
    if (!g_audio.opened || slot < 0 || slot >= kVoiceSlots || bytes == 0) {
        return false;
    }
    g_audio.voices[slot] = Voice{true, bytes, kVoiceRecordedHertz, 0, false, 0, false};
    return true;
}

// Only the sound card's tune steps down under speech; here the mark is kept for the tests.
void PlatformVoiceSetSpeech(int slot, bool speech) {
    if (Voice* voice = FindVoice(slot)) {
        voice->speech = speech;
    }
}

bool HeadlessVoiceIsSpeech(int slot) {
    const Voice* voice = FindVoice(slot);
    return voice != nullptr && voice->speech;
}

void PlatformVoiceDestroy(int slot) {
    if (FindVoice(slot) != nullptr) {
        g_audio.voices[slot] = Voice{};
    }
}

bool PlatformVoicePlay(int slot) {
    Voice* voice = FindVoice(slot);
    if (voice == nullptr) {
        return false;
    }
    voice->started = true;
    voice->startTime = AudioTime();
    g_audio.voicesStarted.push_back(slot);
    return true;
}

void PlatformVoiceStop(int slot) {
    if (Voice* voice = FindVoice(slot)) {
        voice->started = false;
    }
}

bool PlatformVoiceSetVolume(int slot, int32_t hundredthsOfDecibel) {
    Voice* voice = FindVoice(slot);
    // An attenuation above full level or below silence is refused, as the sound card refuses it.
    if (voice == nullptr || hundredthsOfDecibel > kVoiceFullLevel ||
        hundredthsOfDecibel < kVoiceSilent) {
        return false;
    }
    voice->volume = hundredthsOfDecibel;
    return true;
}

int32_t HeadlessVoiceVolume(int slot) {
    const Voice* voice = FindVoice(slot);
    return voice != nullptr ? voice->volume : 0;
}

int32_t HeadlessMusicVolume() {
    return g_audio.tune.volume;
}

bool PlatformVoiceSetFrequency(int slot, int hertz) {
    Voice* voice = FindVoice(slot);
    if (voice == nullptr || hertz < kVoiceLowestHertz || hertz > kVoiceHighestHertz) {
        return false;
    }
    voice->frequency = hertz;
    return true;
}

void PlatformAudioHold(bool hold) {
    if (hold == g_audio.held) {
        return;
    }
    if (hold) {
        g_audio.heldSince = HeadlessTime();
    } else {
        g_audio.heldTotal += HeadlessTime() - g_audio.heldSince;
    }
    g_audio.held = hold;
}

int PlatformVoiceIsPlaying(int slot) {
    const Voice* voice = FindVoice(slot);
    if (voice == nullptr) {
        return -1;
    }
    uint64_t elapsed = AudioTime() - voice->startTime;
    // Playing while fewer samples have gone by than the voice holds.
    return voice->started && elapsed * static_cast<uint64_t>(voice->frequency) <
                                 static_cast<uint64_t>(voice->bytes) * 1000u
               ? 1
               : 0;
}

bool PlatformMusicOpen(const std::string& path) {
    PlatformMusicClose();
    if (!g_audio.opened) {
        return false;
    }
    uint32_t length = Mp3Length(path);
    if (length == 0) {
        return false;
    }
    g_audio.tune = Tune{true, length, false, 0, 0, 0};
    return true;
}

void PlatformMusicClose() {
    g_audio.tune = Tune{};
}

bool PlatformMusicPlay() {
    Tune& tune = g_audio.tune;
    if (!tune.open) {
        return false;
    }
    if (!tune.running) {
        tune.running = true;
        tune.startTime = AudioTime() - tune.position;
    }
    return true;
}

bool PlatformMusicPause() {
    Tune& tune = g_audio.tune;
    if (!tune.open) {
        return false;
    }
    tune.position = TunePosition();
    tune.running = false;
    return true;
}

bool PlatformMusicRewind() {
    Tune& tune = g_audio.tune;
    if (!tune.open) {
        return false;
    }
    tune.position = 0;
    tune.startTime = AudioTime();
    return true;
}

bool PlatformMusicSetVolume(int32_t hundredthsOfDecibel) {
    if (!g_audio.tune.open) {
        return false;
    }
    g_audio.tune.volume = hundredthsOfDecibel;
    return true;
}

bool PlatformMusicReachedEnd() {
    return g_audio.tune.open && g_audio.tune.running && TunePosition() >= g_audio.tune.length;
}
