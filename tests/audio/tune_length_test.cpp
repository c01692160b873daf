// A tune's length in the headless machine counts the frames a decoder plays: whole ones only.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/fixture_files.h"

namespace {

TEST(TuneLength, ALastFrameCutShortIsNotCounted) {
    HeadlessReset();
    ASSERT_TRUE(PlatformAudioOpen());
    ScratchFolder folder;
    struct Case {
        size_t cut;  // bytes taken off the end of ten whole frames
        uint32_t milliseconds;
    };
    // 1152 samples at 44100 Hz a frame: ten frames last 261 ms, nine 235 ms.
    const Case cases[] = {{0, 261}, {1, 235}, {416, 235}, {417, 235}, {418, 208}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        std::vector<uint8_t> tune = MakeMp3(10);
        tune.resize(tune.size() - c.cut);
        WriteFile(folder.Path() + "cut.mp3", tune);
        ASSERT_TRUE(PlatformMusicOpen(folder.Path() + "cut.mp3"));
        EXPECT_EQ(HeadlessMusicLength(), c.milliseconds);
        PlatformMusicClose();
    }
    PlatformAudioClose();
    HeadlessReset();
}

}  // namespace
