// The tune player. Each operation checks that the player's state allows it before it touches the
// platform, and fails with its own code otherwise.
#include "audio/music_player.h"

#include <algorithm>

#include "audio/asset_folder.h"
#include "platform/platform.h"

MusicPlayer* g_music = nullptr;

MusicPlayer::~MusicPlayer() {
    Unload();
}

void MusicPlayer::Unload() {
    if (graph && !offStage) {
        PlatformMusicClose();
    }
    fileName.clear();
    graph = false;
    state = MusicEmpty;
}

int32_t MusicPlayer::Init() {
    if (graph) {
        return kMusicAlreadyOpen;
    }
    graph = true;
    return 0;
}

int32_t MusicPlayer::Load(const char* name) {
    Unload();
    int32_t result = Init();
    if (result < 0) {
        return result;
    }
    // Tunes lie in music/ with the sounds, whatever the current folder.
    if (!offStage && !PlatformMusicOpen(AssetFolder() + name)) {
        return kMusicCannotOpen;
    }
    fileName = name;
    state = MusicStopped;
    if (!offStage) {
        PlatformMusicSetVolume(level);
    }
    return 0;
}

int32_t MusicPlayer::Play() {
    if (!CanPlay()) {
        return kMusicCannotPlay;
    }
    if (!offStage && !PlatformMusicPlay()) {
        return kMusicPlatformFailed;
    }
    state = MusicPlaying;
    return 0;
}

int32_t MusicPlayer::Pause() {
    if (!CanPause()) {
        return kMusicCannotPause;
    }
    if (!offStage && !PlatformMusicPause()) {
        return kMusicPlatformFailed;
    }
    state = MusicPaused;
    return 0;
}

int32_t MusicPlayer::Stop() {
    if (!CanStop()) {
        return kMusicCannotStop;
    }
    // Stopping holds the tune where it stands; only Restart goes back to the beginning.
    if (!offStage && !PlatformMusicPause()) {
        return kMusicPlatformFailed;
    }
    state = MusicStopped;
    return 0;
}

int32_t MusicPlayer::Restart() {
    if (!IsLoaded()) {
        return kMusicNotLoaded;
    }
    Stop();
    if (!offStage && !PlatformMusicRewind()) {
        return kMusicPlatformFailed;
    }
    Play();
    return 0;
}

int32_t MusicPlayer::SetVolume(int32_t wanted) {
    level = std::clamp(wanted, -10000, 0);
    if (!IsLoaded()) {
        return kMusicNoVolume;
    }
    return offStage || PlatformMusicSetVolume(level) ? 0 : kMusicPlatformFailed;
}

bool MusicPlayer::IsFinished() {
    return IsPlaying() && !offStage && PlatformMusicReachedEnd();
}
