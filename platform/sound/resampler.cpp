#include "platform/sound/resampler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>

namespace {

// Taps of the filter at the recording's rate, and how hard its window shapes them: at 11025 Hz
// the voices keep their whole band, flat to 5.2 kHz, and every mirror image from 6 kHz up is
// more than 65 dB down. Even so, a second of sound converts in a fraction of a millisecond.
constexpr int kTapsAtFullBand = 56;
constexpr double kKaiserBeta = 6.5;
constexpr double kCutoff = 5500.0 / 5512.5;  // of the lower rate's half, where it is at -6 dB
constexpr int kMostPhases = 4096;  // more than enough that rounding the phase is never heard
constexpr int kMostTaps = 512;

double BesselI0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Taps are whole numbers in units of 1 / 32768: integer sums are exact and quick.
constexpr int kTapShift = 15;

// One row of taps for each output position between two recorded samples. Each row adds up to
// exactly one, so that silence and steady levels pass unchanged.
struct Kernel {
    int taps = 0;
    int phases = 0;
    double band = 0.0;
    std::vector<int16_t> rows;
};

Kernel MakeKernel(int phases, double bandOfInput) {
    Kernel kernel;
    kernel.band = bandOfInput;
    kernel.phases = phases;
    kernel.taps = std::min(kMostTaps, static_cast<int>(std::ceil(kTapsAtFullBand / bandOfInput)));
    kernel.taps += kernel.taps % 2;
    kernel.rows.resize(static_cast<size_t>(phases) * static_cast<size_t>(kernel.taps));
    const double cutoff = kCutoff * bandOfInput * 0.5;  // in cycles per recorded sample
    const double half = kernel.taps / 2.0;
    const double windowScale = 1.0 / BesselI0(kKaiserBeta);
    for (int phase = 0; phase < phases; ++phase) {
        int16_t* row = &kernel.rows[static_cast<size_t>(phase) * static_cast<size_t>(kernel.taps)];
        const double offset = static_cast<double>(phase) / phases;
        std::vector<double> taps(static_cast<size_t>(kernel.taps));
        double sum = 0.0;
        for (int tap = 0; tap < kernel.taps; ++tap) {
            // tap 0 lies half the filter before the recorded sample the position follows
            const double x = tap - (half - 1.0) - offset;
            const double ratio = x / half;
            const double window =
                ratio * ratio < 1.0
                    ? BesselI0(kKaiserBeta * std::sqrt(1.0 - ratio * ratio)) * windowScale
                    : 0.0;
            const double arg = 2.0 * std::numbers::pi * cutoff * x;
            const double sinc = x == 0.0 ? 2.0 * cutoff : std::sin(arg) / (std::numbers::pi * x);
            taps[static_cast<size_t>(tap)] = sinc * window;
            sum += sinc * window;
        }
        int whole = 0;
        for (int tap = 0; tap < kernel.taps; ++tap) {
            row[tap] = static_cast<int16_t>(
                std::lround(taps[static_cast<size_t>(tap)] / sum * (1 << kTapShift)));
            whole += row[tap];
        }
        row[kernel.taps / 2 - (offset < 0.5 ? 1 : 0)] +=
            static_cast<int16_t>((1 << kTapShift) - whole);
    }
    return kernel;
}

// The game converts all its sounds between the same two rates: their filter is made once, for at
// 48 kHz its 640 rows cost more than converting a sound with them.
std::shared_ptr<const Kernel> KernelFor(int phases, double bandOfInput) {
    static std::mutex guard;
    static std::shared_ptr<const Kernel> last;
    const std::lock_guard<std::mutex> hold(guard);
    if (last == nullptr || last->phases != phases || last->band != bandOfInput) {
        last = std::make_shared<const Kernel>(MakeKernel(phases, bandOfInput));
    }
    return last;
}

// With the common count of taps known here, the compiler does many taps at a time.
int32_t Dot(const int16_t* row, const int16_t* in, int taps) {
    int32_t sum = 0;
    if (taps == kTapsAtFullBand) {
        for (int tap = 0; tap < kTapsAtFullBand; ++tap) {
            sum += row[tap] * in[tap];
        }
        return sum;
    }
    for (int tap = 0; tap < taps; ++tap) {
        sum += row[tap] * in[tap];
    }
    return sum;
}

}  // namespace

std::vector<int16_t> ResampleToSigned16(const uint8_t* samples, size_t count, int fromHertz,
                                        int toHertz) {
    if (samples == nullptr || count == 0 || fromHertz <= 0 || toHertz <= 0) {
        return {};
    }
    const uint64_t from = static_cast<uint64_t>(fromHertz);
    const uint64_t to = static_cast<uint64_t>(toHertz);
    const uint64_t common = std::gcd(from, to);
    const uint64_t up = to / common;  // output positions between two recorded samples
    const uint64_t down = from / common;
    const int phases = static_cast<int>(std::min<uint64_t>(up, kMostPhases));
    const std::shared_ptr<const Kernel> shared =
        KernelFor(phases, std::min(1.0, static_cast<double>(to) / from));
    const Kernel& kernel = *shared;
    const int before = kernel.taps / 2 - 1;

    // The recording as levels around silence, with silence enough on both sides for the taps.
    std::vector<int16_t> padded(count + static_cast<size_t>(kernel.taps) + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        padded[i + static_cast<size_t>(before)] = static_cast<int16_t>(samples[i] - 128);
    }
    const uint64_t frames = (count * to + from - 1) / from;
    std::vector<int16_t> out(frames);
    size_t at = 0;  // the recorded sample each output frame follows, and how far past it
    uint64_t past = 0;
    for (uint64_t frame = 0; frame < frames; ++frame) {
        const uint64_t phase =
            phases == static_cast<int>(up) ? past : past * static_cast<uint64_t>(phases) / up;
        const int16_t* row = &kernel.rows[phase * static_cast<uint64_t>(kernel.taps)];
        const int32_t sum = Dot(row, &padded[at], kernel.taps);
        // 8-bit levels in units of 1 / 32768 to 16-bit levels: a shift by 15 - 8, rounded
        const int32_t level = (sum + (1 << (kTapShift - 9))) >> (kTapShift - 8);
        out[frame] = static_cast<int16_t>(std::clamp(level, -32768, 32767));
        past += down;
        while (past >= up) {
            past -= up;
            ++at;
        }
    }
    return out;
}
