// What the tune's own mixing plays, recorded by SDL's disk audio driver: once faded in, a tune at
// full level is its whole decode over and over, sample for sample across each block the decoder
// hands over and each turn where its end meets its start. short_tune.mp3 plays below the mix's
// ceiling, which leaves it as it is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/platform.h"
#include "platform/sdl/tune_decoder.h"

namespace {

constexpr int kRate = 44100;
constexpr size_t kTurns = 4;
constexpr size_t kFadeFrames = kRate * 15 / 1000 + 1;  // the fade-in of a tune that starts

using Samples = std::vector<int16_t>;

const std::string kShortTune = POO_SOURCE_DIR "/tests/sdl/short_tune.mp3";

Samples OneTurn(const std::string& path) {
    std::unique_ptr<TuneDecoder> tune = TuneDecoder::Open(path, kRate);
    Samples turn;
    size_t frames = 0;
    for (const int16_t* block = tune->Next(frames); frames > 0; block = tune->Next(frames)) {
        turn.insert(turn.end(), block, block + frames * 2);
    }
    return turn;
}

Samples Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    Samples samples(bytes.size() / sizeof(int16_t));
    if (!samples.empty()) {
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    }
    return samples;
}

class TuneMixing : public ::testing::Test {
   protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }
    void TearDown() override {
        PlatformAudioClose();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::remove(recording.c_str());
    }

    // Plays the tune until the recording holds that many samples after the start; false after
    // ten seconds.
    bool Record(size_t samples) {
        if (!PlatformAudioOpen() || !PlatformMusicOpen(kShortTune) || !PlatformMusicSetVolume(0) ||
            !PlatformMusicPlay()) {
            return false;
        }
        const auto wanted = static_cast<std::uintmax_t>(samples * sizeof(int16_t));
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;) {
            std::error_code unknown;
            if (std::filesystem::file_size(recording, unknown) > wanted && !unknown) {
                PlatformAudioClose();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // a name of this run's own: the builds of a machine run their suites side by side
    const std::string recording =
        testing::TempDir() + "poo-tune-mixing-" + std::to_string(getpid()) + ".raw";
};

TEST_F(TuneMixing, ATuneAtFullLevelIsItsDecodeTurnAfterTurn) {
    const Samples turn = OneTurn(kShortTune);
    ASSERT_GT(turn.size(), 4 * 2 * TuneDecoder::kBlockFrames) << "a turn of several blocks";
    // the recording starts with the silence before the tune was opened
    ASSERT_TRUE(Record(kRate * 2 + kTurns * turn.size()));
    const Samples played = Read(recording);
    size_t start = 0;
    while (start < played.size() && played[start] == 0) {
        start += 2;
    }
    ASSERT_LT(start + kTurns * turn.size(), played.size());
    // where the tune's first frame was played: the faded start may round to silence
    std::optional<size_t> first;
    for (size_t back = 0; back <= 2 * kFadeFrames && back <= start && !first; back += 2) {
        if (std::equal(turn.begin() + 2 * kFadeFrames, turn.begin() + 4 * kFadeFrames,
                       played.begin() + (start - back) + 2 * kFadeFrames)) {
            first = start - back;
        }
    }
    ASSERT_TRUE(first) << "the tune's start is nowhere near where it was first heard";
    for (size_t i = 2 * kFadeFrames; i < kTurns * turn.size(); ++i) {
        ASSERT_EQ(played[*first + i], turn[i % turn.size()])
            << "turn " << i / turn.size() << ", frame " << i % turn.size() / 2;
    }
}

}  // namespace
