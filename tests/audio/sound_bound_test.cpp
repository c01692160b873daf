// A sound file far longer than any of the game's is refused like one that cannot be loaded,
// before its samples take any room.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "audio/wav_reader.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture_files.h"

namespace {

TEST(SoundBound, TenSecondsLoadAndOneSampleMoreIsRefused) {
    WaveSound sound;
    EXPECT_EQ(ParseWave(MakeWave(kMostSoundSamples), sound), WaveOk);
    EXPECT_EQ(sound.samples.size(), kMostSoundSamples);
    EXPECT_EQ(ParseWave(MakeWave(kMostSoundSamples + 1), sound), WaveTooLong);

    ScratchFolder folder;
    WriteFile(folder.Path() + "huge.wav", MakeWave(8 * kMostWaveFileBytes));
    EXPECT_EQ(ReadWaveFile((folder.Path() + "huge.wav").c_str(), sound), WaveTooLong);
}

// The huge beep leaves its slot free, and the hello after it takes slot 0, as for a missing file.
TEST(SoundBound, HugeSoundLeavesItsSlotFree) {
    HeadlessReset();
    ScratchFolder folder;
    WriteGameSounds(folder.Path());
    WriteFile(folder.Path() + "sound/beep.wav", MakeWave(kMostSoundSamples + 1));
    HeadlessSetProgramFolder(folder.Path());
    ASSERT_EQ(InitSound(), 1);
    LoadAllSounds();
    EXPECT_EQ(g_soundSlots[0].size, 100 + SndHello);
    EXPECT_EQ(g_soundSlots[kSoundCount - 1].state, 0);
    DeleteAllSounds();
    ShutdownSound();
    HeadlessSetProgramFolder("");
    HeadlessReset();
}

}  // namespace
