/*
 * Activates and deactivates a UIStatus on a small logged UI and compares the whole log, which pins
 * down the order: show, hide, colour, sprite, then animation. The second test empties or destroys
 * targets and checks that the remaining entries still run.
 */
#include <gtest/gtest.h>

#include "tests/zubkit/toolkit/UIStatusTestScene.hpp"
#include "zubkit/toolkit/UIStatus.hpp"

namespace {

using activation_test::StatusScene;

TEST(UIStatusTest, ActivateAndDeactivateRunTheirListsInOrder) {
  StatusScene s;
  const Zubkit::UIStatus idle = s.MakeStatus("Idle");
  // MakeStatus creates objects that report to the same log, so their entries are dropped before
  // the call under test.
  s.log.clear();
  idle.Activate();
  EXPECT_EQ(s.log, StatusScene::Activated("Idle", "none"));
  EXPECT_EQ(s.animator->CurrentStateName(), "IdleOn");
  s.log.clear();
  idle.Deactivate();
  // The colour changes before the sprite, so its entry still shows "IdleOn" from the activation.
  EXPECT_EQ(s.log, StatusScene::Deactivated("Idle", "IdleOn"));
  EXPECT_EQ(s.face->GetSprite()->name, "IdleOff");
}

TEST(UIStatusTest, DestroyedTargetsAndMissingColoursAreSkipped) {
  StatusScene s;
  Zubkit::UIStatus idle = s.MakeStatus("Idle");
  const engine::Color before = s.face->GetColor();
  idle.colorChangeOnActivate.front().color = nullptr;
  idle.spriteChangeOnActivate.front().sprite = nullptr;
  s.log.clear();
  idle.Activate();
  // No ColorSo: the colour stays; an empty sprite is set like any other.
  EXPECT_EQ(s.log, (activation_test::Log{"on:Idle+", "off:Idle-", "play:IdleOn sprite=none"}));
  EXPECT_EQ(s.face->GetColor(), before);

  s.t.world.DestroyImmediate(&s.face->GetSceneObject());
  s.t.world.DestroyImmediate(&s.animator->GetSceneObject());
  // This is the object Deactivate would hide, so showing "Idle-" is the one effect left to log.
  s.t.world.DestroyImmediate(s.t.world.Find("Idle+"));
  s.log.clear();
  idle.Deactivate();
  EXPECT_EQ(s.log, (activation_test::Log{"on:Idle-"}));
}

}  // namespace
