/*
 * Exercises two singleton bases through small components: Screen and Other on the plain one,
 * Keeper on the persistent one. Each closed type has its own slot, read through Inst(), and the
 * Screen hooks write to a file-wide log that shows who awoke and who was destroyed. The plain base
 * leaves a duplicate in place but unregistered, while the persistent one moves the first instance
 * to the root and switches later copies off. Scene reloads show what each does when a scene builds
 * its copy again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/SSSBehaviour.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace {

std::vector<std::string> gLog;

class Screen : public Zubkit::SingletonBehaviour<Screen> {
 public:
  explicit Screen(std::string name) : name(std::move(name)) {}
  std::string name;

 protected:
  void InstanceAwake() override { gLog.push_back("awake " + name); }
  // Runs for unregistered duplicates as well: "second" never logs an awake, yet its destruction is
  // logged, with the slot still held by "first".
  void OnInstanceDestroy() override {
    // The slot is still untouched here.
    gLog.push_back("destroy " + name + (Inst() != nullptr ? " (slot set)" : " (slot empty)"));
  }
};

// A second closed type: its own slot.
class Other : public Zubkit::SingletonBehaviour<Other> {
 protected:
  void InstanceAwake() override {}
};

class Keeper : public Zubkit::SSSBehaviour<Keeper> {
 public:
  // Counts hook runs per instance; a copy that was switched off at creation stays at 0.
  int awakes = 0;

 protected:
  void OnInstanceAwake() override { ++awakes; }
};

class SingletonTest : public ::testing::Test {
 protected:
  // The log is a global that outlives each fixture, so entries from an earlier test must be
  // dropped here.
  void SetUp() override { gLog.clear(); }
  Screen* AddScreen(const std::string& name) {
    return t.world.CreateObject(name)->AddComponent<Screen>(name);
  }
  testing_support::TestWorld t;
};

TEST_F(SingletonTest, TheFirstRegistersTheSecondStaysInertAndItsDestructionKeepsTheSlot) {
  Screen* first = AddScreen("first");
  Screen* second = AddScreen("second");
  EXPECT_EQ(Screen::Inst(), first);
  EXPECT_EQ(Screen::Ins(), first);
  EXPECT_TRUE(second->GetSceneObject().ActiveSelf());  // neither deactivated nor destroyed
  EXPECT_EQ(gLog, (std::vector<std::string>{"awake first"}));

  // The duplicate goes first on purpose: if any destruction cleared the slot, "first" would be
  // lost here.
  t.world.DestroyImmediate(&second->GetSceneObject());
  EXPECT_EQ(Screen::Inst(), first);
  t.world.DestroyImmediate(&first->GetSceneObject());
  EXPECT_EQ(Screen::Inst(), nullptr);
  EXPECT_EQ(gLog, (std::vector<std::string>{"awake first", "destroy second (slot set)",
                                            "destroy first (slot set)"}));
}

TEST_F(SingletonTest, EachClosedTypeHasItsOwnSlotAndANewInstanceRegistersAfterTheOldGoes) {
  Screen* screen = AddScreen("a");
  EXPECT_EQ(Other::Inst(), nullptr);
  Other* other = t.world.CreateObject("other")->AddComponent<Other>();
  EXPECT_EQ(Other::Inst(), other);
  EXPECT_EQ(Screen::Inst(), screen);

  t.world.Destroy(&screen->GetSceneObject());  // deferred: still registered this frame
  EXPECT_EQ(Screen::Inst(), screen);
  t.Step();
  EXPECT_EQ(Screen::Inst(), nullptr);
  Screen* next = AddScreen("b");
  EXPECT_EQ(Screen::Inst(), next);
}

TEST_F(SingletonTest, AKeptManagerMeetsItsDuplicateAtEveryReloadAndStaysPublished) {
  t.world.GetScenes().AddScene("Level", [](engine::World& w) {
    w.CreateObject("manager")->AddComponent<Screen>("scene copy");
  });
  t.world.GetScenes().LoadSceneNow("Level");
  Screen* kept = Screen::Inst();
  ASSERT_NE(kept, nullptr);
  // Without this the reload would destroy the registered object along with its scene, and the kept
  // pointer would dangle.
  t.world.DontDestroyOnLoad(&kept->GetSceneObject());
  for (int reload = 0; reload < 3; ++reload) {
    t.world.GetScenes().LoadScene("Level");
    t.Step();
    EXPECT_EQ(Screen::Inst(), kept) << "reload " << reload;
  }
}

TEST_F(SingletonTest, ThePersistentVariantRootsAndKeepsTheFirstAndSwitchesLaterCopiesOff) {
  t.world.GetScenes().AddScene("Level", [](engine::World& w) {
    engine::SceneObject* parent = w.CreateObject("ui");
    w.CreateObject("keeper", &parent->GetTransform())->AddComponent<Keeper>();
    // Placed after the keeper under the same parent, so it is the one that would be missed if
    // moving the keeper out upset the walk over the children.
    w.CreateObject("sibling", &parent->GetTransform())->AddComponent<Screen>("sibling");
  });
  t.world.GetScenes().LoadSceneNow("Level");
  Keeper* first = Keeper::Inst();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(first->GetTransform().Parent(), nullptr);  // made a root
  // Moving the keeper out while its parent was being woken skipped nobody.
  EXPECT_EQ(gLog, (std::vector<std::string>{"awake sibling"}));

  // A reload keeps the first and switches the scene's new copy off at creation.
  t.world.GetScenes().LoadScene("Level");
  t.Step();
  EXPECT_EQ(Keeper::Inst(), first);
  // Passing true includes inactive objects, without which the switched-off copy would be missing.
  // The kept instance comes first, so index 1 is the new copy.
  const auto keepers = t.world.FindObjectsOfType<Keeper>(true);
  ASSERT_EQ(keepers.size(), 2u);
  EXPECT_FALSE(keepers[1]->GetSceneObject().ActiveSelf());
  EXPECT_EQ(keepers[1]->awakes, 0);

  // Destroying the registered one leaves a stale slot that reads as none.
  t.world.DestroyImmediate(&first->GetSceneObject());
  EXPECT_EQ(Keeper::Inst(), nullptr);
}

}  // namespace
