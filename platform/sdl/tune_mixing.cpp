// The tune's samples, mixed by our own hook into the mixer rather than by the mixer's music
// player, whose volume moves only between buffers: so every start, stop and change of a tune
// fades over a few milliseconds, sample by sample, as does its level under speech. The tune is
// decoded whole when it is opened, and plays over and over from memory, which keeps its loop
// seamless and its position exact. A tune that is replaced or rewound goes on fading out from
// where it was while the new one comes in.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kFadeMs = 15;       // a tune that starts, stops, pauses or jumps to its start
constexpr int kSceneEndMs = 120;  // a tune let go for another: the end of a scene
constexpr int kChannels = 2;

using Samples = std::shared_ptr<Mix_Chunk>;

struct Voice {
    Samples tune;  // 16-bit stereo frames at the mixer's rate
    size_t frames = 0;
    size_t at = 0;         // the next frame the hook plays
    bool wanted = false;   // heard: the fade rises to full, else falls to silence
    double fade = 0.0;     // 0 silent .. 1 full
    int fadeMs = kFadeMs;  // how long a whole fade takes
};

std::mutex g_lock;                 // between the game's thread and the mixer's
Voice g_voice;                     // the open tune
Voice g_leaving;                   // the tune before it, or its own earlier place, fading out
std::atomic<unsigned> g_turns{0};  // times the open tune came round from its end to its start
bool g_held = false;               // the whole sound stands still
double g_lastGain = 0.0;           // the tune's level at the end of the last buffer
int g_rate = 44100;

int16_t Clamped(double value) {
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

// Adds the voice into the buffer, its level going from one gain to the other across it. Returns
// how often it came round from its end.
unsigned AddVoice(Voice& voice, int16_t* out, int frames, double fromGain, double toGain) {
    unsigned turns = 0;
    if (!voice.tune || voice.frames == 0) {
        return turns;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(voice.tune->abuf);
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
            sample = Clamped(sample + samples[voice.at * kChannels + c] * gain);
        }
        if (++voice.at == voice.frames) {
            voice.at = 0;
            ++turns;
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

// What a replaced voice lets go of: freed by the caller outside the lock, for freeing a tune
// locks the mixer, whose thread may be waiting for the lock.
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
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&g_rate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        channels != kChannels) {
        return false;
    }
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
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return false;
    }
    Voice voice;
    voice.tune = Samples(chunk, Mix_FreeChunk);
    voice.frames = chunk->alen / (kChannels * sizeof(int16_t));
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

void TuneRewind() {
    Dropped dropped;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        Voice start;
        start.tune = g_voice.tune;
        start.frames = g_voice.frames;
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
