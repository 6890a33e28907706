/*
 * Tests the mapping between world, viewport and screen space, the view and projection matrices
 * that must agree with it, and the choice of the main camera. The parameterised fixture poses one
 * camera and runs its tests under both projections, so they assert only what holds for either.
 * Screen points carry the depth ahead of the camera in z, which is what lets a screen point be
 * turned back into a world point.
 */
#include <gmock/gmock.h>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Camera;
using engine::Vector3;
using testing_support::TestWorld;

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::TestWithParam<bool> {
 protected:
  // The camera stands at (1, 12, -9) and looks at (1, 0, 0), 15 units away. Both the orthographic
  // size and the field of view are set, so either projection has its input.
  CameraTest() {
    t.world.SetScreenSize({1080, 1920});
    auto* obj = t.world.CreateObject("camera");
    camera = obj->AddComponent<Camera>();
    camera->SetOrthographic(GetParam());
    camera->SetOrthographicSize(6.0f);
    camera->SetFieldOfView(50.0f);
    obj->GetTransform().SetPosition({1.0f, 12.0f, -9.0f});
    obj->GetTransform().LookAt(Vector3{1.0f, 0.0f, 0.0f});
  }
  TestWorld t;
  Camera* camera;
};

TEST_P(CameraTest, WorldToScreenAndBackRoundTrips) {
  const Vector3 points[] = {{1, 0, 0}, {3, 0.5f, 2}, {-2, 1, -3}, {1, 4, 0}, {6, -1, 5}};
  for (const Vector3& p : points) {
    const Vector3 s = camera->WorldToScreenPoint(p);
    EXPECT_GT(s.z, 0.0f);
    ExpectNear(camera->ScreenToWorldPoint(s), p, 1e-3f);
  }
}

TEST_P(CameraTest, LookTargetIsAtScreenCentreAtItsDistance) {
  const Vector3 s = camera->WorldToScreenPoint({1, 0, 0});
  // Half of 1080 by 1920 is (540, 960), and the depth is the square root of 144 + 81, which is 15.
  ExpectNear(s, {540.0f, 960.0f, std::sqrt(12.0f * 12.0f + 9.0f * 9.0f)}, 1e-2f);
  // Left-handed, looking along +Z: world +X is screen right.
  EXPECT_GT(camera->WorldToScreenPoint({2, 0, 0}).x, 540.0f);
}

TEST_P(CameraTest, MatricesAgreeWithThePointMapping) {
  const Vector3 p{2.5f, 1.0f, 1.5f};
  const engine::Vector4 clip = camera->ViewProjectionMatrix() * engine::Vector4(p, 1.0f);
  // Dividing by w gives coordinates from -1 to 1 inside the view, which a half times the value
  // plus a half maps to the viewport's 0 to 1.
  const Vector3 ndc = Vector3(clip) / clip.w;
  const Vector3 vp = camera->WorldToViewportPoint(p);
  EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f);
  EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f);
  EXPECT_GT(ndc.z, -1.0f);
  EXPECT_LT(ndc.z, 1.0f);
  // The view matrix is the left-handed look-at of the camera's pose.
  const engine::Transform& tr = camera->GetTransform();
  const engine::Matrix4x4 look =
      glm::lookAtLH(tr.Position(), tr.Position() + tr.Forward(), tr.Up());
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(camera->ViewMatrix()[c][r], look[c][r], 1e-4f);
  }
  // Near and far planes land on the ends of the GL depth range.
  const Vector3 fwd = tr.Forward();
  auto depthAt = [&](float d) {
    const engine::Vector4 c =
        camera->ViewProjectionMatrix() * engine::Vector4(tr.Position() + fwd * d, 1);
    return c.z / c.w;
  };
  EXPECT_NEAR(depthAt(camera->NearClipPlane()), -1.0f, 1e-3f);
  EXPECT_NEAR(depthAt(camera->FarClipPlane()), 1.0f, 1e-3f);
}

TEST_P(CameraTest, ScreenPointRayPassesThroughThePoint) {
  const Vector3 p{3.0f, 0.5f, 2.0f};
  const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(p));
  const Vector3 toP = p - ray.origin;
  // The dot product is a distance along the ray only if the direction has unit length; if the ray
  // missed p, the point at that distance would differ from p.
  const float along = glm::dot(toP, ray.direction);
  EXPECT_GT(along, 0.0f);
  ExpectNear(ray.GetPoint(along), p, 1e-3f);
  EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);
}

TEST_P(CameraTest, ReadsTheTransformOnEveryCall) {
  const Vector3 before = camera->WorldToScreenPoint({1, 0, 0});
  camera->GetTransform().Translate({0.5f, 0, 0}, engine::Space::World);
  // No Step comes between the move and this call, so a matrix cached for the frame would fail
  // here.
  const Vector3 after = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_LT(after.x, before.x);  // the camera moved right, so the point moves left
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "Orthographic" : "Perspective";
                         });

TEST(CameraOrthographic, SizeIsHalfTheViewHeight) {
  TestWorld t;
  t.world.SetScreenSize({1080, 1920});
  auto* cam = t.world.CreateObject("cam")->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5.0f);
  ExpectNear(cam->WorldToScreenPoint({0, 5, 3}), {540.0f, 1920.0f, 3.0f}, 1e-3f);
  // The half width is 5 * 1080 / 1920 = 2.8125, so this point is the bottom right corner.
  ExpectNear(cam->WorldToScreenPoint({5.0f * 1080 / 1920, -5, 1}), {1080.0f, 0.0f, 1.0f}, 1e-3f);
}

TEST(CameraMain, IsTheFirstEnabledCameraOnAnActiveObject) {
  TestWorld t;
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* first = t.world.CreateObject("first")->AddComponent<Camera>();
  auto* second = t.world.CreateObject("second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  second->GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  // The second object is still inactive, so with the first gone there is no camera to return, and
  // the destroyed one must not linger.
  t.world.DestroyImmediate(&first->GetSceneObject());
  EXPECT_EQ(Camera::Main(), nullptr);
  second->GetSceneObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), second);
}

}  // namespace
