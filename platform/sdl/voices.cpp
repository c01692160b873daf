// Sound voices: each sound slot owns one mixer channel and one chunk of samples converted to the
// mixer's format from the slot's 8-bit mono samples at the slot's playing frequency.
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kSlotCount = 256;
constexpr int kRecordedHertz = 11025;
constexpr int kLowestHertz = 100;
constexpr int kHighestHertz = 200000;

struct Voice {
    std::vector<uint8_t> samples;    // as the slot was given them, kept to convert again
    std::vector<uint8_t> converted;  // what the mixer plays
    Mix_Chunk* chunk = nullptr;
    int hertz = kRecordedHertz;
};

Voice g_voices[kSlotCount];

Voice* FindVoice(int slot) {
    if (slot < 0 || slot >= kSlotCount || g_voices[slot].chunk == nullptr) {
        return nullptr;
    }
    return &g_voices[slot];
}

void ReleaseChunk(int slot, Voice& voice) {
    if (voice.chunk != nullptr) {
        Mix_HaltChannel(slot);
        Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
    }
}

// Converts the samples as if recorded at the given rate: played at the mixer's rate, a higher
// frequency sounds higher and shorter.
bool BuildChunk(int slot, Voice& voice, int hertz) {
    int mixRate = 0;
    Uint16 mixFormat = 0;
    int mixChannels = 0;
    if (Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels) == 0) {
        return false;
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_U8, 1, hertz, mixFormat,
                          static_cast<Uint8>(mixChannels), mixRate) < 0) {
        return false;
    }
    conversion.len = static_cast<int>(voice.samples.size());
    std::vector<uint8_t> converted(voice.samples.size() * conversion.len_mult);
    std::copy(voice.samples.begin(), voice.samples.end(), converted.begin());
    conversion.buf = converted.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        return false;
    }
    int length = conversion.needed != 0 ? conversion.len_cvt : conversion.len;
    if (length <= 0) {
        return false;
    }
    converted.resize(length);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted.data(), static_cast<Uint32>(length));
    if (chunk == nullptr) {
        return false;
    }
    ReleaseChunk(slot, voice);
    voice.converted = std::move(converted);
    voice.chunk = chunk;
    voice.hertz = hertz;
    return true;
}

}  // namespace

bool PlatformVoiceCreate(int slot, const uint8_t* samples, uint32_t bytes) {
    if (!MixerIsOpen() || slot < 0 || slot >= kSlotCount || samples == nullptr || bytes == 0) {
        return false;
    }
    PlatformVoiceDestroy(slot);
    Voice& voice = g_voices[slot];
    voice.samples.assign(samples, samples + bytes);
    if (!BuildChunk(slot, voice, kRecordedHertz)) {
        voice.samples.clear();
        return false;
    }
    Mix_Volume(slot, MIX_MAX_VOLUME);
    return true;
}

void PlatformVoiceDestroy(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    Voice& voice = g_voices[slot];
    ReleaseChunk(slot, voice);
    voice = Voice{};
}

bool PlatformVoicePlay(int slot) {
    Voice* voice = FindVoice(slot);
    return voice != nullptr && Mix_PlayChannel(slot, voice->chunk, 0) == slot;
}

void PlatformVoiceStop(int slot) {
    if (FindVoice(slot) != nullptr) {
        Mix_HaltChannel(slot);
    }
}

bool PlatformVoiceSetVolume(int slot, int32_t hundredthsOfDecibel) {
    if (FindVoice(slot) == nullptr || !IsAttenuation(hundredthsOfDecibel)) {
        return false;
    }
    Mix_Volume(slot, MixerVolume(hundredthsOfDecibel));
    return true;
}

// A new frequency needs a new chunk, so a sound that is playing stops; the game only sets the
// frequency while its sounds are silent.
bool PlatformVoiceSetFrequency(int slot, int hertz) {
    Voice* voice = FindVoice(slot);
    if (voice == nullptr || hertz < kLowestHertz || hertz > kHighestHertz) {
        return false;
    }
    return hertz == voice->hertz || BuildChunk(slot, *voice, hertz);
}

int PlatformVoiceIsPlaying(int slot) {
    if (FindVoice(slot) == nullptr) {
        return -1;
    }
    return Mix_Playing(slot) != 0 ? 1 : 0;
}
