// The one background tune at a time. It never loops by itself: screens that want endless music
// poll IsFinished every frame and restart it.
#pragma once

#include <cstdint>
#include <string>

enum MusicState : int32_t {
    MusicEmpty = 0,
    MusicStopped = 1,
    MusicPaused = 2,
    MusicPlaying = 3,
};

// Failure codes of the operations the state does not allow.
constexpr int32_t kMusicCannotPlay = static_cast<int32_t>(0x80000000u);
constexpr int32_t kMusicCannotPause = static_cast<int32_t>(0x80000001u);
constexpr int32_t kMusicNotLoaded = static_cast<int32_t>(0x80000002u);
constexpr int32_t kMusicCannotStop = static_cast<int32_t>(0x80000003u);
constexpr int32_t kMusicNoVolume = static_cast<int32_t>(0x80000004u);
// Failure codes of the platform: the tune cannot be opened, or the platform refused the
// operation.
constexpr int32_t kMusicCannotOpen = static_cast<int32_t>(0x80040216u);
constexpr int32_t kMusicPlatformFailed = static_cast<int32_t>(0x80004005u);
// Init on a player that is already open.
constexpr int32_t kMusicAlreadyOpen = 1;

class MusicPlayer {
   public:
    MusicPlayer() = default;
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void Unload();
    int32_t Init();
    int32_t Load(const char* fileName);
    int32_t Play();
    int32_t Pause();
    int32_t Stop();
    int32_t Restart();
    // The level is kept and given to every tune loaded after it, not only to the open one.
    int32_t SetVolume(int32_t wanted);
    bool IsFinished();
    bool IsPlaying() const { return state == MusicPlaying; }
    bool IsLoaded() const { return state != MusicEmpty; }
    bool CanPlay() const { return state == MusicStopped || state == MusicPaused; }
    bool CanStop() const { return state == MusicPlaying || state == MusicPaused; }
    bool CanPause() const { return state == MusicPlaying || state == MusicStopped; }

    bool graph = false;  // a tune is open on the platform
    std::string fileName;
    int32_t state = MusicEmpty;
    int32_t level = 0;  // hundredths of a decibel, 0 full .. -10000 silent
    // A player off stage keeps its state as any player but leaves the platform's one tune alone,
    // and its tune never ends: the title's tune plays on under the title's demo.
    bool offStage = false;
};

extern MusicPlayer* g_music;
