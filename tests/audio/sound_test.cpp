/*
 * Drives the global sound slots on the headless platform, where a test moves the clock by hand and
 * reads back the voices' state and level. Each test fills a fresh scratch folder with wave files
 * of different lengths, 100 samples plus the sound's number, so a slot's size tells which file
 * landed in it. As the slots outlive a test, the fixture resets the platform before it and frees
 * the slots after it.
 */
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/fixture_files.h"

namespace {

// The 28 sounds loaded from a scratch folder standing in for the program's own.
class SoundTest : public ::testing::Test {
   protected:
    void SetUp() override { HeadlessReset(); }
    void TearDown() override {
        DeleteAllSounds();
        ShutdownSound();
        HeadlessSetProgramFolder("");
        HeadlessReset();
    }
    // Files named in missing are not written. The folder must be filled and made known before
    // LoadAllSounds reads from it.
    void Load(const std::vector<std::string>& missing = {}) {
        WriteGameSounds(folder.Path(), missing);
        HeadlessSetProgramFolder(folder.Path());
        ASSERT_EQ(InitSound(), 1);
        LoadAllSounds();
    }
    ScratchFolder folder;
};

TEST_F(SoundTest, EverySoundLandsInItsOwnSlot) {
    Load();
    for (int slot = 0; slot < kSoundCount; ++slot) {
        EXPECT_EQ(g_soundSlots[slot].size, 100 + slot) << kSoundFiles[slot];
        EXPECT_EQ(g_soundSlots[slot].rate, 11025);
        EXPECT_TRUE(g_soundSlots[slot].buffer);
    }
    EXPECT_EQ(g_soundSlots[kSoundCount].state, 0);
}

TEST_F(SoundTest, AMissingFileMovesEveryLaterSoundDownOneSlot) {
    Load({"hello.wav"});
    EXPECT_EQ(g_soundSlots[SndBeep].size, 100);
    // Without hello in slot 1, imjesus, numbered 2, lands there with its 102 samples, and zelda,
    // numbered 27, ends in slot 26.
    EXPECT_EQ(g_soundSlots[1].size, 100 + SndImJesus);
    EXPECT_EQ(g_soundSlots[26].size, 100 + SndZelda);
    EXPECT_EQ(g_soundSlots[27].state, 0);
    EXPECT_EQ(GetSoundStatus(27), -1);
}

// The music steps down under words only: the marks follow the files, also when one is missing.
TEST_F(SoundTest, TheVoicesThatSpeakAreMarkedWhereverTheirFilesLand) {
    Load({"hello.wav"});
    const struct {
        const char* what;
        int slot;
        bool speaks;
    } cases[] = {
        {"beep", SndBeep, false},
        {"imjesus, one slot down", SndImJesus - 1, true},
        {"swallow, one slot down", SndSwallow - 1, false},
        {"burp, one slot down", SndBurp - 1, false},
        {"hungry, one slot down", SndHungry - 1, true},
        {"begin, one slot down", SndBegin - 1, true},
        {"zelda, one slot down", SndZelda - 1, false},
        {"the free slot at the end", kSoundCount - 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadlessVoiceIsSpeech(c.slot), c.speaks) << c.what;
    }
}

TEST_F(SoundTest, PlayingLastsTheSoundsLengthAndRestartsOnReplay) {
    Load();
    // The swallow holds 109 samples: just under 10 ms at 11025 Hz.
    HeadlessSetTime(1000);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 0);
    EXPECT_EQ(PlaySoundEffect(SndSwallow), 1);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 1);
    HeadlessSetTime(1009);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 1);
    // The replay starts the sound over: the first run would end at 1009.9 and the second ends at
    // 1018.9, so 1015 still plays and 1019 does not.
    PlaySoundEffect(SndSwallow);
    HeadlessSetTime(1015);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 1);
    HeadlessSetTime(1019);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 0);
    EXPECT_EQ(HeadlessTakeVoicesStarted(), (std::vector<int>{SndSwallow, SndSwallow}));
    PlaySoundEffect(SndBurp);
    StopSound(SndBurp);
    EXPECT_EQ(GetSoundStatus(SndBurp), 0);
}

TEST_F(SoundTest, VolumeInHundredthsOfADecibel) {
    Load();
    struct Case {
        int percent;
        int32_t level;
    };
    // Each percent below 100 takes off 30 hundredths of a decibel: 90 gives (90 - 100) * 30 =
    // -300.
    for (Case c : {Case{100, 0}, Case{90, -300}, Case{50, -1500}, Case{0, -3000}}) {
        EXPECT_EQ(SetSoundVolume(SndHuh, c.percent), 1);
        EXPECT_EQ(HeadlessVoiceVolume(SndHuh), c.level) << c.percent;
    }
    EXPECT_EQ(SetSoundFrequency(SndHuh, 11025), 1);
}

TEST_F(SoundTest, VolumeBeyondFullLevelOrSilenceIsRefused) {
    Load();
    struct Case {
        int percent;
        int result;
        int32_t level;  // the voice's level afterwards
    };
    // The percentage is passed on as it is; the voice takes 0 down to -10000 only.
    for (Case c : {Case{-233, 1, -9990}, Case{-234, 0, -9990}, Case{101, 0, -9990}, Case{100, 1, 0},
                   Case{1000, 0, 0}, Case{0, 1, -3000}}) {
        // The cases build on each other, since a refused call leaves the level last accepted. -233
        // gives -333 * 30 = -9990, -234 would give -10020, and 101 would give 30, above full
        // level.
        EXPECT_EQ(SetSoundVolume(SndHuh, c.percent), c.result) << c.percent;
        EXPECT_EQ(HeadlessVoiceVolume(SndHuh), c.level) << c.percent;
    }
}

TEST_F(SoundTest, SlotsWithoutASoundDoNothing) {
    Load();
    // 28 is the first slot after the last sound. 256 must not be cut to a byte, which would make
    // it slot 0 and play the beep.
    for (int slot : {28, 255, -1, 256}) {
        EXPECT_EQ(PlaySoundEffect(slot), 1);
        EXPECT_EQ(StopSound(slot), 1);
        EXPECT_EQ(SetSoundVolume(slot, 50), 0);
        EXPECT_EQ(SetSoundFrequency(slot, 11025), 0);
        EXPECT_EQ(GetSoundStatus(slot), -1);
    }
    EXPECT_TRUE(HeadlessTakeVoicesStarted().empty());
    DeleteSound(SndBeep);
    // Deleting a sound leaves state at 1, so state alone does not tell whether a slot can play.
    EXPECT_EQ(g_soundSlots[SndBeep].state, 1);
    EXPECT_EQ(GetSoundStatus(SndBeep), -1);
}

TEST_F(SoundTest, WithoutAnAudioDeviceEverythingIsSilentAndSafe) {
    // Load is not used here because it insists that InitSound succeeds.
    HeadlessSetAudioAvailable(false);
    WriteGameSounds(folder.Path());
    HeadlessSetProgramFolder(folder.Path());
    EXPECT_EQ(InitSound(), 0);
    LoadAllSounds();
    EXPECT_EQ(PlaySoundEffect(SndBeep), 1);
    EXPECT_EQ(GetSoundStatus(SndBeep), -1);
    EXPECT_EQ(SetSoundVolume(SndBeep, 100), 0);
    EXPECT_TRUE(HeadlessTakeVoicesStarted().empty());
}

TEST_F(SoundTest, AHeldVoiceLastsItsLengthAfterTheHold) {
    Load();
    HeadlessSetTime(1000);
    PlaySoundEffect(SndSwallow);  // just under 10 ms
    HeadlessSetTime(1005);
    PlatformAudioHold(true);
    // About 5 of the 9.9 ms are played before the hold, so 4.9 remain and the voice ends at
    // 61009.9.
    HeadlessSetTime(61005);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 1);
    PlatformAudioHold(false);
    HeadlessSetTime(61009);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 1);
    HeadlessSetTime(61010);
    EXPECT_EQ(GetSoundStatus(SndSwallow), 0);
}

}  // namespace
