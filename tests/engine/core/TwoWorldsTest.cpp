#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"

namespace {

// Tools and tests may keep two worlds alive at once. Code running in one world
// that builds under an object of the other (a manager found through a static
// handle, for example) must leave each object in the world of its parent, so
// that either world can go first without freeing the other's objects.
TEST(TwoWorldsTest, AChildIsMadeInItsParentsWorldWhicheverWorldIsAsked) {
  auto a = std::make_unique<engine::World>();
  engine::SceneObject* parent = a->CreateObject("parent");
  auto b = std::make_unique<engine::World>();
  b->MakeCurrent();

  engine::SceneObject* child = b->CreateObject("child", &parent->GetTransform());
  const engine::Template tmpl{
      "made", [](engine::SceneObject& o) { o.GetWorld().CreateObject("part", &o.GetTransform()); }};
  engine::SceneObject* made = b->Instantiate(tmpl, &parent->GetTransform());
  engine::SceneObject* placed =
      b->Instantiate(tmpl, {1.0f, 2.0f, 3.0f}, engine::quat::identity, &parent->GetTransform());
  EXPECT_EQ(&child->GetWorld(), a.get());
  EXPECT_EQ(&made->GetWorld(), a.get());
  EXPECT_EQ(&placed->GetWorld(), a.get());
  EXPECT_EQ(&b->CreateObject("root")->GetWorld(), b.get());  // a root stays where it was asked

  a.reset();  // frees its whole tree, the children b was asked for included
  b.reset();
}

}  // namespace
