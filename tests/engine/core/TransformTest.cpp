/*
 * Pins down the rotation conventions, then the transform hierarchy that rests on them: local
 * against world values, re-parenting, cached matrices and the two change marks, Version and
 * TreeStamp. The cache test recomputes world matrices from local values with ComposedMatrix, so a
 * stale cache cannot be compared with itself. Both table tests build a small hierarchy in a new
 * world for each row, note the marks, apply one change and check which transforms noticed it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {
// Compares each component with an absolute tolerance, since rotations through sine and cosine
// rarely land on exact values.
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
    // Compares rotations, not angles, because different triples can mean the same rotation: a
    // pitch of 350 may come back as -10.
    EXPECT_LT(Angle(q, Euler(ToEuler(q))), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Math, LookRotationPointsForwardAtTarget) {
  // Normalized because rotating the unit forward vector gives a unit vector, which could not match
  // a longer one.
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
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved
  // by the parent's (10, 0, 0).
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), vec3::right);
  child.SetPosition({10, 4, 0});
  // The world offset from the parent is (0, 4, 0). Yaw leaves it alone and the scale of 2 halves
  // it.
  ExpectNear(child.LocalPosition(), {0, 2, 0});
  ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

  // Re-parenting keeps the world pose unless told otherwise.
  child.SetParent(nullptr);
  ExpectNear(child.Position(), {10, 4, 0});
  // Without a parent the child's own scale has to become 2 to keep its size in the world.
  ExpectNear(child.LossyScale(), {2, 2, 2});
  child.SetParent(&parent, false);
  // Passing false keeps the local values instead, and as a root the child's local position was its
  // world position, (10, 4, 0).
  ExpectNear(child.LocalPosition(), {10, 4, 0});
}

TEST(Transform, TranslateLookAtAndCycles) {
  TestWorld t;
  Transform& a = t.world.CreateObject("a")->GetTransform();
  a.SetEulerAngles({0, 90, 0});
  a.Translate({0, 0, 2});
  // Translate follows the transform's own axes by default, so with a yaw of 90 a step along local
  // Z goes to +X.
  ExpectNear(a.Position(), {2, 0, 0});
  a.Translate({0, 0, 2}, Space::World);
  ExpectNear(a.Position(), {2, 0, 2});
  a.LookAt(Vector3{2, 0, 10});
  // The target lies straight along +Z from (2, 0, 2), so the old yaw has to be gone.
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
  // Checked without a Step: OnDisable runs inside SetParent, and exactly once.
  EXPECT_EQ(c->disables, 1);
}

// World values composed afresh up the chain, to check the cache against.
namespace {
// Uses nothing but local values and parent links. Each parent is multiplied on the left, giving
// root * mid * leaf, so that a point passes through the leaf's own matrix first.
Matrix4x4 ComposedMatrix(const Transform& t) {
  Matrix4x4 m = TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
    m = TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
  }
  return m;
}

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c) {
    // glm stores matrices by column, so the first index is the column and the second the row.
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << c << "," << r;
  }
}
}  // namespace

// Every kind of change above a transform reaches its cached world values, and
// its version tells it moved; changes beside or below it leave it untouched.
TEST(Transform, CachedWorldValuesFollowEveryChangeAboveAndOnlyThose) {
  // The two flags are not opposites. Re-parenting with the pose kept sets both: the leaf stays
  // where it was, yet its version changes because the chain above it did.
  struct Case {
    const char* name;
    std::function<void(Transform& root, Transform& mid, Transform& other)> change;
    bool touched;  // the leaf's version changes
    bool stays;    // the leaf keeps its world position
  };
  const Case cases[] = {
      {"root position",
       [](Transform& r, Transform&, Transform&) {
         r.SetLocalPosition({1, 2, 3});
       },
       true, false},
      {"root rotation",
       [](Transform& r, Transform&, Transform&) {
         r.SetLocalEulerAngles({0, 30, 10});
       },
       true, false},
      {"mid scale",
       [](Transform&, Transform& m, Transform&) {
         m.SetLocalScale({2, 1, 3});
       },
       true, false},
      {"mid world position",
       [](Transform&, Transform& m, Transform&) {
         m.SetPosition({-4, 0, 1});
       },
       true, false},
      {"mid rotate",
       [](Transform&, Transform& m, Transform&) {
         m.Rotate({0, 0, 45});
       },
       true, false},
      {"mid reparented", [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); },
       true, false},
      {"mid reparented, pose kept",
       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, true); }, true, true},
      {"a sibling tree moves",
       [](Transform&, Transform&, Transform& o) {
         o.SetLocalPosition({9, 9, 9});
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld t;
    Transform& root = t.world.CreateObject("root")->GetTransform();
    Transform& mid = t.world.CreateObject("mid", &root)->GetTransform();
    Transform& leaf = t.world.CreateObject("leaf", &mid)->GetTransform();
    Transform& other = t.world.CreateObject("other")->GetTransform();
    root.SetLocalPosition({5, 0, 0});
    root.SetLocalEulerAngles({0, 90, 0});
    mid.SetLocalPosition({0, 1, 0});
    mid.SetLocalScale({1, 2, 1});
    // Given a rotation and scale unlike root's, so that moving mid under it really changes the
    // leaf's world values, or makes SetParent convert them when the pose is kept.
    other.SetLocalEulerAngles({20, 0, 0});
    other.SetLocalScale({0.5f, 0.5f, 0.5f});
    leaf.SetLocalPosition({1, 0, 2});
    // The cache has to be filled before the change; otherwise the reads afterwards would compute
    // everything for the first time and a missed invalidation would go unnoticed.
    const Vector3 before = leaf.Position();  // fills the cache
    (void)mid.WorldToLocalMatrix();          // and the inverse beside it
    (void)leaf.WorldToLocalMatrix();
    const std::uint32_t version = leaf.Version();
    c.change(root, mid, other);
    ExpectMatrixNear(leaf.LocalToWorldMatrix(), ComposedMatrix(leaf));
    // The kept inverse is the one a fresh inversion gives, to the bit.
    EXPECT_EQ(leaf.WorldToLocalMatrix(), glm::inverse(leaf.LocalToWorldMatrix()));
    EXPECT_EQ(mid.WorldToLocalMatrix(), glm::inverse(mid.LocalToWorldMatrix()));
    // Transforming the origin leaves only the translation of the matrix, which is the world
    // position.
    ExpectNear(leaf.Position(), MultiplyPoint(ComposedMatrix(leaf), Vector3{0.0f}));
    // The parent is looked up after the change, because two rows replace root with other. Both are
    // roots, so these three factors cover the whole chain.
    ExpectNear(leaf.LossyScale(), leaf.LocalScale() * mid.LocalScale() *
                                      (mid.Parent() ? mid.Parent()->LocalScale() : Vector3{1}));
    // Tests both directions: a missed change fails, and so does a version that moves when only the
    // sibling tree did.
    EXPECT_EQ(leaf.Version() != version, c.touched);
    if (c.stays) ExpectNear(leaf.Position(), before);
  }
}

// A change of parents or order stamps the tree it happens in (both trees, for a
// move between two), and no other.
TEST(Transform, TreeStampMarksOnlyTheTreesAChangeTouches) {
  struct Case {
    const char* name;
    std::function<void(Transform& a, Transform& a1, Transform& a2, Transform& b)> change;
    // Whether the stamp read through a differs after the change; bChanges says the same for b.
    bool aChanges;
    bool bChanges;
  };
  const Case cases[] = {
      {"moved inside a",
       [](Transform&, Transform& a1, Transform&, Transform&) { a1.SetAsLastSibling(); }, true,
       false},
      {"reparented inside a",
       [](Transform&, Transform& a1, Transform& a2, Transform&) { a2.SetParent(&a1); }, true,
       false},
      {"moved from a to b",
       [](Transform&, Transform&, Transform& a2, Transform& b) { a2.SetParent(&b); }, true, true},
      {"taken out of a",
       [](Transform&, Transform&, Transform& a2, Transform&) { a2.SetParent(nullptr); }, true,
       false},
      {"b moved under a",
       [](Transform& a, Transform&, Transform&, Transform& b) { b.SetParent(&a); }, true, true},
      {"nothing but a move in space",
       [](Transform&, Transform& a1, Transform&, Transform&) {
         a1.SetPosition({1, 2, 3});
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld t;
    Transform& a = t.world.CreateObject("a")->GetTransform();
    // Made before a2, so SetAsLastSibling has a real change of order to make.
    Transform& a1 = t.world.CreateObject("a1", &a)->GetTransform();
    Transform& a2 = t.world.CreateObject("a2", &a)->GetTransform();
    Transform& b = t.world.CreateObject("b")->GetTransform();
    const std::uint64_t aBefore = a.TreeStamp();
    // Read through the same transform before and after. In the row that moves b under a, b is no
    // longer a root by then, but its stamp must still differ.
    const std::uint64_t bBefore = b.TreeStamp();
    c.change(a, a1, a2, b);
    EXPECT_EQ(a.TreeStamp() != aBefore, c.aChanges);
    EXPECT_EQ(b.TreeStamp() != bBefore, c.bChanges);
  }
}
