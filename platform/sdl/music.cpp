// The one tune at a time, decoded from MP3 as it plays and played over and over by our own
// mixing (tune_mixing.cpp), so that the screens that restart it at its end leave no gap: the game
// still learns of the end when it asks, and its restart finds the tune already running from its
// beginning. A tune the game does not restart by its next question fades out a moment into its
// start.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool g_open = false;
bool g_started = false;  // heard since it was opened or last rewound
bool g_paused = false;
bool g_heldAtEnd = false;  // its end was told and it was not restarted: it stays there
double g_gain = 1.0;       // the open tune's own level, applied whenever it starts
unsigned g_seenTurns = 0;  // the tune's turns round its end at the last question
bool g_ended = false;      // the end has been reached since the tune started or rewound
bool g_playingOn = false;  // ...and the tune has gone on into its start for a restart

void Restarted() {
    g_ended = false;
    g_playingOn = false;
    g_seenTurns = TuneTurns();
}

}  // namespace

bool PlatformMusicOpen(const std::string& path) {
    PlatformMusicClose();
    if (!OpenMixer()) {
        return false;
    }
    g_open = TuneOpen(path);
    return g_open;
}

void PlatformMusicClose() {
    if (g_open) {
        TuneClose();
        g_open = false;
    }
    g_started = false;
    g_paused = false;
    g_heldAtEnd = false;
    g_gain = 1.0;
    Restarted();
}

// A tune held at its end stays there, so it reports its end again rather than starting over.
bool PlatformMusicPlay() {
    if (!g_open) {
        return false;
    }
    SetMusicLevel(g_gain);
    if (!g_started) {
        g_started = true;
        TuneHear(true);
        Restarted();
    } else if (g_paused && !g_heldAtEnd) {
        TuneHear(true);
    }
    g_paused = false;
    return true;
}

bool PlatformMusicPause() {
    if (!g_open) {
        return false;
    }
    TuneHear(false);
    g_paused = true;
    return true;
}

// A restart right at the end keeps the start the tune is already playing; anywhere else the tune
// goes back to its beginning, fading in as where it was fades out.
bool PlatformMusicRewind() {
    if (!g_open) {
        return false;
    }
    if (g_playingOn) {
        Restarted();
        return true;
    }
    TuneRewind();
    if (g_heldAtEnd) {
        g_heldAtEnd = false;
        g_started = false;  // it starts again at the next Play
    }
    Restarted();
    return true;
}

bool PlatformMusicSetVolume(int32_t hundredthsOfDecibel) {
    if (!g_open || !IsAttenuation(hundredthsOfDecibel)) {
        return false;
    }
    g_gain = AttenuationGain(hundredthsOfDecibel);
    SetMusicLevel(g_gain);
    return true;
}

// Told of the end once and still not restarted: the start it went on into is not wanted.
bool PlatformMusicReachedEnd() {
    if (!g_open || !g_started || g_paused) {
        return false;
    }
    if (!g_ended) {
        const unsigned turns = TuneTurns();
        g_ended = turns != g_seenTurns;
        g_playingOn = g_ended;
        g_seenTurns = turns;
    } else if (g_playingOn) {
        TuneHear(false);
        g_heldAtEnd = true;
        g_playingOn = false;
    }
    return g_ended;
}
