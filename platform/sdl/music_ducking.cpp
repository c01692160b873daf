// The tune steps down under speech. The mixer's own clock does the ramp: after every buffer it
// mixed, the tune's level moves one buffer's worth of the way, so the step is the same however
// often the game's frames come; the tune's mixing glides across each buffer to the new level.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound/ceiling.h"

namespace {

std::atomic<bool> g_speech[kVoiceSlots];
std::atomic<double> g_level{1.0};  // the tune's own level, as the game set it
std::atomic<double> g_under{0.0};  // hundredths of a decibel the tune is down now
double g_bytesPerMs = 0.0;         // of the mixer's output

bool SomeoneSpeaks() {
    for (int slot = 0; slot < kVoiceSlots; ++slot) {
        if (g_speech[slot].load() && Mix_Playing(slot) != 0) {
            return true;
        }
    }
    return false;
}

// The whole mix held under its ceiling, on the mixer's 16-bit samples.
void KeepUnderCeiling(Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<int16_t*>(stream);
    for (int i = 0; i < bytes / static_cast<int>(sizeof(int16_t)); ++i) {
        samples[i] =
            static_cast<int16_t>(std::lround(UnderCeiling(samples[i] / 32768.0) * 32768.0));
    }
}

// Runs on the mixer's thread, with the mixer locked, after each buffer: the tune's step toward
// or away from speech, and the mix under its ceiling.
void AfterEachBuffer(void*, Uint8* stream, int bytes) {
    KeepUnderCeiling(stream, bytes);
    const double under = g_under.load();
    const double step = -kMusicUnderSpeech * (bytes / g_bytesPerMs);
    const double next = SomeoneSpeaks()
                            ? std::max<double>(kMusicUnderSpeech, under - step / kMusicDuckDownMs)
                            : std::min(0.0, under + step / kMusicDuckUpMs);
    g_under.store(next);
}

}  // namespace

void StartMusicDucking() {
    for (std::atomic<bool>& speech : g_speech) {
        speech.store(false);
    }
    g_under.store(0.0);
    const MixerFormat& mix = OpenedMixerFormat();
    g_bytesPerMs = mix.rate / 1000.0 * mix.channels * (SDL_AUDIO_BITSIZE(mix.format) / 8);
    Mix_SetPostMix(AfterEachBuffer, nullptr);
}

void MarkSpeechVoice(int slot, bool speech) {
    g_speech[slot].store(speech);
}

void SetMusicLevel(double gain) {
    g_level.store(gain);
}

double MusicGain() {
    return g_level.load() * std::pow(10.0, g_under.load() / 2000.0);
}
