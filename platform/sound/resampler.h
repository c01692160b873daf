// The change of a sound's sample rate to the mixer's (as the sound starts) or the page's (at
// loading): a windowed-sinc low-pass interpolator that keeps an 11025 Hz recording's whole band,
// up to 5 kHz and beyond, while the mirror images above its 5.5 kHz top stay out of what the
// player hears. Plain arithmetic, no SDL and no browser, so that it can be checked on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// 8-bit unsigned mono samples recorded at fromHertz, as signed 16-bit mono at toHertz. The result
// lasts as long as the recording: count x toHertz / fromHertz frames, rounded up.
std::vector<int16_t> ResampleToSigned16(const uint8_t* samples, size_t count, int fromHertz,
                                        int toHertz);
