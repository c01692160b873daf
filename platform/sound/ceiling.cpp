#include "platform/sound/ceiling.h"

#include <cmath>

double UnderCeiling(double sample) {
    const double size = std::fabs(sample);
    if (size <= kMixKnee) {
        return sample;
    }
    const double room = kMixCeiling - kMixKnee;
    return std::copysign(kMixKnee + room * std::tanh((size - kMixKnee) / room), sample);
}

std::vector<float> CeilingCurve(int count) {
    std::vector<float> curve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        curve[static_cast<size_t>(i)] =
            static_cast<float>(UnderCeiling(-1.0 + 2.0 * i / (count - 1)));
    }
    return curve;
}
