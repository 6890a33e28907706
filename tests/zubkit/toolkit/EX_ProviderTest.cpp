/*
 * Checks how a provider component is handed to the controllers below it. The fixture builds a
 * small hierarchy whose parts append to a shared log from their awake hook, so the order of the
 * log is the order of the walk. One test hands the panel out through both EX_Provider calls and
 * compares whole logs; the other sets the provider on a single part and then destroys the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/Behaviour_Controller.hpp"
#include "zubkit/toolkit/Behaviour_Provider.hpp"
#include "zubkit/toolkit/EX_Provider.hpp"

namespace {

class Panel : public Zubkit::Behaviour_Provider {};

class PanelPart : public Zubkit::Behaviour_Controller<Panel> {
 public:
  PanelPart(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

 protected:
  void InstanceAwake(Panel* provider) override {
    // A hook run with a null provider logs the bare name, "a" instead of "a <- panel", so the two
    // cases stay distinguishable.
    log_.push_back(name_ + (provider != nullptr ? " <- " + provider->GetSceneObject().Name() : ""));
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Builds  panel(part a) / child(part b) / grandchild(part c),  panel / off(part d, inactive)
class EX_ProviderTest : public ::testing::Test {
 protected:
  EX_ProviderTest() {
    engine::World& w = t.world;
    engine::SceneObject* root = w.CreateObject("panel");
    panel = root->AddComponent<Panel>();
    root->AddComponent<PanelPart>(log, "a");
    engine::SceneObject* child = w.CreateObject("child", &root->GetTransform());
    child->AddComponent<PanelPart>(log, "b");
    w.CreateObject("grandchild", &child->GetTransform())->AddComponent<PanelPart>(log, "c");
    engine::SceneObject* off = w.CreateObject("off", &root->GetTransform());
    // Switched off before its part is added, so that part never sits on an active object.
    off->SetActive(false);
    off->AddComponent<PanelPart>(log, "d");
  }
  // The parts keep a reference to this log, so it is declared before the world and destroyed after
  // it.
  std::vector<std::string> log;
  testing_support::TestWorld t;
  Panel* panel = nullptr;
};

TEST_F(EX_ProviderTest, HandsItselfOutDepthFirstAndReachesInactiveObjectsOnlyWhenAsked) {
  Zubkit::EX_Provider::SetChildrenProvider(panel, false);
  EXPECT_EQ(log, (std::vector<std::string>{"a <- panel", "b <- panel", "c <- panel"}));
  log.clear();
  Zubkit::EX_Provider::Awake_SetProviderToChildren(panel, true);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a <- panel", "b <- panel", "c <- panel", "d <- panel"}));
}

TEST_F(EX_ProviderTest, EachSetRunsTheHookAgainAndADestroyedProviderReadsNull) {
  auto* part = panel->GetSceneObject().GetComponent<PanelPart>();
  part->SetProvider(panel);
  part->SetProvider(panel);
  // The log was not cleared first, so a count of 2 also shows that building the hierarchy ran no
  // hook.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(part->Provider(), panel);
  t.world.DestroyImmediate(panel);
  EXPECT_EQ(part->Provider(), nullptr);
}

}  // namespace
