/*
 * Checks the two ways a billboard turns towards the main camera, and what it does when there is
 * none. By default it copies the camera's rotation; with unholdY it aims its forward axis at the
 * camera's position. Tests that need a camera add it before the billboard and step one frame
 * before comparing.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/Billboard.hpp"

namespace {

using engine::Vector3;
using toolkit_test::Near;
using Zubkit::Billboard;

class BillboardTest : public ::testing::Test {
 protected:
  // A main camera high above the origin looking straight down.
  engine::SceneObject* AddCamera() {
    return toolkit_test::Build(t, "camera", Vector3{0.0f, 10.0f, 0.0f}, [](engine::SceneObject& o) {
      o.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
      o.AddComponent<engine::Camera>();
    });
  }

  testing_support::TestWorld t;
};

TEST_F(BillboardTest, FacesTheWayTheCameraFacesSoItLiesParallelToTheScreen) {
  engine::SceneObject* camera = AddCamera();
  // Off to the side: pointing at the camera would tilt it; facing its way does not.
  Billboard* b = toolkit_test::Spawn<Billboard>(t, Vector3{4.0f, 0.0f, -3.0f});
  t.Step();
  EXPECT_TRUE(Near(b->GetTransform().Rotation(), camera->GetTransform().Rotation(), 0.01f));
}

TEST_F(BillboardTest, UnholdYPointsStraightAtTheCamera) {
  AddCamera();
  Billboard* b = toolkit_test::Spawn<Billboard>(t, Vector3{4.0f, 0.0f, -3.0f},
                                                [](Billboard& c) { c.unholdY = true; });
  t.Step();
  const engine::Transform& tr = b->GetTransform();
  // From (4, 0, -3) to (0, 10, 0) is (-4, 10, 3), of length about 11.18, so the direction is about
  // (-0.36, 0.89, 0.27).
  const Vector3 toCamera = glm::normalize(Vector3{0.0f, 10.0f, 0.0f} - tr.Position());
  // Compares the forward axis alone, so the roll about that axis is left open.
  EXPECT_TRUE(Near(tr.Rotation() * engine::vec3::forward, toCamera, 1e-4f));
}

TEST_F(BillboardTest, WithoutACameraItWarnsOnceAndKeepsItsRotation) {
  Billboard* b = toolkit_test::Spawn<Billboard>(t, Vector3{0.0f}, [](Billboard& c) {
    c.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  });
  // Three frames without a camera, so a warning on each of them would be counted.
  t.Step(3);
  EXPECT_TRUE(Near(b->GetTransform().LocalRotation(), engine::Euler(0.0f, 30.0f, 0.0f), 0.01f));
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "no main camera"), 1);
}

}  // namespace
