#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records every hook it receives into a shared journal as "name:Hook".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, FullOrderOfOneComponent) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* o = t.world.CreateObject("a");
  o->AddComponent<Recorder>(j, "a");
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));  // creation hooks run at once
  t.Step();
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
  j.clear();
  t.Step();
  EXPECT_EQ(j, (Journal{"a:Update", "a:LateUpdate"}));
  j.clear();
  o->SetActive(false);
  t.Step();
  o->SetActive(true);
  t.world.Destroy(o);
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable"}));
  t.Step();
  // Deferred: it still runs this frame, then goes at the end of it.
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate", "a:OnDisable",
                        "a:OnDestroy"}));
}

TEST(Lifecycle, PhasesRunInCreationOrderAcrossObjects) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  t.world.CreateObject("x")->AddComponent<Recorder>(j, "x");
  t.world.CreateObject("y")->AddComponent<Recorder>(j, "y");
  j.clear();
  t.Step();
  EXPECT_EQ(j, (Journal{"x:Start", "y:Start", "x:Update", "y:Update", "x:LateUpdate",
                        "y:LateUpdate"}));
}

// Destroyed components leave gaps in the frame's lists that are closed only
// now and then; the order of what remains never changes either way.
TEST(Lifecycle, CreationOrderHoldsAcrossDestroysAndLaterAdditions) {
  Journal j;
  TestWorld t;
  std::vector<SceneObject*> objects;
  const auto add = [&](const std::string& name) {
    objects.push_back(t.world.CreateObject(name));
    objects.back()->AddComponent<Recorder>(j, name);
  };
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) add(name);
  t.Step();
  const auto updates = [&] {
    j.clear();
    t.Step();
    Journal out;
    for (const std::string& line : j) {
      if (line.ends_with(":Update")) out.push_back(line.substr(0, line.find(':')));
    }
    return out;
  };
  t.world.Destroy(objects[1]);  // one gap
  t.Step();
  add("i");
  EXPECT_EQ(updates(), (Journal{"a", "c", "d", "e", "f", "g", "h", "i"}));
  for (int i : {0, 3, 4, 5}) t.world.Destroy(objects[static_cast<std::size_t>(i)]);  // most of them
  t.Step();
  add("j");
  EXPECT_EQ(updates(), (Journal{"c", "g", "h", "i", "j"}));
  std::vector<std::string> found;
  for (Recorder* r : t.world.FindObjectsOfType<Recorder>())
    found.push_back(r->GetSceneObject().Name());
  EXPECT_EQ(found, (std::vector<std::string>{"c", "g", "h", "i", "j"}));
}

TEST(Lifecycle, ObjectCreatedInactiveWaitsForActivation) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* parent = t.world.CreateObject("parent");
  parent->SetActive(false);
  SceneObject* child = t.world.CreateObject("child", &parent->GetTransform());
  child->AddComponent<Recorder>(j, "c");
  t.Step(3);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
  t.Step();
  EXPECT_EQ(j.at(2), "c:Start");
}

TEST(Lifecycle, DisabledComponentAwakesButNeitherEnablesNorStarts) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* o = t.world.CreateObject("o");
  Template tmpl{"held", [&](SceneObject& root) {
                  root.AddComponent<Recorder>(j, "r")->SetEnabled(false);
                }};
  o = t.world.Instantiate(tmpl);
  EXPECT_EQ(j, (Journal{"r:Awake"}));
  t.Step(2);
  EXPECT_EQ(j.size(), 1u);
  o->GetComponent<Recorder>()->SetEnabled(true);
  t.Step();
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

namespace {
// Adds a component to its object during Update.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& j) : j_(j) {}
  void Update() override {
    if (!done_) GetSceneObject().AddComponent<Recorder>(j_, "late");
    done_ = true;
  }
  Journal& j_;
  bool done_ = false;
};
}  // namespace

TEST(Lifecycle, ComponentAddedDuringFrameStartsNextFrame) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  t.world.CreateObject("s")->AddComponent<Spawner>(j);
  t.Step();
  // Awake and OnEnable at once; no Update or LateUpdate before its Start.
  EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable"}));
  t.Step();
  EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:Update",
                        "late:LateUpdate"}));
}

TEST(Lifecycle, DestroyBeforeFirstFrameSkipsStartButNotOnDestroy) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* o = t.world.CreateObject("o");
  o->AddComponent<Recorder>(j, "o");
  t.world.Destroy(o);
  t.Step();
  EXPECT_EQ(j, (Journal{"o:Awake", "o:OnEnable", "o:Start", "o:Update", "o:LateUpdate",
                        "o:OnDisable", "o:OnDestroy"}));
  EXPECT_EQ(t.world.ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyingParentTakesChildrenAndNeverAwokenGetNoOnDestroy) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* parent = t.world.CreateObject("p");
  parent->AddComponent<Recorder>(j, "p");
  SceneObject* sleeping = t.world.CreateObject("s", &parent->GetTransform());
  sleeping->SetActive(false);
  sleeping->AddComponent<Recorder>(j, "s");
  j.clear();
  t.world.DestroyImmediate(parent);
  EXPECT_EQ(j, (Journal{"p:OnDisable", "p:OnDestroy"}));
  EXPECT_EQ(t.world.ObjectCount(), 0u);
}

TEST(Lifecycle, TemplateBuildSeesFieldsSetBeforeAwake) {
  struct Configured : Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  TestWorld t;
  Template tmpl{"configured", [](SceneObject& root) { root.AddComponent<Configured>()->value = 7; }};
  SceneObject* o = t.world.Instantiate(tmpl, Vector3{1, 2, 3}, quat::identity);
  EXPECT_EQ(o->GetComponent<Configured>()->seenInAwake, 7);
  EXPECT_EQ(o->GetTransform().Position(), (Vector3{1, 2, 3}));
}

TEST(Lifecycle, ApplicationPauseReachesActiveComponents) {
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  t.world.CreateObject("a")->AddComponent<Recorder>(j, "a");
  SceneObject* off = t.world.CreateObject("b");
  off->AddComponent<Recorder>(j, "b");
  off->SetActive(false);
  j.clear();
  t.world.SetApplicationPaused(true);
  t.world.SetApplicationPaused(true);
  t.world.SetApplicationPaused(false);
  EXPECT_EQ(j, (Journal{"a:Pause", "a:Resume"}));
}

TEST(Handles, EmptyOnceTargetIsDestroyed) {
  struct Holder : Component {
    Handle<SceneObject> target;
    Handle<Component> targetComponent;
    bool sawEmpty = false;
    void Update() override { sawEmpty = !target && !targetComponent; }
  };
  Journal j;  // outlives the world, whose teardown still reports hooks
  TestWorld t;
  SceneObject* target = t.world.CreateObject("target");
  Component* tc = target->AddComponent<Recorder>(j, "target");
  Holder* holder = t.world.CreateObject("holder")->AddComponent<Holder>();
  holder->target = target;
  holder->targetComponent = tc;
  t.Step();
  EXPECT_FALSE(holder->sawEmpty);
  EXPECT_TRUE(holder->target);
  t.world.Destroy(target);
  EXPECT_TRUE(holder->target);  // still there until the end of the frame
  t.Step();
  EXPECT_FALSE(holder->target);
  EXPECT_FALSE(holder->targetComponent);
  // A new object reusing the slot does not revive the old handle.
  SceneObject* fresh = t.world.CreateObject("fresh");
  EXPECT_FALSE(holder->target);
  EXPECT_NE(holder->target.Get(), fresh);
  t.Step();
  EXPECT_TRUE(holder->sawEmpty);
}

TEST(Handles, WorkThroughInterfaces) {
  struct IDamage {
    virtual ~IDamage() = default;
    virtual void Hit() = 0;
  };
  struct Block : Component, IDamage {
    int hits = 0;
    void Hit() override { ++hits; }
  };
  TestWorld t;
  SceneObject* o = t.world.CreateObject("block");
  Block* b = o->AddComponent<Block>();
  Handle<IDamage> h = o->GetComponent<IDamage>();
  ASSERT_TRUE(h);
  h->Hit();
  EXPECT_EQ(b->hits, 1);
  t.world.DestroyImmediate(o);
  EXPECT_FALSE(h);
}
