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
    if (graph) {
        PlatformMusicClose();
    }
    fileName.clear();
    graph = false;
    state = MusicEmpty;
}

int32_t MusicPlayer::Init() {
    if (graph) {
        return 1;
    }
    graph = true;
    return 0;
}

int32_t MusicPlayer::Load(const char* name) {
    constexpr int32_t kCannotRender = static_cast<int32_t>(0x80040216u);
    Unload();
    int32_t result = Init();
    if (result < 0) {
        return result;
    }
    // Tunes lie in music/ with the sounds, whatever the current folder.
    if (!PlatformMusicOpen(AssetFolder() + name)) {
        return kCannotRender;
    }
    fileName = name;
    state = MusicStopped;
    PlatformMusicSetVolume(level);
    return 0;
}

int32_t MusicPlayer::Play() {
    constexpr int32_t kRunFailed = static_cast<int32_t>(0x80004005u);
    if (!CanPlay()) {
        return kMusicCannotPlay;
    }
    if (!PlatformMusicPlay()) {
        return kRunFailed;
    }
    state = MusicPlaying;
    return 0;
}

int32_t MusicPlayer::Pause() {
    constexpr int32_t kPauseFailed = static_cast<int32_t>(0x80004005u);
    if (!CanPause()) {
        return kMusicCannotPause;
    }
    if (!PlatformMusicPause()) {
        return kPauseFailed;
    }
    state = MusicPaused;
    return 0;
}

int32_t MusicPlayer::Stop() {
    constexpr int32_t kStopFailed = static_cast<int32_t>(0x80004005u);
    if (!CanStop()) {
        return kMusicCannotStop;
    }
    // Stopping holds the tune where it stands; only Restart goes back to the beginning.
    if (!PlatformMusicPause()) {
        return kStopFailed;
    }
    state = MusicStopped;
    return 0;
}

int32_t MusicPlayer::Restart() {
    constexpr int32_t kSeekFailed = static_cast<int32_t>(0x80004005u);
    if (!IsLoaded()) {
        return kMusicNotLoaded;
    }
    Stop();
    if (!PlatformMusicRewind()) {
        return kSeekFailed;
    }
    Play();
    return 0;
}

int32_t MusicPlayer::SetVolume(int32_t wanted) {
    constexpr int32_t kVolumeFailed = static_cast<int32_t>(0x80004005u);
    level = std::clamp(wanted, -10000, 0);
    if (!IsLoaded()) {
        return kMusicNoVolume;
    }
    return PlatformMusicSetVolume(level) ? 0 : kVolumeFailed;
}

bool MusicPlayer::IsFinished() {
    return IsPlaying() && PlatformMusicReachedEnd();
}
