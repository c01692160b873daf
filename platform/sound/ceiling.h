// The ceiling over the whole mix: below its knee a sample passes as it is, above it the sample
// bends smoothly towards the ceiling and never past it, so that the few moments where a voice's
// peak meets the tune's and another voice's neither clip nor reach full scale. Plain arithmetic,
// shared by the desktop's mixer and the page's, which takes it as a curve.
#pragma once

#include <vector>

constexpr double kMixKnee = 0.75;     // -2.5 dBFS: everything below passes untouched
constexpr double kMixCeiling = 0.87;  // -1.2 dBFS: nothing goes above

// A sample of full scale 1 under the ceiling, its sign kept.
double UnderCeiling(double sample);
// The ceiling as count points for inputs from -1 to 1, for a curve-shaping node.
std::vector<float> CeilingCurve(int count);
