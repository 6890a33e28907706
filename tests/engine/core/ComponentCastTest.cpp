#include <gtest/gtest.h>

#include "engine/core/ComponentCast.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Component;
using engine::ComponentCast;

struct IHurt {
  virtual ~IHurt() = default;
  int hurt = 0;
};
struct ILoot {
  virtual ~ILoot() = default;
  int loot = 0;
};
struct Plain : Component {};
// Its interfaces sit at offsets from its Component part, so a cast has to move the pointer.
struct Rock : Component, IHurt, ILoot {};
struct Chest : Rock {};

// The remembered answer is dynamic_cast's, for every pair of component and
// target type, however often and in whatever order it is asked.
TEST(ComponentCast, AnswersAsDynamicCastDoesEveryTime) {
  testing_support::TestWorld t;
  engine::SceneObject* o = t.world.CreateObject("o");
  Component* components[] = {o->AddComponent<Plain>(), o->AddComponent<Rock>(),
                             o->AddComponent<Chest>(), nullptr};
  for (int round = 0; round < 3; ++round) {
    for (Component* c : components) {
      EXPECT_EQ(ComponentCast<IHurt>(c), dynamic_cast<IHurt*>(c));
      EXPECT_EQ(ComponentCast<ILoot>(c), dynamic_cast<ILoot*>(c));
      EXPECT_EQ(ComponentCast<Rock>(c), dynamic_cast<Rock*>(c));
      EXPECT_EQ(ComponentCast<Chest>(c), dynamic_cast<Chest*>(c));
      EXPECT_EQ(ComponentCast<const ILoot>(static_cast<const Component*>(c)),
                dynamic_cast<const ILoot*>(c));
      EXPECT_EQ(ComponentCast<Component>(c), c);
    }
  }
  ASSERT_NE(ComponentCast<ILoot>(components[2]), nullptr);
  ComponentCast<ILoot>(components[2])->loot = 7;
  EXPECT_EQ(o->GetComponent<Chest>()->loot, 7);
  EXPECT_EQ(o->GetComponent<ILoot>(), static_cast<ILoot*>(o->GetComponent<Rock>()));
}

}  // namespace
