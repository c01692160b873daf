// Sound voices: each sound slot owns one mixer channel and the slot's 8-bit mono samples. A voice
// is converted to the mixer's format at its playing frequency as it starts, and its chunk let go
// once it has played: a game's sounds are heard a few at a time, so only those few are held in
// the mixer's larger format.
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
    std::vector<uint8_t> samples;    // as the slot was given them, converted at each start
    std::vector<uint8_t> converted;  // what the mixer plays, while it plays
    Mix_Chunk* chunk = nullptr;
    int hertz = kVoiceRecordedHertz;
};

Voice g_voices[kVoiceSlots];
std::vector<int> g_holding;  // the slots whose voice holds a chunk

Voice* FindVoice(int slot) {
    if (slot < 0 || slot >= kVoiceSlots || g_voices[slot].samples.empty()) {
        return nullptr;
    }
    return &g_voices[slot];
}

void FreeChunk(int slot, Voice& voice) {
    Mix_HaltChannel(slot);
    Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
    voice.converted = {};
}

void ReleaseChunk(int slot, Voice& voice) {
    if (voice.chunk != nullptr) {
        FreeChunk(slot, voice);
        std::erase(g_holding, slot);
    }
}

// On the game's thread, never in the mixer's callbacks: the chunks of voices that have ended.
void ReleaseEndedChunks() {
    std::erase_if(g_holding, [](int slot) {
        if (Mix_Playing(slot) != 0) {
            return false;
        }
        FreeChunk(slot, g_voices[slot]);
        return true;
    });
}

// The mixer's usual format goes through our own low-pass interpolator.
std::vector<uint8_t> ConvertToSigned16(const std::vector<uint8_t>& samples, int hertz, int mixRate,
                                       int mixChannels) {
    const std::vector<int16_t> mono =
        ResampleToSigned16(samples.data(), samples.size(), hertz, mixRate);
    const size_t frameBytes = static_cast<size_t>(mixChannels) * sizeof(int16_t);
    std::vector<uint8_t> bytes(mono.size() * frameBytes);
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        for (int channel = 0; channel < mixChannels; ++channel) {
            std::memcpy(&bytes[frame * frameBytes + static_cast<size_t>(channel) * sizeof(int16_t)],
                        &mono[frame], sizeof(int16_t));
        }
    }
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

// Converts the samples as if recorded at the voice's frequency: played at the mixer's rate, a
// higher frequency sounds higher and shorter.
bool BuildChunk(int slot, Voice& voice) {
    const MixerFormat& mix = OpenedMixerFormat();
    std::vector<uint8_t> converted;
    if (mix.format == AUDIO_S16SYS) {
        converted = ConvertToSigned16(voice.samples, voice.hertz, mix.rate, mix.channels);
    } else if (!ConvertWithMixer(voice.samples, voice.hertz, mix.format, mix.channels, mix.rate,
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
    voice.converted = std::move(converted);
    voice.chunk = chunk;
    g_holding.push_back(slot);
    return true;
}

}  // namespace

bool PlatformVoiceCreate(int slot, const uint8_t* samples, uint32_t bytes) {
    if (!MixerIsOpen() || slot < 0 || slot >= kVoiceSlots || samples == nullptr || bytes == 0) {
        return false;
    }
    PlatformVoiceDestroy(slot);
    g_voices[slot].samples.assign(samples, samples + bytes);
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
    if (voice == nullptr) {
        return false;
    }
    ReleaseEndedChunks();
    if (voice->chunk == nullptr && !BuildChunk(slot, *voice)) {
        return false;
    }
    return Mix_PlayChannel(slot, voice->chunk, 0) == slot;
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
    if (hertz != voice->hertz) {
        ReleaseChunk(slot, *voice);
        voice->hertz = hertz;
    }
    return true;
}

int PlatformVoiceIsPlaying(int slot) {
    if (FindVoice(slot) == nullptr) {
        return -1;
    }
    const bool playing = Mix_Playing(slot) != 0;
    ReleaseEndedChunks();
    return playing ? 1 : 0;
}

int VoiceChunksHeld() {
    return static_cast<int>(g_holding.size());
}
