/*
 * Checks the rotation after a second of constant spin, and that a NaN speed leaves the object
 * unturned with one warning. Both tests set the speed while the object is being built, then step
 * the world.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoRotate.hpp"

namespace {

using engine::Vector3;
using toolkit_test::Near;
using Zubkit::AutoRotate;

TEST(AutoRotateTest, SpinsAboutItsOwnAxesAtSpeedTimesFrameTime) {
  testing_support::TestWorld t;
  // Tipped over by 90 degrees about x: a spin about its own y is not the parent's y.
  AutoRotate* r = toolkit_test::Spawn<AutoRotate>(t, Vector3{0.0f}, [](AutoRotate& c) {
    c.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    c.speed = {0.0f, 45.0f, 0.0f};
  });
  t.StepSeconds(1.0f);
  // Multiplying the spin on the right turns about the object's own axes. The reverse order would
  // turn about the parent's y and give a different result. One second at 45 degrees per second
  // makes the 45.
  const engine::Quaternion expected =
      engine::Euler(90.0f, 0.0f, 0.0f) * engine::Euler(0.0f, 45.0f, 0.0f);
  EXPECT_TRUE(Near(r->GetTransform().LocalRotation(), expected, 0.05f));
}

TEST(AutoRotateTest, ASpeedThatIsNotANumberWarnsOnceAndLeavesItStill) {
  testing_support::TestWorld t;
  AutoRotate* r = toolkit_test::Spawn<AutoRotate>(t, Vector3{0.0f}, [](AutoRotate& c) {
    c.speed = {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
  });
  // Several frames, so that a warning repeated per frame would be counted.
  t.Step(5);
  EXPECT_TRUE(Near(r->GetTransform().LocalRotation(), engine::quat::identity, 0.01f));
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "not a number"), 1);
}

}  // namespace
