#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Mathf.hpp"
#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoRotate_Pendulum.hpp"

namespace {

using engine::Transform;
using engine::Vector3;
using toolkit_test::Near;
using Zubkit::AutoRotate_Pendulum;

float Sine(int frame) {
  return std::sin(static_cast<float>(frame) / 60.0f * engine::Mathf::PI * 0.5f);  // 4 s period
}

struct WrapCase {
  const char* name;
  float startYaw;
  float turnPerFrame;  // by another script, about y; 0: none
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class AutoRotate_PendulumTest : public ::testing::TestWithParam<WrapCase> {
 protected:
  testing_support::TestWorld t;
};

// The angles read back lie in [0, 360), so a swing or a turn through 0 reads as
// a jump of almost 360 degrees. Following others' moves, the centre must move
// by the turn itself, never by that jump.
TEST_P(AutoRotate_PendulumTest, ACentreFollowingOthersDoesNotJumpAtTheWrap) {
  const WrapCase& c = GetParam();
  AutoRotate_Pendulum* p = nullptr;
  toolkit_test::Build(t, "mover", Vector3{0.0f}, [&](engine::SceneObject& o) {
    o.GetTransform().SetLocalEulerAngles({0.0f, c.startYaw, 0.0f});
    const float turn = c.turnPerFrame;
    o.AddComponent<toolkit_test::Script>([turn](Transform& tr) {
      tr.SetLocalEulerAngles(tr.LocalEulerAngles() + Vector3{0.0f, turn, 0.0f});
    });
    p = o.AddComponent<AutoRotate_Pendulum>();
    p->canMoveByOther = true;
    p->amplitude = {0.0f, 10.0f, 0.0f};
  });
  for (int frame = 1; frame <= 240; ++frame) {
    t.Step();
    const float centre = c.startYaw + c.turnPerFrame * static_cast<float>(frame);
    ASSERT_NEAR(p->originValue.y, centre, 0.01f) << "frame " << frame;
    ASSERT_TRUE(Near(p->GetTransform().LocalRotation(),
                     engine::Euler(0.0f, centre + 10.0f * Sine(frame), 0.0f), 0.01f))
        << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutoRotate_PendulumTest,
    ::testing::Values(WrapCase{"SwingThroughZero", 0.0f, 0.0f},
                      WrapCase{"SwingThroughZeroFromJustBelow", 359.0f, 0.0f},
                      WrapCase{"TurnedDownThroughZero", 0.5f, -1.0f},
                      WrapCase{"TurnedUpThrough360", 359.5f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
