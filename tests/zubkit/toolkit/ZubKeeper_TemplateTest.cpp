/*
 * Adds the active and the inactive marker component to two objects and reads each back through
 * their shared base, whose ActiveOnSave tells them apart.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/ZubKeeper_Template.hpp"

namespace {

TEST(ZubKeeper_TemplateTest, ToolingReadsTheMarkerThroughTheBase) {
  testing_support::TestWorld t;
  engine::SceneObject* shown = t.world.CreateObject("shown");
  shown->AddComponent<Zubkit::ZubKeeper_Template_Active>();
  engine::SceneObject* hidden = t.world.CreateObject("hidden");
  hidden->AddComponent<Zubkit::ZubKeeper_Template_Inactive>();
  // Looking up the base type finds the derived component, so the caller need not know which one
  // was added.
  EXPECT_TRUE(shown->GetComponent<Zubkit::ZubKeeper_Template>()->ActiveOnSave());
  EXPECT_FALSE(hidden->GetComponent<Zubkit::ZubKeeper_Template>()->ActiveOnSave());
  // A marker only: it changes nothing at run time.
  t.Step();
  EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace
