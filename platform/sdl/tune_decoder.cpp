#include "platform/sdl/tune_decoder.h"

#include <algorithm>

namespace {

constexpr int kChannels = 2;
constexpr size_t kFrameBytes = kChannels * sizeof(int16_t);

// Every rate the decoder knows, each as 16-bit stereo (a mono tune in both channels alike), and
// never resampled by the decoder itself.
void AskForStereo(mpg123_handle* handle) {
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_param(handle, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
}

}  // namespace

std::unique_ptr<TuneDecoder> TuneDecoder::Open(const std::string& path, int mixRate) {
    std::unique_ptr<TuneDecoder> tune(new TuneDecoder());
    if (!tune->Start(path, mixRate)) {
        return nullptr;
    }
    return tune;
}

bool TuneDecoder::Start(const std::string& path, int mixRate) {
    handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) {
        return false;
    }
    AskForStereo(handle);
    file = path;
    if (!OpenFile()) {
        return false;
    }
    decoded.resize(kBlockFrames * kChannels);
    if (rate != mixRate) {
        resampler = SDL_NewAudioStream(AUDIO_S16SYS, kChannels, static_cast<int>(rate),
                                       AUDIO_S16SYS, kChannels, mixRate);
        if (resampler == nullptr) {
            return false;
        }
        block.resize(kBlockFrames * kChannels);
    }
    // A file that gives no sound at all is no tune; the first block is read again at the start.
    size_t frames = 0;
    return Next(frames) != nullptr && frames > 0 && Rewind();
}

TuneDecoder::~TuneDecoder() {
    if (resampler != nullptr) {
        SDL_FreeAudioStream(resampler);
    }
    if (handle != nullptr) {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
}

// The file from its first frame, with the decoder as fresh as when the tune was opened: a seek
// would leave some of its state behind, and a turn would differ from the one before by a step
// here and there.
bool TuneDecoder::OpenFile() {
    mpg123_close(handle);
    long opened = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(handle, file.c_str()) != MPG123_OK ||
        mpg123_getformat(handle, &opened, &channels, &encoding) != MPG123_OK ||
        channels != kChannels || encoding != MPG123_ENC_SIGNED_16 ||
        (rate != 0 && opened != rate)) {
        return false;
    }
    rate = opened;
    return true;
}

// Frames as the file gives them, a block at most; none at its end or where it cannot be read.
size_t TuneDecoder::Decode() {
    size_t bytes = 0;
    int result = MPG123_NEW_FORMAT;
    while (result == MPG123_NEW_FORMAT && bytes == 0) {
        result = mpg123_read(handle, reinterpret_cast<unsigned char*>(decoded.data()),
                             decoded.size() * sizeof(int16_t), &bytes);
    }
    return bytes / kFrameBytes;
}

const int16_t* TuneDecoder::Next(size_t& frames) {
    if (resampler == nullptr) {
        frames = Decode();
        return decoded.data();
    }
    const int wanted = static_cast<int>(block.size() * sizeof(int16_t));
    while (SDL_AudioStreamAvailable(resampler) < wanted && !flushed) {
        const size_t got = Decode();
        if (got == 0) {
            SDL_AudioStreamFlush(resampler);
            flushed = true;
        } else {
            SDL_AudioStreamPut(resampler, decoded.data(), static_cast<int>(got * kFrameBytes));
        }
    }
    const int bytes = SDL_AudioStreamGet(resampler, block.data(), wanted);
    frames = static_cast<size_t>(std::max(bytes, 0)) / kFrameBytes;
    return block.data();
}

bool TuneDecoder::Rewind() {
    if (resampler != nullptr) {
        SDL_AudioStreamClear(resampler);
        flushed = false;
    }
    return OpenFile();
}

size_t TuneDecoder::HeldBytes() const {
    const int queued = resampler != nullptr ? SDL_AudioStreamAvailable(resampler) : 0;
    return (decoded.capacity() + block.capacity()) * sizeof(int16_t) + static_cast<size_t>(queued);
}
