/*
 * Checks the easing functions as plain maths: exact ends, known values in between, the symmetry of
 * In and Out curves, overshoot, and the conversion between curves and their names. The loops over
 * all curves cast integers from 0 up to Ease::Count, so a curve added before Count is covered
 * without touching them. The midpoints come from closed formulas, so a wrong formula shows up even
 * when its ends are right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.hpp"

namespace engine {
namespace {

// Relies on the enumerators being numbered without gaps from 0, with Count last.
constexpr int kCount = static_cast<int>(Ease::Count);

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(EaseName(ease));
    // Exact equality on purpose: formulas with sines or powers can land a rounding error away from
    // 0 or 1.
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
    // Out of range input clamps instead of extrapolating.
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
  }
}

struct MidCase {
  Ease ease;
  float t;
  float expected;
};

class EaseMidValueTest : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseMidValueTest, MatchesTheClosedForm) {
  const MidCase& c = GetParam();
  // Worked example for OutBounce at 0.5: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75 =
  // 0.765625, and InBounce at 0.5 is 1 minus that, 0.234375.
  EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseMidValueTest,
    ::testing::Values(
        MidCase{Ease::Linear, 0.3f, 0.3f},
        MidCase{Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
        MidCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        MidCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        MidCase{Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        MidCase{Ease::InQuad, 0.5f, 0.25f}, MidCase{Ease::OutQuad, 0.5f, 0.75f},
        MidCase{Ease::InOutQuad, 0.25f, 0.125f}, MidCase{Ease::InOutQuad, 0.75f, 0.875f},
        MidCase{Ease::InCubic, 0.5f, 0.125f}, MidCase{Ease::OutCubic, 0.5f, 0.875f},
        MidCase{Ease::InOutCubic, 0.25f, 0.0625f}, MidCase{Ease::InQuart, 0.5f, 0.0625f},
        MidCase{Ease::OutQuart, 0.5f, 0.9375f}, MidCase{Ease::InOutQuart, 0.75f, 0.96875f},
        MidCase{Ease::InQuint, 0.5f, 0.03125f}, MidCase{Ease::OutQuint, 0.5f, 0.96875f},
        MidCase{Ease::InExpo, 0.5f, 0.03125f}, MidCase{Ease::OutExpo, 0.5f, 0.96875f},
        MidCase{Ease::InOutExpo, 0.5f, 0.5f}, MidCase{Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        MidCase{Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // Back overshoots by the classic 1.70158.
        MidCase{Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        MidCase{Ease::OutBack, 0.5f, 1.0f + 0.25f * (1.70158f - 2.70158f * 0.5f)},
        MidCase{Ease::InOutBack, 0.5f, 0.5f}, MidCase{Ease::OutBounce, 0.5f, 0.765625f},
        MidCase{Ease::InBounce, 0.5f, 0.234375f},
        MidCase{Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // first landing
        MidCase{Ease::InOutBounce, 0.5f, 0.5f}));

// Each In curve is its Out curve turned around: In(t) == 1 - Out(1 - t).
TEST(EaseTest, InIsOutMirrored) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},    {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic},  {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint},  {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},    {Ease::InBack, Ease::OutBack},
                           {Ease::InBounce, Ease::OutBounce}};
  for (const auto& pair : pairs) {
    // Ten samples from 0.05 to 0.95, which leaves out the ends that the first test pins exactly.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(EvaluateEase(pair[0], t), 1.0f - EvaluateEase(pair[1], 1.0f - t), 1e-5f)
          << EaseName(pair[0]) << " at " << t;
    }
  }
}

TEST(EaseTest, BackAndElasticOvershootAndTheOvershootIsAdjustable) {
  float maxOutElastic = 0.0f;
  float minInElastic = 0.0f;
  // Scans the whole range, because only the height of the overshoot matters here and not where it
  // peaks.
  for (float t = 0.01f; t < 1.0f; t += 0.01f) {
    maxOutElastic = std::max(maxOutElastic, EvaluateEase(Ease::OutElastic, t));
    minInElastic = std::min(minInElastic, EvaluateEase(Ease::InElastic, t));
  }
  EXPECT_GT(maxOutElastic, 1.1f);
  EXPECT_LT(minInElastic, -0.1f);
  EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.5f), 0.5f, 0.3f);
  // No overshoot at all turns Back into a cubic.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), EvaluateEase(Ease::OutCubic, 0.5f), 1e-6f);
  // At 0.7 the curve is 1 + 0.09 * (0.7 * s - 0.3) for an overshoot s: about 1.080 with the
  // default 1.70158 and 1.162 with 3.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3.0f), EvaluateEase(Ease::OutBack, 0.7f));
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
  for (int i = 0; i < kCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    // An empty name could not round trip, since parsing an empty string is rejected below.
    ASSERT_FALSE(EaseName(ease).empty());
    EXPECT_EQ(ParseEase(EaseName(ease)), ease);
  }
  // Literal spellings, because the round trip above would still pass if a name were changed.
  EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
  EXPECT_EQ(ParseEase("InOutSine"), Ease::InOutSine);
  // Matching is exact: neither case nor a trailing space is forgiven, and the Count marker is not
  // a curve.
  EXPECT_FALSE(ParseEase("outback").has_value());
  EXPECT_FALSE(ParseEase("").has_value());
  EXPECT_FALSE(ParseEase("OutBack ").has_value());
  EXPECT_FALSE(ParseEase("Count").has_value());
}

}  // namespace
}  // namespace engine
