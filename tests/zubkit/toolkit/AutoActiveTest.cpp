/*
 * Checks which objects an AutoActive switches when it is enabled or disabled, by itself or through
 * its host. Effect runs each event from two known starting states and writes the changes as a
 * short string such as "+a -i", which the tests compare. The targets are stored in the order a, i,
 * ad, id, and that order fixes the order of names in the string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/AutoActive.hpp"

namespace {

using engine::SceneObject;
using Zubkit::AutoActive;

// Four targets, one per list: "a" (activeArray), "i" (inactiveArray), "ad" and
// "id" (the two lists for disabling).
class AutoActiveTest : public ::testing::Test {
 protected:
  AutoActiveTest() {
    for (const char* name : {"a", "i", "ad", "id"}) targets.push_back(t.world.CreateObject(name));
    // The lists are filled inside the build, so they are in place when the component is first
    // enabled.
    host = activation_test::Build(t.world, "host", [&](SceneObject& o) {
      auto* c = o.AddComponent<AutoActive>();
      c->activeArray = {targets[0]};
      c->inactiveArray = {targets[1]};
      c->activeArrayOnDisable = {targets[2]};
      c->inactiveArrayOnDisable = {targets[3]};
      auto_ = c;
    });
  }

  // What `event` does to the targets: "+x" for each it switches on (from all
  // off), "-x" for each it switches off (from all on).
  std::string Effect(const std::function<void()>& arm, const std::function<void()>& event) {
    std::string out;
    // Two passes are needed because switching off an object that is already off leaves no mark.
    // For "+a -i", the all-off pass reveals +a and the all-on pass reveals -i.
    for (const bool from : {false, true}) {
      // Arming can itself fire the opposite lists, so the targets are reset after it and not
      // before.
      arm();
      for (SceneObject* o : targets) o->SetActive(from);
      event();
      for (SceneObject* o : targets) {
        if (o->ActiveSelf() != from) out += (from ? " -" : " +") + o->Name();
      }
    }
    // Each entry is added with a space in front, so the first character is dropped.
    return out.empty() ? out : out.substr(1);
  }
  std::string OnEnable() {
    return Effect([&] { auto_->SetEnabled(false); }, [&] { auto_->SetEnabled(true); });
  }
  std::string OnDisable() {
    return Effect([&] { auto_->SetEnabled(true); }, [&] { auto_->SetEnabled(false); });
  }

  testing_support::TestWorld t;
  std::vector<SceneObject*> targets;
  SceneObject* host;
  AutoActive* auto_ = nullptr;
};

// Had the disable lists run as well, "id" would be off.
TEST_F(AutoActiveTest, TheFirstEnableAppliesListsSetInTheBuild) {
  // Created active, all four: only the enable lists have run.
  EXPECT_TRUE(targets[0]->ActiveSelf());
  EXPECT_FALSE(targets[1]->ActiveSelf());
  EXPECT_TRUE(targets[2]->ActiveSelf());
  EXPECT_TRUE(targets[3]->ActiveSelf());
}

// The counts say how often each swap is called before the events. One SwawpActive exchanges the
// two active lists, so enabling then switches on "ad" and disabling switches on "a"; a second call
// cancels the first.
struct SwapCase {
  const char* name;
  int swapActive;
  int swapInactive;
  const char* onEnable;
  const char* onDisable;
};

TEST_F(AutoActiveTest, EnableAndDisableListsFollowTheSwaps) {
  const SwapCase cases[] = {
      {"NoSwap", 0, 0, "+a -i", "+ad -id"},           {"SwawpActive", 1, 0, "+ad -i", "+a -id"},
      {"SwawpInactive", 0, 1, "+a -id", "+ad -i"},    {"Both", 1, 1, "+ad -id", "+a -i"},
      {"SwawpActiveTwice", 2, 0, "+a -i", "+ad -id"},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.swapActive; ++i) auto_->SwawpActive();
    for (int i = 0; i < c.swapInactive; ++i) auto_->SwawpInactive();
    EXPECT_EQ(OnEnable(), c.onEnable);
    EXPECT_EQ(OnDisable(), c.onDisable);
    // Undo, so each row starts from the lists as built.
    if (c.swapActive % 2 != 0) auto_->SwawpActive();
    // An odd count leaves the lists exchanged and needs one more swap; an even count has already
    // restored them.
    if (c.swapInactive % 2 != 0) auto_->SwawpInactive();
  }
}

TEST_F(AutoActiveTest, DeactivatingTheHostRunsTheDisableLists) {
  EXPECT_EQ(Effect([&] { host->SetActive(true); }, [&] { host->SetActive(false); }), "+ad -id");
  EXPECT_EQ(Effect([&] { host->SetActive(false); }, [&] { host->SetActive(true); }), "+a -i");
}

// The inactive list is applied after the active one, so the shared object ends off. It therefore
// shows no "+a" in the all-off pass and "-a" in the all-on pass.
TEST_F(AutoActiveTest, AnObjectInBothListsEndsInactive) {
  auto_->inactiveArray.push_back(targets[0]);
  auto_->inactiveArrayOnDisable.push_back(targets[2]);
  EXPECT_EQ(OnEnable(), "-a -i");
  EXPECT_EQ(OnDisable(), "-ad -id");
}

TEST_F(AutoActiveTest, DestroyedTargetsAreSkipped) {
  t.world.DestroyImmediate(targets[0]);
  t.world.DestroyImmediate(targets[3]);
  // The higher index goes first, since erasing the front would shift the rest. The test drops its
  // own pointers because Effect touches every target, while the component's lists keep their
  // entries for the destroyed objects.
  targets.erase(targets.begin() + 3);
  targets.erase(targets.begin());
  EXPECT_EQ(OnEnable(), "-i");
  EXPECT_EQ(OnDisable(), "+ad");
}

}  // namespace
