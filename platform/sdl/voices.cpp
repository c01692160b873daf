// Sound voices: each sound slot owns one mixer channel and one chunk of samples converted to the
// mixer's format from the slot's 8-bit mono samples at the slot's playing frequency.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound/resampler.h"

namespace {

struct Voice {
    std::vector<uint8_t> samples;    // as the slot was given them, kept to convert again
    std::vector<uint8_t> converted;  // what the mixer plays
    Mix_Chunk* chunk = nullptr;
    int hertz = kVoiceRecordedHertz;
};

Voice g_voices[kVoiceSlots];

Voice* FindVoice(int slot) {
    if (slot < 0 || slot >= kVoiceSlots || g_voices[slot].chunk == nullptr) {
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

// Every sound is converted once, at loading, with our own low-pass interpolator.
std::vector<uint8_t> ConvertToSigned16(const std::vector<uint8_t>& samples, int hertz, int mixRate,
                                       int mixChannels) {
    const std::vector<int16_t> mono =
        ResampleToSigned16(samples.data(), samples.size(), hertz, mixRate);
    std::vector<int16_t> out(mono.size() * static_cast<size_t>(mixChannels));
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        std::fill_n(&out[frame * static_cast<size_t>(mixChannels)], mixChannels, mono[frame]);
    }
    std::vector<uint8_t> bytes(out.size() * sizeof(int16_t));
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

// Any other mixer format goes through the mixer's own converter.
bool ConvertWithMixer(const std::vector<uint8_t>& samples, int hertz, Uint16 mixFormat,
                      int mixChannels, int mixRate, std::vector<uint8_t>& converted) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_U8, 1, hertz, mixFormat,
                          static_cast<Uint8>(mixChannels), mixRate) < 0) {
        return false;
    }
    conversion.len = static_cast<int>(samples.size());
    converted.assign(samples.size() * static_cast<size_t>(conversion.len_mult), 0);
    std::copy(samples.begin(), samples.end(), converted.begin());
    conversion.buf = converted.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        return false;
    }
    converted.resize(
        static_cast<size_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len));
    return true;
}

// Converts the samples as if recorded at the given rate: played at the mixer's rate, a higher
// frequency sounds higher and shorter.
bool BuildChunk(int slot, Voice& voice, int hertz) {
    int mixRate = 0;
    Uint16 mixFormat = 0;
    int mixChannels = 0;
    if (Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels) == 0 || mixRate <= 0 ||
        mixChannels <= 0) {
        return false;
    }
    std::vector<uint8_t> converted;
    if (mixFormat == AUDIO_S16SYS) {
        converted = ConvertToSigned16(voice.samples, hertz, mixRate, mixChannels);
    } else if (!ConvertWithMixer(voice.samples, hertz, mixFormat, mixChannels, mixRate,
                                 converted)) {
        return false;
    }
    if (converted.empty()) {
        return false;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted.data(), static_cast<Uint32>(converted.size()));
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
    if (!MixerIsOpen() || slot < 0 || slot >= kVoiceSlots || samples == nullptr || bytes == 0) {
        return false;
    }
    PlatformVoiceDestroy(slot);
    Voice& voice = g_voices[slot];
    voice.samples.assign(samples, samples + bytes);
    if (!BuildChunk(slot, voice, kVoiceRecordedHertz)) {
        voice.samples.clear();
        return false;
    }
    Mix_Volume(slot, MIX_MAX_VOLUME);
    return true;
}

void PlatformVoiceDestroy(int slot) {
    if (slot < 0 || slot >= kVoiceSlots) {
        return;
    }
    Voice& voice = g_voices[slot];
    ReleaseChunk(slot, voice);
    voice = Voice{};
    MarkSpeechVoice(slot, false);
}

void PlatformVoiceSetSpeech(int slot, bool speech) {
    if (FindVoice(slot) != nullptr) {
        MarkSpeechVoice(slot, speech);
    }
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
    if (voice == nullptr || hertz < kVoiceLowestHertz || hertz > kVoiceHighestHertz) {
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
