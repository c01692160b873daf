// Sound voices and music through Web Audio: the browser mixes and decodes the MP3s. The voices
// are converted to the page's own rate by our converter, once at loading, for the browser's own
// conversion of an 11025 Hz buffer dulls the words and leaves loud mirror images above them.
#include <cmath>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sound/ceiling.h"
#include "platform/sound/resampler.h"
#include "platform/web/web_backend.h"

namespace {

constexpr int kCeilingPoints = 4097;

bool IsSlot(int slot) {
    return slot >= 0 && slot < kVoiceSlots;
}

bool IsAttenuation(int32_t hundredthsOfDecibel) {
    return hundredthsOfDecibel <= kVoiceFullLevel && hundredthsOfDecibel >= kVoiceSilent;
}

double Gain(int32_t hundredthsOfDecibel) {
    return std::pow(10.0, hundredthsOfDecibel / 2000.0);
}

}  // namespace

bool PlatformAudioOpen() {
    const std::vector<float> ceiling = CeilingCurve(kCeilingPoints);
    return poo_web_audio_open(Gain(kMusicUnderSpeech), kMusicDuckDownMs / 1000.0,
                              kMusicDuckUpMs / 1000.0, ceiling.data(),
                              static_cast<int>(ceiling.size())) != 0;
}

// Web Audio is the browser's own: there is no library to miss.
std::string PlatformSoundLibraryMissing() {
    return {};
}

void PlatformAudioClose() {
    poo_web_audio_close();
}

// The whole sound stands still with the page's clock of sound, so a held voice still plays.
void PlatformAudioHold(bool hold) {
    poo_web_audio_hold(hold ? 1 : 0);
}

bool PlatformVoiceCreate(int slot, const uint8_t* samples, uint32_t bytes) {
    const int rate = poo_web_audio_rate();
    if (!IsSlot(slot) || samples == nullptr || bytes == 0 || rate <= 0) {
        return false;
    }
    const std::vector<int16_t> converted =
        ResampleToSigned16(samples, bytes, kVoiceRecordedHertz, rate);
    return poo_web_voice_create(slot, converted.data(), static_cast<uint32_t>(converted.size()),
                                rate) != 0;
}

void PlatformVoiceDestroy(int slot) {
    if (IsSlot(slot)) {
        poo_web_voice_destroy(slot);
    }
}

void PlatformVoiceSetSpeech(int slot, bool speech) {
    if (PlatformVoiceIsPlaying(slot) >= 0) {
        poo_web_voice_speech(slot, speech ? 1 : 0);
    }
}

bool PlatformVoicePlay(int slot) {
    return IsSlot(slot) && poo_web_voice_play(slot) != 0;
}

void PlatformVoiceStop(int slot) {
    if (IsSlot(slot)) {
        poo_web_voice_stop(slot);
    }
}

bool PlatformVoiceSetVolume(int slot, int32_t hundredthsOfDecibel) {
    if (PlatformVoiceIsPlaying(slot) < 0 || !IsAttenuation(hundredthsOfDecibel)) {
        return false;
    }
    poo_web_voice_gain(slot, Gain(hundredthsOfDecibel));
    return true;
}

// Samples played at another frequency sound higher and shorter, as a faster playback.
bool PlatformVoiceSetFrequency(int slot, int hertz) {
    if (PlatformVoiceIsPlaying(slot) < 0 || hertz < kVoiceLowestHertz ||
        hertz > kVoiceHighestHertz) {
        return false;
    }
    poo_web_voice_rate(slot, static_cast<double>(hertz) / kVoiceRecordedHertz);
    return true;
}

int PlatformVoiceIsPlaying(int slot) {
    return IsSlot(slot) ? poo_web_voice_is_playing(slot) : -1;
}

bool PlatformMusicOpen(const std::string& path) {
    return poo_web_music_open(path.c_str()) != 0;
}

void PlatformMusicClose() {
    poo_web_music_close();
}

bool PlatformMusicPlay() {
    if (poo_web_music_is_open() == 0) {
        return false;
    }
    poo_web_music_play();
    return true;
}

bool PlatformMusicPause() {
    if (poo_web_music_is_open() == 0) {
        return false;
    }
    poo_web_music_pause();
    return true;
}

bool PlatformMusicRewind() {
    if (poo_web_music_is_open() == 0) {
        return false;
    }
    poo_web_music_rewind();
    return true;
}

bool PlatformMusicSetVolume(int32_t hundredthsOfDecibel) {
    if (poo_web_music_is_open() == 0 || !IsAttenuation(hundredthsOfDecibel)) {
        return false;
    }
    poo_web_music_gain(Gain(hundredthsOfDecibel));
    return true;
}

bool PlatformMusicReachedEnd() {
    return poo_web_music_reached_end() > 0;
}
