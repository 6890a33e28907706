/*
 * Checks that switching an object off returns it to the position it had when it was enabled, in
 * local or in world space. One test body runs for both spaces: it records both positions, moves
 * the object and its parent, deactivates the object and compares in the chosen space.
 */
#include <gtest/gtest.h>

#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoPositionOnDisable.hpp"

namespace {

using engine::Vector3;
using toolkit_test::Near;
using Zubkit::AutoPositionOnDisable;

struct RestoreCase {
  const char* name;
  bool isLocal;
};
// Lets GoogleTest print the case by name instead of dumping its bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class AutoPositionOnDisableTest : public ::testing::TestWithParam<RestoreCase> {};

// Under a moved parent, local and world restores put the object back in their own space.
TEST_P(AutoPositionOnDisableTest, DisablingPutsItBackWhereItWasEnabled) {
  testing_support::TestWorld t;
  // The parent's offset keeps the local and world positions 10 apart on x, so the two records
  // cannot be mistaken for each other.
  engine::SceneObject* parent = toolkit_test::Build(t, "parent", Vector3{10.0f, 0.0f, 0.0f}, {});
  AutoPositionOnDisable* a = toolkit_test::Spawn<AutoPositionOnDisable>(
      t, Vector3{1.0f, 2.0f, 3.0f},
      [&](AutoPositionOnDisable& c) { c.IsLocal = GetParam().isLocal; }, &parent->GetTransform());
  engine::Transform& tr = a->GetTransform();
  const Vector3 local = tr.LocalPosition();
  const Vector3 world = tr.Position();

  tr.SetLocalPosition({-5.0f, 0.0f, 0.0f});
  // Moving the parent as well changes the offset between the spaces from (10, 0, 0) to (0, 7, 0),
  // so a restore in the wrong space misses the expected position.
  parent->GetTransform().SetLocalPosition({0.0f, 7.0f, 0.0f});
  a->GetSceneObject().SetActive(false);

  if (GetParam().isLocal) {
    EXPECT_TRUE(Near(tr.LocalPosition(), local));
  } else {
    EXPECT_TRUE(Near(tr.Position(), world));
  }
}

INSTANTIATE_TEST_SUITE_P(Spaces, AutoPositionOnDisableTest,
                         ::testing::Values(RestoreCase{"Local", true}, RestoreCase{"World", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
