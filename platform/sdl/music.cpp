// The one tune at a time, decoded from MP3 by the mixer. It plays once; the screens that want it
// again rewind it and play it anew.
#include <SDL_mixer.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

Mix_Music* g_tune = nullptr;
bool g_started = false;  // handed to the mixer since it was opened or last rewound
bool g_paused = false;
int g_volume = MIX_MAX_VOLUME;  // the open tune's own level, applied whenever it starts

// The mixer lets go of a tune that has played to its end.
bool TuneIsWithMixer() {
    return g_started && Mix_PlayingMusic() != 0;
}

}  // namespace

bool PlatformMusicOpen(const std::string& path) {
    PlatformMusicClose();
    if (!OpenMixer() || (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        return false;
    }
    g_tune = Mix_LoadMUS(path.c_str());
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
}

// A tune held at its end stays there, so it reports its end again rather than starting over.
bool PlatformMusicPlay() {
    if (g_tune == nullptr) {
        return false;
    }
    Mix_VolumeMusic(g_volume);
    if (!g_started) {
        if (Mix_PlayMusic(g_tune, 0) != 0) {
            return false;
        }
        g_started = true;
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

// A tune that cannot seek is taken off the mixer, so that it starts from its beginning next.
bool PlatformMusicRewind() {
    if (g_tune == nullptr) {
        return false;
    }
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
    Mix_VolumeMusic(g_volume);
    return true;
}

bool PlatformMusicReachedEnd() {
    return g_tune != nullptr && g_started && !g_paused && Mix_PlayingMusic() == 0;
}
