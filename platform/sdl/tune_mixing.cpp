// The tune's samples, mixed by our own hook into the mixer rather than by the mixer's music
// player, whose volume moves only between buffers: so every start, stop and change of a tune
// fades over a few milliseconds, sample by sample, as does its level under speech. The tune is
// decoded a block ahead of where it plays, and goes on from its last frame straight into its
// first, which keeps its loop seamless and its position exact. A tune that is replaced or rewound
// goes on fading out from where it was while the new one comes in, from its own decoder.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/tune_decoder.h"

namespace {

constexpr int kFadeMs = 15;       // a tune that starts, stops, pauses or jumps to its start
constexpr int kSceneEndMs = 120;  // a tune let go for another: the end of a scene
constexpr int kChannels = 2;

using Samples = std::unique_ptr<TuneDecoder>;

struct Voice {
    Samples tune;
    const int16_t* block = nullptr;  // the decoded stereo frames the hook plays now
    size_t blockFrames = 0;          // none: the tune cannot be read, and is silent
    size_t blockAt = 0;
    size_t at = 0;         // the frame of the tune the hook plays next
    bool wanted = false;   // heard: the fade rises to full, else falls to silence
    double fade = 0.0;     // 0 silent .. 1 full
    int fadeMs = kFadeMs;  // how long a whole fade takes
};

std::mutex g_lock;                 // between the game's thread and the mixer's
Voice g_voice;                     // the open tune
Voice g_leaving;                   // the tune before it, or its own earlier place, fading out
std::atomic<unsigned> g_turns{0};  // times the open tune came round from its end to its start
std::string g_path;                // the open tune's file, for a second decoder at a rewind
bool g_held = false;               // the whole sound stands still
double g_lastGain = 0.0;           // the tune's level at the end of the last buffer
int g_rate = 44100;

int16_t Clamped(double value) {
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

// The voice's next block, from its start again once the tune's end is reached. Returns how
// often it came round from its end.
unsigned NextBlock(Voice& voice) {
    voice.blockAt = 0;
    voice.block = voice.tune->Next(voice.blockFrames);
    if (voice.blockFrames > 0) {
        return 0;
    }
    voice.at = 0;
    if (voice.tune->Rewind()) {
        voice.block = voice.tune->Next(voice.blockFrames);
    }
    return 1;
}

// A voice for a tune, its first block decoded; silent when there is no tune.
Voice Starting(Samples tune) {
    Voice voice;
    voice.tune = std::move(tune);
    if (voice.tune) {
        NextBlock(voice);
    }
    return voice;
}

// Adds the voice into the buffer, its level going from one gain to the other across it. Returns
// how often it came round from its end.
unsigned AddVoice(Voice& voice, int16_t* out, int frames, double fromGain, double toGain) {
    unsigned turns = 0;
    if (voice.blockFrames == 0) {
        return turns;
    }
    const double step = 1000.0 / (voice.fadeMs * static_cast<double>(g_rate));
    const bool heard = voice.wanted && !g_held;
    for (int i = 0; i < frames; ++i) {
        voice.fade = heard ? std::min(1.0, voice.fade + step) : std::max(0.0, voice.fade - step);
        if (voice.fade == 0.0) {
            return turns;  // silent, and held where it is
        }
        const double gain = voice.fade * (fromGain + (toGain - fromGain) * i / frames);
        for (int c = 0; c < kChannels; ++c) {
            int16_t& sample = out[i * kChannels + c];
            sample = Clamped(sample + voice.block[voice.blockAt * kChannels + c] * gain);
        }
        ++voice.at;
        if (++voice.blockAt == voice.blockFrames) {
            turns += NextBlock(voice);
            if (voice.blockFrames == 0) {
                return turns;
            }
        }
    }
    return turns;
}

void MixTune(void*, Uint8* stream, int bytes) {
    std::fill(stream, stream + bytes, Uint8{0});
    const std::lock_guard<std::mutex> hold(g_lock);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int frames = bytes / static_cast<int>(kChannels * sizeof(int16_t));
    const double gain = MusicGain();
    AddVoice(g_leaving, out, frames, g_lastGain, gain);
    g_turns += AddVoice(g_voice, out, frames, g_lastGain, gain);
    g_lastGain = gain;
}

// What a replaced voice lets go of: freed by the caller outside the lock, so that the mixer's
// thread never waits while a decoder is taken down.
struct Dropped {
    Samples voice;
    Samples leaving;
};

// The voice as it was fades out from where it stands over fadeMs, if it is heard at all; the
// new one takes its place.
Dropped Replace(Voice with, int fadeMs) {
    Dropped dropped;
    if (g_voice.fade > 0.0) {
        dropped.leaving = std::move(g_leaving.tune);
        g_leaving = std::move(g_voice);
        g_leaving.wanted = false;
        g_leaving.fadeMs = fadeMs;
    } else {
        dropped.voice = std::move(g_voice.tune);
    }
    g_voice = std::move(with);
    return dropped;
}

}  // namespace

bool StartTuneMixing() {
    const MixerFormat& mix = OpenedMixerFormat();
    if (mix.format != AUDIO_S16SYS || mix.channels != kChannels) {
        return false;
    }
    g_rate = mix.rate;
    g_lastGain = MusicGain();
    Mix_HookMusic(MixTune, nullptr);
    return true;
}

void StopTuneMixing() {
    Mix_HookMusic(nullptr, nullptr);
    const std::lock_guard<std::mutex> hold(g_lock);
    g_voice = Voice{};
    g_leaving = Voice{};
    g_held = false;
}

bool TuneOpen(const std::string& path) {
    Samples tune = TuneDecoder::Open(path, g_rate);
    if (!tune) {
        return false;
    }
    g_path = path;
    Voice voice = Starting(std::move(tune));
    Dropped dropped;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        g_turns = 0;
        dropped = Replace(std::move(voice), kSceneEndMs);
    }
    return true;
}

void TuneClose() {
    Dropped dropped;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        dropped = Replace(Voice{}, kSceneEndMs);
    }
}

void TuneHear(bool heard) {
    const std::lock_guard<std::mutex> hold(g_lock);
    g_voice.wanted = heard;
}

// The tune from its start comes from a decoder of its own, for where it was may still be heard
// fading out.
void TuneRewind() {
    Voice start = Starting(TuneDecoder::Open(g_path, g_rate));
    Dropped dropped;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        start.wanted = g_voice.wanted;
        dropped = Replace(std::move(start), kFadeMs);
    }
}

unsigned TuneTurns() {
    return g_turns.load();
}

void TuneHold(bool held) {
    const std::lock_guard<std::mutex> hold(g_lock);
    g_held = held;
}

double TuneSeconds() {
    const std::lock_guard<std::mutex> hold(g_lock);
    return static_cast<double>(g_voice.at) / g_rate;
}

bool TuneIsHeard() {
    const std::lock_guard<std::mutex> hold(g_lock);
    return (g_voice.wanted && !g_held) || g_voice.fade > 0.0;
}
