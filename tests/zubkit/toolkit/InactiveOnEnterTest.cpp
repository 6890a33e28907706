/*
 * Plays states on two animators from one HookScene built with a single behaviour object, and
 * checks that entering "Out" switches off just the object of the animator that entered it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/InactiveOnEnter.hpp"

namespace {

using activation_test::HookScene;
using engine::ClipAnimator;

TEST(InactiveOnEnterTest, EnteringItsStateDeactivatesOnlyThatAnimatorsObject) {
  HookScene s(std::make_shared<Zubkit::StateMachineBehaviours::InactiveOnEnter>());
  ClipAnimator& a = *s.animators[0];
  ClipAnimator& b = *s.animators[1];
  a.Play("Idle");
  EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
  a.Play("Out");
  EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
  // The component keeps its own enabled flag; only its object goes inactive, so SetActive(true)
  // below is enough to bring it back.
  EXPECT_TRUE(a.Enabled());
  EXPECT_TRUE(b.GetSceneObject().ActiveSelf());
  b.Play("Out");
  EXPECT_FALSE(b.GetSceneObject().ActiveSelf());
  // Shown again, the animator replays its default state and stays shown.
  a.GetSceneObject().SetActive(true);
  EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

}  // namespace
