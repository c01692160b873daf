// One open tune, decoded from its MP3 file a small block at a time as the mixer asks, into 16-bit
// stereo frames at the mixer's rate. Only a block and the decoder's own state are held, whatever
// the tune's length. The encoder's delay and padding are left out, so that the last frame of the
// tune meets its first one as the tune was made.
#pragma once

#include <SDL.h>
#include <mpg123.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TuneDecoder {
   public:
    // Null when the file is missing or holds no sound the decoder can read.
    static std::unique_ptr<TuneDecoder> Open(const std::string& path, int mixRate);
    ~TuneDecoder();
    TuneDecoder(const TuneDecoder&) = delete;
    TuneDecoder& operator=(const TuneDecoder&) = delete;

    // The next interleaved stereo frames, at most a block of them; none at the tune's end. They
    // stay valid until the next call.
    const int16_t* Next(size_t& frames);
    // Back to the tune's first frame, the file opened again; false when it can no longer be read.
    bool Rewind();
    // The bytes of samples this tune holds beside the decoder's own state, however long it is.
    size_t HeldBytes() const;

    static constexpr size_t kBlockFrames = 2048;

   private:
    TuneDecoder() = default;
    bool Start(const std::string& path, int mixRate);
    bool OpenFile();
    size_t Decode();

    std::string file;
    long rate = 0;  // the file's own
    mpg123_handle* handle = nullptr;
    SDL_AudioStream* resampler = nullptr;  // only for a file not at the mixer's rate
    bool flushed = false;                  // the resampler was given the tune's end
    std::vector<int16_t> decoded;          // one block as the file gives it
    std::vector<int16_t> block;            // one block at the mixer's rate
};
