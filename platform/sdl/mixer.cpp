// The sound mixer that voices and music share: opened once, on the default sound device.
#include <SDL_mixer.h>

#include <cmath>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
constexpr int kMixBufferFrames = 1024;

enum class MixerState { Closed, Open, Failed };
MixerState g_mixer = MixerState::Closed;
MixerFormat g_format;
bool g_held = false;

// The device may differ from what was asked for; what it gave is asked once, as it opens.
bool LearnMixerFormat() {
    return Mix_QuerySpec(&g_format.rate, &g_format.format, &g_format.channels) != 0 &&
           g_format.rate > 0 && g_format.channels > 0;
}

}  // namespace

bool IsAttenuation(int32_t hundredthsOfDecibel) {
    return hundredthsOfDecibel <= kVoiceFullLevel && hundredthsOfDecibel >= kVoiceSilent;
}

double AttenuationGain(int32_t hundredthsOfDecibel) {
    return std::pow(10.0, hundredthsOfDecibel / 2000.0);
}

int MixerVolume(int32_t hundredthsOfDecibel) {
    return static_cast<int>(std::lround(AttenuationGain(hundredthsOfDecibel) * MIX_MAX_VOLUME));
}

bool MixerIsOpen() {
    return g_mixer == MixerState::Open;
}

const MixerFormat& OpenedMixerFormat() {
    return g_format;
}

// A machine without a sound device is not asked again: the game stays silent. SDL's sound part
// is then let go of only when the game ends, for that waits on SDL's watcher of sound devices,
// which looks for new ones a tenth of a second at a time, and the first picture would wait too.
bool OpenMixer() {
    if (g_mixer != MixerState::Closed) {
        return MixerIsOpen();
    }
    g_mixer = MixerState::Failed;
    HoldSoundLibraryMessages();
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kMixRate, AUDIO_S16SYS, kMixChannels, kMixBufferFrames) == 0;
    ReleaseSoundLibraryMessages();
    if (!opened) {
        return false;
    }
    if (!LearnMixerFormat()) {
        Mix_CloseAudio();
        return false;
    }
    Mix_AllocateChannels(kVoiceSlots);  // one mixer channel per sound slot
    StartMusicDucking();
    if (!StartTuneMixing()) {
        Mix_CloseAudio();
        return false;
    }
    g_mixer = MixerState::Open;
    return true;
}

bool PlatformAudioOpen() {
    return OpenMixer();
}

std::string PlatformSoundLibraryMissing() {
    return MixerLibraryMissing();
}

void PlatformAudioClose() {
    if (!MixerIsOpen()) {
        if (g_mixer == MixerState::Failed && SDL_WasInit(SDL_INIT_AUDIO) != 0) {
            QuitSdlPart(SDL_INIT_AUDIO);
        }
        return;
    }
    PlatformMusicClose();
    for (int slot = 0; slot < kVoiceSlots; ++slot) {
        PlatformVoiceDestroy(slot);
    }
    StopTuneMixing();
    Mix_CloseAudio();
    Mix_Quit();
    QuitSdlPart(SDL_INIT_AUDIO);
    g_mixer = MixerState::Closed;
    g_held = false;
}

// The tune fades out and in again around the hold; one the game itself paused stays paused.
void PlatformAudioHold(bool hold) {
    if (!MixerIsOpen() || hold == g_held) {
        return;
    }
    g_held = hold;
    if (hold) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
    TuneHold(hold);
}
