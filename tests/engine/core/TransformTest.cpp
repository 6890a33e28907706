#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerConventionAndRoundTrip) {
  // +90 yaw turns forward to +X; +90 pitch turns forward down; +90 roll turns right to up.
  ExpectNear(Euler(0, 90, 0) * vec3::forward, vec3::right);
  ExpectNear(Euler(90, 0, 0) * vec3::forward, vec3::down);
  ExpectNear(Euler(0, 0, 90) * vec3::right, vec3::up);
  const Vector3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 180}, {45, 0, 300}};
  for (const Vector3& e : cases) {
    const Quaternion q = Euler(e);
    EXPECT_LT(Angle(q, Euler(ToEuler(q))), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Math, LookRotationPointsForwardAtTarget) {
  const Vector3 dir = glm::normalize(Vector3{1, -2, 3});
  ExpectNear(LookRotation(dir) * vec3::forward, dir);
  ExpectNear(LookRotation(vec3::down) * vec3::forward, vec3::down);  // parallel to up
}

TEST(Transform, WorldAndLocalThroughParents) {
  TestWorld t;
  Transform& parent = t.world.CreateObject("p")->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = t.world.CreateObject("c", &parent)->GetTransform();
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), vec3::right);
  child.SetPosition({10, 4, 0});
  ExpectNear(child.LocalPosition(), {0, 2, 0});
  ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

  // Re-parenting keeps the world pose unless told otherwise.
  child.SetParent(nullptr);
  ExpectNear(child.Position(), {10, 4, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  child.SetParent(&parent, false);
  ExpectNear(child.LocalPosition(), {10, 4, 0});
}

TEST(Transform, TranslateLookAtAndCycles) {
  TestWorld t;
  Transform& a = t.world.CreateObject("a")->GetTransform();
  a.SetEulerAngles({0, 90, 0});
  a.Translate({0, 0, 2});
  ExpectNear(a.Position(), {2, 0, 0});
  a.Translate({0, 0, 2}, Space::World);
  ExpectNear(a.Position(), {2, 0, 2});
  a.LookAt(Vector3{2, 0, 10});
  ExpectNear(a.Forward(), vec3::forward);

  Transform& b = t.world.CreateObject("b", &a)->GetTransform();
  a.SetParent(&b);  // would be a cycle: refused
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, ReparentingUnderInactiveParentDeactivates) {
  struct Counter : Component {
    int disables = 0;
    void OnDisable() override { ++disables; }
  };
  TestWorld t;
  SceneObject* off = t.world.CreateObject("off");
  off->SetActive(false);
  SceneObject* o = t.world.CreateObject("o");
  Counter* c = o->AddComponent<Counter>();
  o->GetTransform().SetParent(&off->GetTransform());
  EXPECT_FALSE(o->ActiveInHierarchy());
  EXPECT_EQ(c->disables, 1);
}
