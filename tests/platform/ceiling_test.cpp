// The ceiling over the whole mix: what lies below its knee passes as it is, what lies above bends
// towards the ceiling without a corner and never reaches it, on either side of zero.
#include "platform/sound/ceiling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MixCeiling, QuietSamplesPassUntouched) {
    for (double sample : {0.0, 0.1, -0.3, 0.5, -kMixKnee, kMixKnee}) {
        EXPECT_EQ(UnderCeiling(sample), sample) << sample;
    }
}

TEST(MixCeiling, LoudSamplesStayUnderTheCeilingInTheirOrder) {
    double last = kMixKnee;
    for (double sample = kMixKnee + 0.001; sample <= 1.0; sample += 0.001) {
        const double bent = UnderCeiling(sample);
        EXPECT_GT(bent, last) << sample;
        EXPECT_LT(bent, kMixCeiling) << sample;
        EXPECT_DOUBLE_EQ(UnderCeiling(-sample), -bent) << sample;
        last = bent;
    }
    EXPECT_GT(UnderCeiling(1.0), kMixCeiling - 0.02);  // full scale comes near the ceiling
}

TEST(MixCeiling, TheBendStartsWithoutACorner) {
    const double slope = (UnderCeiling(kMixKnee + 1e-6) - UnderCeiling(kMixKnee)) / 1e-6;
    EXPECT_NEAR(slope, 1.0, 1e-3);
}

TEST(MixCeiling, TheCurveSpansFullScaleBothWays) {
    const std::vector<float> curve = CeilingCurve(1025);
    ASSERT_EQ(curve.size(), 1025u);
    EXPECT_FLOAT_EQ(curve[512], 0.0f);
    EXPECT_FLOAT_EQ(curve.back(), static_cast<float>(UnderCeiling(1.0)));
    EXPECT_FLOAT_EQ(curve.front(), -curve.back());
}

}  // namespace
