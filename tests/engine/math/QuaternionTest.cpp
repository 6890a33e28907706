#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.hpp"

namespace {

using engine::AngleAxis;
using engine::Nlerp;
using engine::Quaternion;
using engine::vec3::forward;
using engine::vec3::up;

// The turn about +Z, in degrees, of a rotation about that axis.
float RollDegrees(const Quaternion& q) {
  const engine::Vector3 r = q * engine::vec3::right;
  return std::atan2(r.y, r.x) * 57.29578f;
}

struct NlerpCase {
  const char* name;
  float from, to;  // degrees about +Z
  float t;
  float expected;  // degrees about +Z
};

class NlerpTest : public ::testing::TestWithParam<NlerpCase> {};

TEST_P(NlerpTest, BlendsTheComponentsAndRenormalises) {
  const NlerpCase& c = GetParam();
  const Quaternion q = Nlerp(AngleAxis(c.from, forward), AngleAxis(c.to, forward), c.t);
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
  EXPECT_NEAR(RollDegrees(q), c.expected, 1e-3f);
}

// Between rotations about one axis, nlerp at t turns by 2 atan2(t sin(h), 1 - t + t cos(h))
// for half-angle h: equal to slerp at the ends and the middle, behind it before the
// middle and ahead of it after.
float NlerpAngle(float degrees, float t) {
  const float h = degrees * 0.5f * 0.01745329f;
  return 2.0f * std::atan2(t * std::sin(h), 1.0f - t + t * std::cos(h)) * 57.29578f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NlerpTest,
    ::testing::Values(NlerpCase{"Start", 0, 30, 0.0f, 0.0f}, NlerpCase{"End", 0, 30, 1.0f, 30.0f},
                      NlerpCase{"Middle", 0, 90, 0.5f, 45.0f},
                      NlerpCase{"QuarterOf90", 0, 90, 0.25f, NlerpAngle(90.0f, 0.25f)},
                      NlerpCase{"FifthOf30", 0, 30, 0.2f, NlerpAngle(30.0f, 0.2f)},
                      NlerpCase{"Back", 30, 0, 0.3f, 30.0f - NlerpAngle(30.0f, 0.3f)},
                      NlerpCase{"BelowZeroClamps", 0, 30, -1.0f, 0.0f},
                      NlerpCase{"AboveOneClamps", 0, 30, 2.0f, 30.0f},
                      // 170 to -150 is 40 degrees on through 180, not 320 back through 0.
                      NlerpCase{"ShortWayRound", 170, -150, 0.5f, -170.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Nlerp, EitherSignOfTheTargetIsTheSameRotationAndGivesTheSameResult) {
  const Quaternion a = AngleAxis(20.0f, up);
  const Quaternion b = AngleAxis(80.0f, up) * AngleAxis(40.0f, forward);
  const Quaternion plus = Nlerp(a, b, 0.4f);
  const Quaternion minus = Nlerp(a, -b, 0.4f);
  EXPECT_NEAR(std::abs(glm::dot(plus, minus)), 1.0f, 1e-6f);
  EXPECT_GT(glm::dot(plus, a), 0.0f);  // stays on a's side
}

}  // namespace
