/*
 * Checks that an animator is disabled on entering the state that carries the hook, while its
 * object and the other animator stay active.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/DisableOnEnter.hpp"

namespace {

using activation_test::HookScene;
using engine::ClipAnimator;

TEST(DisableOnEnterTest, EnteringItsStateDisablesOnlyThatAnimator) {
  HookScene s(std::make_shared<Zubkit::StateMachineBehaviours::DisableOnEnter>());
  ClipAnimator& a = *s.animators[0];
  ClipAnimator& b = *s.animators[1];
  a.Play("Idle");
  // Entering a different state must leave it enabled.
  EXPECT_TRUE(a.Enabled());
  a.Play("Out");
  EXPECT_FALSE(a.Enabled());
  EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
  // The entered state stays current, so disabling does not undo the transition.
  EXPECT_EQ(a.CurrentStateName(), "Out");
  EXPECT_TRUE(b.Enabled());
  b.Play("Out");
  EXPECT_FALSE(b.Enabled());
}

}  // namespace
