/*
 * Plays tunes through the music player on the headless platform, where the clock stands wherever a
 * test puts it, so the end of a tune can be checked to the millisecond. The tunes are made in a
 * scratch folder, some by a helper and some frame by frame from header bytes, which makes their
 * number of samples known. The tests look at the player's state and return codes and at the length
 * and volume the headless device reports. Since a tune's position follows the clock, the order of
 * clock settings and player calls is part of what each timing test says.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/fixture_files.h"

namespace {

// A tune of 100 frames (2612 ms) in a scratch program folder, with the sound device open.
class MusicTest : public ::testing::Test {
   protected:
    // The clock starts from the reset, and the tune must be in the program folder before a test
    // loads it by its path relative to that folder.
    void SetUp() override {
        HeadlessReset();
        WriteTune(folder.Path(), "tune.mp3", 100);
        HeadlessSetProgramFolder(folder.Path());
        InitSound();
    }
    void TearDown() override {
        ShutdownSound();
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    ScratchFolder folder;
    // Declared after the folder and so destroyed before it, but only once TearDown has already
    // shut the sound down.
    MusicPlayer player;
};

TEST_F(MusicTest, LoadThenPlayStartsFromTheBeginning) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    EXPECT_EQ(player.state, MusicStopped);
    EXPECT_EQ(player.fileName, "music/tune.mp3");
    // 100 frames of 1152 samples at 44100 Hz are 2612.2 ms, rounded down.
    EXPECT_EQ(HeadlessMusicLength(), 2612u);
    EXPECT_EQ(player.Play(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
    // A second Play is refused and leaves the tune playing.
    EXPECT_EQ(player.Play(), kMusicCannotPlay);
    EXPECT_EQ(player.state, MusicPlaying);
}

TEST_F(MusicTest, StopHoldsThePlaceAndRestartGoesBack) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    // A loaded tune that is not playing cannot be stopped.
    EXPECT_EQ(player.Stop(), kMusicCannotStop);
    player.Play();
    HeadlessSetTime(2000);
    EXPECT_EQ(player.Stop(), 0);
    EXPECT_EQ(player.state, MusicStopped);
    HeadlessSetTime(9000);
    // The tune was held at 2000 of its 2612 ms, so started again at 9000 it ends at 9612; the time
    // spent stopped does not count.
    player.Play();
    HeadlessSetTime(9600);
    EXPECT_FALSE(player.IsFinished());  // 600 ms after the 2000 it held at
    HeadlessSetTime(9700);
    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(player.IsFinished());  // the end stays reached
    EXPECT_EQ(player.Restart(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
    EXPECT_FALSE(player.IsFinished());
    // Restarted at 9700, it counts as finished at exactly its full length, not a millisecond
    // later.
    HeadlessSetTime(9700 + 2612);
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(MusicTest, RestartOfATuneThatNeverPlayedStartsIt) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    EXPECT_EQ(player.Restart(), 0);
    EXPECT_EQ(player.state, MusicPlaying);
}

TEST_F(MusicTest, FinishedOnlyWhilePlaying) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    player.Play();
    // Well past the end of the tune, yet a paused or stopped player does not report it as
    // finished.
    HeadlessSetTime(5000);
    EXPECT_EQ(player.Pause(), 0);
    EXPECT_EQ(player.state, MusicPaused);
    EXPECT_FALSE(player.IsFinished());
    EXPECT_EQ(player.Stop(), 0);
    EXPECT_FALSE(player.IsFinished());
    // Pausing is accepted from the stopped state as well; only a player that is already paused
    // refuses.
    EXPECT_EQ(player.Pause(), 0);
    EXPECT_EQ(player.Pause(), kMusicCannotPause);
}

// Levels run from -10000, silence, to 0, full. A value outside is brought to the nearer limit and
// still reported as success.
TEST_F(MusicTest, VolumeIsClampedToSilenceAndFullLevel) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    for (auto [given, set] : {std::pair{500, 0}, {-1000, -1000}, {-20000, -10000}}) {
        EXPECT_EQ(player.SetVolume(given), 0);
        EXPECT_EQ(HeadlessMusicVolume(), set);
    }
}

// After a failed load each control has its own refusal code, and the two questions answer false.
TEST_F(MusicTest, AMissingTuneLeavesThePlayerEmpty) {
    EXPECT_LT(player.Load("music/none.mp3"), 0);
    EXPECT_EQ(player.state, MusicEmpty);
    EXPECT_EQ(player.SetVolume(-1000), kMusicNoVolume);
    EXPECT_EQ(player.Play(), kMusicCannotPlay);
    EXPECT_EQ(player.Stop(), kMusicCannotStop);
    EXPECT_EQ(player.Restart(), kMusicNotLoaded);
    EXPECT_FALSE(player.IsFinished());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MusicTest, AFileThatIsNoTuneCannotBeLoaded) {
    WriteFile(folder.Path() + "music/noise.mp3", {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_LT(player.Load("music/noise.mp3"), 0);
    EXPECT_EQ(player.state, MusicEmpty);
}

using Header = std::array<uint8_t, 4>;

// One MP3 frame: the four header bytes, then zeros up to its length.
std::vector<uint8_t> Frame(const Header& header, size_t bytes) {
    std::vector<uint8_t> frame(bytes, 0);
    // The length given must be at least the four header bytes.
    std::memcpy(frame.data(), header.data(), header.size());
    return frame;
}

// The encoder's information frame, written as the first frame of a tune: its tag ("Xing" or
// "Info") after the side information, the fields its flags announce, and when 'encoder' is given
// that encoder's name with the samples of silence it put before and after the music.
std::vector<uint8_t> InformationFrame(const Header& header, size_t bytes, size_t sideInfo,
                                      const char* tag, uint8_t flags, const char* encoder,
                                      unsigned delay, unsigned padding) {
    std::vector<uint8_t> frame = Frame(header, bytes);
    size_t at = 4 + sideInfo;
    std::memcpy(&frame[at], tag, 4);
    // The flags are a four-byte number with the highest byte first, so the bits in use are in its
    // last byte.
    frame[at + 7] = flags;
    // Skips the 8 bytes of tag and flags and each optional field that is announced: 15 gives 8 + 4
    // + 4 + 100 + 4 = 120, 1 gives only 12. The encoder's name follows directly, so its place
    // depends on the flags.
    at += 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
          ((flags & 8) ? 4 : 0);
    if (encoder != nullptr) {
        std::memcpy(&frame[at], encoder, std::strlen(encoder));
        // Two 12-bit numbers packed in three bytes, so both must stay below 4096: 576 and 1000,
        // 0x240 and 0x3e8, become 24 03 e8.
        frame[at + 21] = static_cast<uint8_t>(delay >> 4);
        frame[at + 22] = static_cast<uint8_t>(((delay & 15) << 4) | (padding >> 8));
        frame[at + 23] = static_cast<uint8_t>(padding);
    }
    return frame;
}

TEST_F(MusicTest, ATuneLastsWhatTheDecoderPlaysOfIt) {
    // MPEG-1 stereo 128 kbit/s at 44100 Hz: 417 bytes, 1152 samples a frame, 32 bytes of side
    // information. MPEG-1 mono 112 kbit/s at 44100 Hz: 365 bytes, 17 bytes of side information.
    // MPEG-2 mono 96 kbit/s at 22050 Hz: 313 bytes, 576 samples, 9 bytes.
    constexpr Header kStereo44100 = {0xff, 0xfb, 0x90, 0x00};
    constexpr Header kMono44100 = {0xff, 0xfb, 0x80, 0xc4};
    constexpr Header kMono22050 = {0xff, 0xf3, 0xa0, 0xc4};
    struct Case {
        const char* what;
        std::vector<uint8_t> first;  // written before 100 frames of music
        Header music;
        size_t musicBytes;
        uint32_t length;
    };
    // The information frame adds nothing to the length, and the encoder's silence is taken off:
    // 115200 - 1576 samples at 44100 Hz give 2576 ms, not 2612. The tag's place depends on the
    // side information, which differs between stereo, mono and MPEG-2, hence a case for each.
    const Case cases[] = {
        {"no information frame", {}, kStereo44100, 417, 100 * 1152 * 1000 / 44100},
        {"information frame without encoder tag",
         InformationFrame(kStereo44100, 417, 32, "Xing", 15, nullptr, 0, 0), kStereo44100, 417,
         100 * 1152 * 1000 / 44100},
        {"encoder silence left out",
         InformationFrame(kStereo44100, 417, 32, "Info", 15, "LAME3.100", 576, 1000), kStereo44100,
         417, (100 * 1152 - 1576) * 1000 / 44100},
        {"only a frame count before the encoder tag",
         InformationFrame(kStereo44100, 417, 32, "Xing", 1, "LAME3.100", 576, 1000), kStereo44100,
         417, (100 * 1152 - 1576) * 1000 / 44100},
        {"mono at 44100 Hz, as the game's tunes",
         InformationFrame(kMono44100, 365, 17, "Info", 15, "LAME3.100", 576, 864), kMono44100, 365,
         (100 * 1152 - 1440) * 1000 / 44100},
        {"mono at 22050 Hz",
         InformationFrame(kMono22050, 313, 9, "Info", 15, "LAME3.100", 576, 821), kMono22050, 313,
         (100 * 576 - 1397) * 1000 / 22050},
    };
    for (const Case& c : cases) {
        // Empty for the tune without an information frame, which then starts with music.
        std::vector<uint8_t> file = c.first;
        for (int i = 0; i < 100; ++i) {
            std::vector<uint8_t> frame = Frame(c.music, c.musicBytes);
            file.insert(file.end(), frame.begin(), frame.end());
        }
        WriteFile(folder.Path() + "music/tagged.mp3", file);
        ASSERT_EQ(player.Load("music/tagged.mp3"), 0) << c.what;
        EXPECT_EQ(HeadlessMusicLength(), c.length) << c.what;
    }
}

// 2000 + 2000 samples of silence are more than the 3 * 1152 = 3456 in the tune, so nothing is left
// to play.
TEST_F(MusicTest, ATuneThatIsAllEncoderSilenceCannotBeLoaded) {
    constexpr Header kStereo44100 = {0xff, 0xfb, 0x90, 0x00};
    std::vector<uint8_t> file =
        InformationFrame(kStereo44100, 417, 32, "Info", 15, "LAME3.100", 2000, 2000);
    std::vector<uint8_t> frame = Frame(kStereo44100, 417);
    for (int i = 0; i < 3; ++i) {
        file.insert(file.end(), frame.begin(), frame.end());
    }
    WriteFile(folder.Path() + "music/silence.mp3", file);
    EXPECT_LT(player.Load("music/silence.mp3"), 0);
    EXPECT_EQ(player.state, MusicEmpty);
}

TEST_F(MusicTest, ANewTuneReplacesTheOld) {
    WriteTune(folder.Path(), "short.mp3", 10);
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);
    player.Play();
    player.Stop();
    ASSERT_EQ(player.Load("music/short.mp3"), 0);
    EXPECT_EQ(player.state, MusicStopped);
    // Ten frames are 261.2 ms; the length is that of the new tune.
    EXPECT_EQ(HeadlessMusicLength(), 261u);
}

// Held from 1000 to 5000, so the end moves by 4000, from 2612 to 6612. At 5000 the clock is past
// the old end, but the tune has played only 1000 ms.
TEST_F(MusicTest, AHeldTuneEndsAsMuchLaterAsItWasHeld) {
    ASSERT_EQ(player.Load("music/tune.mp3"), 0);  // 2612 ms
    player.Play();
    HeadlessSetTime(1000);
    PlatformAudioHold(true);
    HeadlessSetTime(5000);
    EXPECT_FALSE(player.IsFinished());
    PlatformAudioHold(false);
    HeadlessSetTime(6611);
    EXPECT_FALSE(player.IsFinished());
    HeadlessSetTime(6612);
    EXPECT_TRUE(player.IsFinished());
}

}  // namespace
