/*
 * Tests overlap and ray queries against box and sphere colliders placed in a small test world. The
 * fixture creates the colliders, and the tests query them through the static Physics calls,
 * comparing results by collider pointer and by order. Moves made through a transform are followed
 * by a Step, a SyncTransforms or automatic syncing before a query is expected to see them. Two
 * closing tests fill a field with random shapes and check the grid's answers against a plain loop
 * over the same colliders.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsTest : public ::testing::Test {
 protected:
  // Position and angles are local to parent, so under a parent with an x scale of 2 a unit box
  // ends up 2 wide. The size goes to the collider and leaves the transform's own scale alone.
  BoxCollider* Box(const Vector3& pos, const Vector3& size = Vector3{1.0f},
                   const Vector3& euler = Vector3{0.0f}, engine::Transform* parent = nullptr) {
    auto* obj = t.world.CreateObject("box", parent);
    obj->GetTransform().SetLocalPosition(pos);
    obj->GetTransform().SetLocalEulerAngles(euler);
    auto* box = obj->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  SphereCollider* Sphere(const Vector3& pos, float radius, engine::Transform* parent = nullptr) {
    auto* obj = t.world.CreateObject("sphere", parent);
    obj->GetTransform().SetLocalPosition(pos);
    auto* s = obj->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
  }
  // The default radius makes this nearly a point probe. It still reaches 0.01 beyond p, so
  // expected misses need to lie further than that from a surface.
  std::vector<Collider*> At(const Vector3& p, float r = 0.01f,
                            engine::LayerMask mask = engine::kAllLayers) {
    return Physics::OverlapSphere(p, r, mask);
  }
  testing_support::TestWorld t;
};

// Every query answered through the grid against testing each collider in `all`.
void ExpectGridAgrees(const std::vector<Collider*>& all, engine::RandomStream& rng, int queries) {
  // Admits layers 0, 1 and 3 and leaves out layer 2, so with colliders spread over layers 0 to 3
  // the filter has something to drop.
  const engine::LayerMask mask = 0b1011;
  auto allowed = [&](Collider* c) { return ((mask >> c->GetSceneObject().Layer()) & 1u) != 0; };
  for (int q = 0; q < queries; ++q) {
    // Braces evaluate their elements left to right, so the random numbers are drawn in a fixed
    // order and the same generator state gives the same queries.
    const Vector3 c{rng.Range(-35.0f, 35.0f), rng.Range(-3.0f, 5.0f), rng.Range(-35.0f, 35.0f)};
    // Queries 0, 20, 40 and so on use a radius of 40, large against a field that reaches 30 from
    // the centre in x and z; the others stay within 3.
    const float r = q % 20 == 0 ? 40.0f : rng.Range(0.0f, 3.0f);
    std::vector<Collider*> expected;
    for (Collider* col : all) {
      if (allowed(col) && col->WorldShape().OverlapsSphere(c, r)) expected.push_back(col);
    }
    // Order counts here: expected follows the order of the list passed in, so callers must keep
    // that list complete and in creation order, or a correct answer would fail.
    ASSERT_EQ(Physics::OverlapSphere(c, r, mask), expected) << "query " << q;

    const Ray ray(c, rng.OnUnitSphere());
    const float maxDistance = q % 2 == 0 ? Physics::kInfinity : rng.Range(1.0f, 30.0f);
    std::vector<std::pair<float, Collider*>> hits;
    for (Collider* col : all) {
      RaycastHit h;
      if (allowed(col) && col->Raycast(ray, h, maxDistance)) hits.emplace_back(h.distance, col);
    }
    // Hits at equal distance are ordered by creation index, which gives the comparison one
    // definite order even when two colliders tie.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first
                                : a.second->CreationIndex() < b.second->CreationIndex();
    });
    const auto got = Physics::RaycastAll(ray, maxDistance, mask);
    ASSERT_EQ(got.size(), hits.size()) << "ray " << q;
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].GetCollider(), hits[k].second);
    RaycastHit nearest;
    ASSERT_EQ(Physics::Raycast(ray, nearest, maxDistance, mask), !hits.empty());
    if (!hits.empty()) {
      EXPECT_EQ(nearest.GetCollider(), hits[0].second) << "ray " << q;
    }
  }
}

TEST_F(PhysicsTest, OverlapFollowsRotationAndScale) {
  BoxCollider* turned = Box({0, 0, 0}, {4, 1, 0.2f}, {0, 90, 0});  // long side now along Z
  auto* parent = t.world.CreateObject("stretch");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 1, 1});
  BoxCollider* stretched = Box({0, 0, 0}, Vector3{1.0f}, Vector3{0.0f}, &parent->GetTransform());
  SphereCollider* ball = Sphere({0, 0, 0}, 0.5f, &parent->GetTransform());
  ball->GetTransform().SetLocalPosition({0, 0, 10});
  ball->GetTransform().SetLocalScale({1, 3, 1});  // radius 0.5 * max(2, 3, 1)

  struct Case {
    Vector3 p;
    std::vector<Collider*> expected;
  };
  const Case cases[] = {
      {{0, 0, 1.9f}, {turned}},      {{1.9f, 0, 0}, {}},
      {{10.95f, 0, 0}, {stretched}}, {{11.2f, 0, 0}, {}},
      {{10, 0.45f, 0}, {stretched}}, {{10, 1.45f, 10}, {ball}},
      {{11.45f, 0, 10}, {ball}},     {{11.6f, 0, 10}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(c.p), c.expected) << c.p.x << "," << c.p.y << "," << c.p.z;
  }
  RaycastHit hit;
  // The ray starts inside the turned box, which is not reported, so the first hit is the stretched
  // box's face at x 9.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100.0f));
  EXPECT_EQ(hit.GetCollider(), stretched);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);  // the stretched box spans x 9..11
  ASSERT_TRUE(Physics::Raycast(Ray({10, 5, 10}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.GetCollider(), ball);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  // Touching counts as overlapping.
  BoxCollider* plain = Box({0, 5, 0});
  EXPECT_THAT(At({0, 6, 0}, 0.5f), ElementsAre(plain));
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsCount) {
  auto* parent = t.world.CreateObject("parent");
  BoxCollider* a = Box({0, 0, 0});
  BoxCollider* b = Box({0, 0, 0}, Vector3{1.0f}, Vector3{0.0f}, &parent->GetTransform());
  EXPECT_THAT(At({0, 0, 0}), ElementsAre(a, b));
  a->SetEnabled(false);
  parent->SetActive(false);
  EXPECT_THAT(At({0, 0, 0}), IsEmpty());
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
  parent->SetActive(true);
  a->SetEnabled(true);
  // Still in creation order after re-enabling in another order.
  EXPECT_THAT(At({0, 0, 0}), ElementsAre(a, b));
  t.world.DestroyImmediate(a);
  EXPECT_THAT(At({0, 0, 0}), ElementsAre(b));
  t.world.Destroy(&b->GetSceneObject());
  t.Step();
  EXPECT_THAT(At({0, 0, 0}), IsEmpty());
}

TEST_F(PhysicsTest, LayerMasksFilterByTheObjectsLayer) {
  BoxCollider* field = Box({0, 0, 0});
  field->GetSceneObject().SetLayer(8);
  BoxCollider* other = Box({0, 0, 0.2f});
  const engine::LayerMask fieldOnly = 1u << 8;
  EXPECT_THAT(At({0, 0, 0}, 0.1f, fieldOnly), ElementsAre(field));
  EXPECT_THAT(At({0, 0, 0}, 0.1f, ~fieldOnly), ElementsAre(other));
  RaycastHit hit;
  // Without the mask the ray would meet the other box first, at z 0.7, before field's face at z
  // 0.5.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, -1}), hit, Physics::kInfinity, fieldOnly));
  EXPECT_EQ(hit.GetCollider(), field);
  // The layer is read at query time.
  other->GetSceneObject().SetLayer(8);
  EXPECT_THAT(At({0, 0, 0}, 0.1f, fieldOnly), ElementsAre(field, other));
}

TEST_F(PhysicsTest, NonAllocatingOverlapKeepsTheFirstInCreationOrder) {
  BoxCollider* a = Box({0.3f, 0, 0});
  BoxCollider* b = Box({-0.3f, 0, 0});
  Box({0, 0.3f, 0});
  std::array<Collider*, 2> buffer{};
  // Three boxes contain the origin but the buffer holds two; the return value is the number
  // written, not the number found.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer), 2);
  EXPECT_THAT(buffer, ElementsAre(a, b));
}

TEST_F(PhysicsTest, RaycastReportsTheNearestHitOnOrientedShapes) {
  BoxCollider* turned = Box({0, 0, 5}, {2, 2, 2}, {0, 45, 0});
  SphereCollider* ball = Sphere({0, 0, 10}, 1.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.GetCollider(), turned);
  const float corner = std::sqrt(2.0f);  // a 45-degree box shows its edge
  // Half the side is 1, so the half diagonal is 1.414 and the edge lies at z 3.586.
  EXPECT_NEAR(hit.distance, 5.0f - corner, 1e-4f);
  EXPECT_NEAR(hit.point.z, 5.0f - corner, 1e-4f);
  // The ray strikes the edge shared by two faces, so either face's normal is accepted as long as
  // it is level, of unit length and pointing back towards the ray.
  EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
  EXPECT_LT(hit.normal.z, 0.0f);
  EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);

  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}), hit));
  EXPECT_EQ(hit.GetCollider(), ball);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);

  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}), hit, 8.9f));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 3, 0}, {0, 0, 1}), hit));
  // A ray from inside a collider passes out of it.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1}), hit));
  EXPECT_EQ(hit.GetCollider(), turned);
}

TEST_F(PhysicsTest, RaycastAllIsSortedByDistance) {
  // The farthest collider is created first, so results left in creation order would fail, both in
  // the full list and in the buffer of two below.
  SphereCollider* far = Sphere({0, 0, 9}, 0.5f);
  BoxCollider* near = Box({0, 0, 3});
  BoxCollider* mid = Box({0, 0, 6}, Vector3{1.0f}, {30, 0, 10});
  Box({0, 5, 6});  // off the ray
  const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].GetCollider(), near);
  EXPECT_EQ(hits[1].GetCollider(), mid);
  EXPECT_EQ(hits[2].GetCollider(), far);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  std::array<RaycastHit, 2> two;
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), two), 2);
  EXPECT_EQ(two[1].GetCollider(), mid);
}

TEST_F(PhysicsTest, MovedCollidersAreSeenFromTheNextFrameOrAfterASync) {
  BoxCollider* box = Box({0, 0, 0});
  EXPECT_THAT(At({0, 0, 0}), ElementsAre(box));
  box->GetTransform().SetPosition({20, 0, 0});
  t.Step();
  EXPECT_THAT(At({0, 0, 0}), IsEmpty());
  EXPECT_THAT(At({20, 0, 0}), ElementsAre(box));
  // Moving the parent moves the collider too.
  auto* parent = t.world.CreateObject("parent");
  box->GetTransform().SetParent(&parent->GetTransform());
  parent->GetTransform().SetPosition({0, 0, -20});
  Physics::SyncTransforms();
  EXPECT_THAT(At({20, 0, -20}), ElementsAre(box));
  // Reshaping is seen at once.
  box->SetSize({50, 1, 1});
  // Half of 50 reaches 25 either way from x 20, so the box now covers x -5 to 45 and contains x 0,
  // without a Step or a sync.
  EXPECT_THAT(At({0, 0, -20}), ElementsAre(box));
  Physics::SetAutoSyncTransforms(true);
  parent->GetTransform().SetPosition({0, 7, 0});
  EXPECT_THAT(At({20, 7, 0}), ElementsAre(box));
}

TEST_F(PhysicsTest, GravityValuesDefaultAndStick) {
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(engine::Physics2D::Gravity(), engine::Vector2(0, -9.81f));
  Physics::SetGravity({1, -20, 0});
  engine::Physics2D::SetGravity({0, -20});
  EXPECT_EQ(Physics::Gravity(), Vector3(1, -20, 0));
  EXPECT_EQ(engine::Physics2D::Gravity(), engine::Vector2(0, -20));
}

// The grid must answer exactly what testing every collider would: a field of
// mixed shapes, rotations and sizes (a ground plane among small blocks)
// against many random queries.
TEST_F(PhysicsTest, GridAgreesWithTestingEveryCollider) {
  engine::RandomStream& rng = t.world.GetRandom();
  std::vector<Collider*> all;
  all.push_back(Box({0, -1, 0}, {200, 0.5f, 200}));  // spans many cells
  for (int i = 0; i < 400; ++i) {
    const Vector3 p{rng.Range(-30.0f, 30.0f), rng.Range(-2.0f, 4.0f), rng.Range(-30.0f, 30.0f)};
    if (i % 3 == 0) {
      all.push_back(Sphere(p, rng.Range(0.1f, 1.5f)));
    } else {
      const Vector3 size{rng.Range(0.2f, 2.0f), rng.Range(0.2f, 2.0f), rng.Range(0.2f, 6.0f)};
      all.push_back(Box(p, size, {rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), 0}));
    }
    all.back()->GetSceneObject().SetLayer(i % 4);
    if (i % 5 == 0) {
      all.back()->GetTransform().SetLocalScale(
          {rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f)});
    }
  }
  ExpectGridAgrees(all, rng, 200);
}

// The same after colliders move a little (within their cells) and far (out of
// them), come and go over many frames, between and without rebuilds.
TEST_F(PhysicsTest, GridStaysExactWhileCollidersMoveComeAndGo) {
  engine::RandomStream& rng = t.world.GetRandom();
  std::vector<Collider*> all;
  auto add = [&] {
    const Vector3 p{rng.Range(-30.0f, 30.0f), rng.Range(-2.0f, 4.0f), rng.Range(-30.0f, 30.0f)};
    if (rng.Range(0, 3) == 0) {
      all.push_back(Sphere(p, rng.Range(0.1f, 1.5f)));
    } else {
      all.push_back(Box(p, {rng.Range(0.2f, 2.0f), rng.Range(0.2f, 2.0f), rng.Range(0.2f, 3.0f)}));
    }
    all.back()->GetSceneObject().SetLayer(rng.Range(0, 4));
  };
  all.push_back(Box({0, -1, 0}, {200, 0.5f, 200}));
  for (int i = 0; i < 300; ++i) add();
  ExpectGridAgrees(all, rng, 20);
  for (int round = 0; round < 12; ++round) {
    // Starts at 1 so that the ground at index 0 is not moved; the removal below spares it in the
    // same way.
    for (std::size_t i = 1; i < all.size(); ++i) {
      engine::Transform& tr = all[i]->GetTransform();
      const int what = rng.Range(0, 10);
      // Of the ten values, 0 jumps anywhere in the field, 1 to 3 nudge by at most 0.05 in x and z,
      // and 4 to 9 leave the collider where it is.
      if (what == 0) {
        tr.SetLocalPosition(
            {rng.Range(-30.0f, 30.0f), rng.Range(-2.0f, 4.0f), rng.Range(-30.0f, 30.0f)});
      } else if (what < 4) {
        tr.Translate({rng.Range(-0.05f, 0.05f), 0.0f, rng.Range(-0.05f, 0.05f)});
      }
    }
    for (int k = 0; k < 5; ++k) {
      // The upper bound has to be exclusive, since all.size() would index past the end.
      const auto at = static_cast<std::size_t>(rng.Range(1, static_cast<int>(all.size())));
      // The object is destroyed while the list still holds its pointer; erase then closes the gap
      // without reordering, which keeps the list in creation order.
      t.world.DestroyImmediate(&all[at]->GetSceneObject());
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (int k = 0; k < 4; ++k) add();
    // Needed before the queries, because transform moves are picked up at the frame and this test
    // does not turn automatic syncing on.
    t.Step();
    ExpectGridAgrees(all, rng, 20);
    // An ASSERT inside the helper returns only from the helper, so the loop has to look for the
    // failure itself.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
