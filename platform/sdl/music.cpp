// The one tune at a time, decoded from MP3 by the mixer. The mixer is asked to play the tune over
// and over, so that the screens that restart it at its end leave no gap: the game still learns
// of the end when it asks, and its restart finds the tune already running from its beginning. A
// tune the game does not restart by its next question fades out a moment into its start.
#include <SDL_mixer.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kForever = -1;
constexpr int kUnheardStartFadeMs = 15;
constexpr double kWrapSeconds = 0.05;  // a position this far back is the tune's start again

Mix_Music* g_tune = nullptr;
bool g_loops = false;    // the mixer tells where the tune stands, so it may play on by itself
bool g_started = false;  // handed to the mixer since it was opened or last rewound
bool g_paused = false;
int g_volume = MIX_MAX_VOLUME;  // the open tune's own level, applied whenever it starts
double g_lastPosition = 0.0;    // seconds into the tune at the last question
bool g_ended = false;           // the end has been reached since the tune started or rewound
bool g_playingOn = false;       // ...and the mixer has gone on into the start for a restart

// The mixer lets go of a tune that has played to its end, or faded out.
bool TuneIsWithMixer() {
    return g_started && Mix_PlayingMusic() != 0;
}

void Restarted() {
    g_ended = false;
    g_playingOn = false;
    g_lastPosition = 0.0;
}

void LookForTheEnd() {
    if (!TuneIsWithMixer()) {
        g_ended = true;
        return;
    }
    const double position = Mix_GetMusicPosition(g_tune);
    if (position + kWrapSeconds < g_lastPosition) {
        g_ended = true;
        g_playingOn = true;
    }
    g_lastPosition = position;
}

}  // namespace

bool PlatformMusicOpen(const std::string& path) {
    PlatformMusicClose();
    if (!OpenMixer() || (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        return false;
    }
    g_tune = Mix_LoadMUS(path.c_str());
    g_loops = g_tune != nullptr && Mix_GetMusicPosition(g_tune) >= 0.0;
    return g_tune != nullptr;
}

void PlatformMusicClose() {
    if (g_tune != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(g_tune);
        g_tune = nullptr;
    }
    g_started = false;
    g_paused = false;
    g_volume = MIX_MAX_VOLUME;
    Restarted();
}

// A tune held at its end stays there, so it reports its end again rather than starting over.
bool PlatformMusicPlay() {
    if (g_tune == nullptr) {
        return false;
    }
    SetMusicLevel(g_volume);
    if (!g_started) {
        if (Mix_PlayMusic(g_tune, g_loops ? kForever : 0) != 0) {
            return false;
        }
        g_started = true;
        Restarted();
    } else if (g_paused && TuneIsWithMixer()) {
        Mix_ResumeMusic();
    }
    g_paused = false;
    return true;
}

bool PlatformMusicPause() {
    if (g_tune == nullptr) {
        return false;
    }
    if (TuneIsWithMixer()) {
        Mix_PauseMusic();
    }
    g_paused = true;
    return true;
}

// A restart right at the end keeps the start the mixer is already playing. A tune that cannot
// seek is taken off the mixer, so that it starts from its beginning next.
bool PlatformMusicRewind() {
    if (g_tune == nullptr) {
        return false;
    }
    if (g_playingOn && TuneIsWithMixer()) {
        Restarted();
        return true;
    }
    Restarted();
    if (TuneIsWithMixer() && Mix_SetMusicPosition(0.0) == 0) {
        return true;
    }
    if (TuneIsWithMixer()) {
        Mix_HaltMusic();
    }
    g_started = false;
    return true;
}

bool PlatformMusicSetVolume(int32_t hundredthsOfDecibel) {
    if (g_tune == nullptr || !IsAttenuation(hundredthsOfDecibel)) {
        return false;
    }
    g_volume = MixerVolume(hundredthsOfDecibel);
    SetMusicLevel(g_volume);
    return true;
}

// Told of the end once and still not restarted: the start the mixer went on into is not wanted.
bool PlatformMusicReachedEnd() {
    if (g_tune == nullptr || !g_started || g_paused) {
        return false;
    }
    if (!g_ended) {
        LookForTheEnd();
    } else if (g_playingOn) {
        Mix_FadeOutMusic(kUnheardStartFadeMs);
        g_playingOn = false;
    }
    return g_ended;
}
