// The tunes decoded a block at a time as they play, against a decode of the whole file at once:
// the loop meets its start sample for sample over several turns, a rewind lands on the first
// frame, and what a tune holds stays a block or two however long it is. short_tune.mp3 is at
// 22,050 Hz, so that the resampling is played too; its whole decode is the mixer's own, what the
// game played before it streamed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/tune_decoder.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

constexpr int kRate = 44100;
constexpr size_t kBound = 64 * 1024;  // a few blocks of stereo frames

using Samples = std::vector<int16_t>;

const std::string kShortTune = POO_SOURCE_DIR "/tests/sdl/short_tune.mp3";
const std::string kGameOver = POO_BINARY_DIR "/music/gameover.mp3";
const std::string kCooking = POO_BINARY_DIR "/music/cooking.mp3";

class Tune : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformAudioOpen());
    }
    void TearDown() override { PlatformAudioClose(); }

    // The whole file as the mixer decodes it when it loads it at once. It goes through floating
    // point for the second channel, and may end a step or two away from the file's samples.
    static Samples ByTheMixer(const std::string& path) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            return {};
        }
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        Samples whole(samples, samples + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return whole;
    }

    // The whole file in one read, each sample in both channels.
    static Samples Whole(const std::string& path) {
        mpg123_handle* handle = mpg123_new(nullptr, nullptr);
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
        mpg123_format_none(handle);
        mpg123_format(handle, kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        Samples whole(60 * kRate * 2);  // room for a minute and more
        size_t bytes = 0;
        int result = mpg123_open(handle, path.c_str());
        while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            size_t got = 0;
            result = mpg123_read(handle, reinterpret_cast<unsigned char*>(whole.data()) + bytes,
                                 whole.size() * sizeof(int16_t) - bytes, &got);
            bytes += got;
        }
        if (result != MPG123_DONE) {
            bytes = 0;
        }
        mpg123_delete(handle);
        whole.resize(bytes / sizeof(int16_t));
        return whole;
    }

    static size_t FirstDifference(const Samples& one, const Samples& other) {
        return std::mismatch(one.begin(), one.end(), other.begin(), other.end()).first -
               one.begin();
    }

    // One turn of the tune block by block, up to its end, or only its first frames.
    static Samples OneTurn(TuneDecoder& tune, size_t atMost = SIZE_MAX) {
        Samples turn;
        size_t frames = 0;
        for (const int16_t* block = tune.Next(frames); frames > 0 && turn.size() < atMost;
             block = tune.Next(frames)) {
            turn.insert(turn.end(), block, block + frames * 2);
        }
        return turn;
    }
};

// The same length as the mixer's decode, each sample within its rounding of it.
void ExpectNearTheMixer(const Samples& decoded, const Samples& byTheMixer) {
    ASSERT_EQ(decoded.size(), byTheMixer.size()) << "the same encoder's delay and padding left out";
    int most = 0;
    for (size_t i = 0; i < decoded.size(); ++i) {
        most = std::max(most, std::abs(decoded[i] - byTheMixer[i]));
    }
    EXPECT_LE(most, 2);
}

TEST_F(Tune, EachTurnIsTheWholeDecodeSampleForSample) {
    const Samples whole = Whole(kGameOver);
    ExpectNearTheMixer(whole, ByTheMixer(kGameOver));
    std::unique_ptr<TuneDecoder> tune = TuneDecoder::Open(kGameOver, kRate);
    ASSERT_TRUE(tune);
    for (int turn = 0; turn < 3; ++turn) {
        const Samples played = OneTurn(*tune);
        EXPECT_EQ(played.size(), whole.size()) << "turn " << turn;
        EXPECT_EQ(FirstDifference(played, whole), whole.size())
            << "turn " << turn << ": the first sample that differs";
        ASSERT_TRUE(tune->Rewind());
    }
}

TEST_F(Tune, AResampledTuneGivesTheSameTurnEachTime) {
    std::unique_ptr<TuneDecoder> tune = TuneDecoder::Open(kShortTune, kRate);
    ASSERT_TRUE(tune);
    const Samples first = OneTurn(*tune);
    ExpectNearTheMixer(first, ByTheMixer(kShortTune));
    for (int turn = 1; turn < 3; ++turn) {
        ASSERT_TRUE(tune->Rewind());
        const Samples played = OneTurn(*tune);
        EXPECT_EQ(played.size(), first.size()) << "turn " << turn;
        EXPECT_EQ(FirstDifference(played, first), first.size())
            << "turn " << turn << ": the first sample that differs";
    }
}

TEST_F(Tune, ARewindMidTuneLandsOnItsFirstFrame) {
    const Samples whole = Whole(kGameOver);
    std::unique_ptr<TuneDecoder> tune = TuneDecoder::Open(kGameOver, kRate);
    ASSERT_TRUE(tune);
    const size_t someway = whole.size() / 3;
    ASSERT_GE(OneTurn(*tune, someway).size(), someway);
    ASSERT_TRUE(tune->Rewind());
    Samples again = OneTurn(*tune, someway);
    ASSERT_GE(again.size(), someway);
    again.resize(someway);
    EXPECT_EQ(FirstDifference(again, Samples(whole.begin(), whole.begin() + someway)), someway);
}

TEST_F(Tune, ALongTuneHoldsOnlyABlockOrTwoWhilePlaying) {
    for (const std::string& path : {kCooking, kShortTune}) {
        std::unique_ptr<TuneDecoder> tune = TuneDecoder::Open(path, kRate);
        ASSERT_TRUE(tune) << path;
        size_t played = 0;
        size_t most = tune->HeldBytes();
        size_t frames = 0;
        for (tune->Next(frames); frames > 0; tune->Next(frames)) {
            played += frames * 2 * sizeof(int16_t);
            most = std::max(most, tune->HeldBytes());
        }
        EXPECT_LE(most, kBound) << path << ": " << played << " bytes played";
        EXPECT_GT(played, 2 * most) << path << ": longer than what it holds";
    }
}

TEST_F(Tune, AMissingOrUnreadableFileIsNoTune) {
    const auto folder = std::filesystem::temp_directory_path();
    const std::string empty = (folder / "poo-tune-empty.mp3").string();
    const std::string text = (folder / "poo-tune-text.mp3").string();
    std::ofstream(empty).close();
    std::ofstream(text) << std::string(20000, 'x');
    for (const std::string& path : {std::string("/nonexistent/music/theme.mp3"), empty, text}) {
        EXPECT_FALSE(TuneDecoder::Open(path, kRate)) << path;
        EXPECT_FALSE(PlatformMusicOpen(path)) << path;
    }
    std::remove(empty.c_str());
    std::remove(text.c_str());
}

}  // namespace
