/*
 * Runs ClipAnimator inside a small world and checks the poses it writes, its state changes and the
 * hooks it calls. Playing a state applies the clip's first pose at once, and later world steps
 * advance it through the AnimationSystem. The fixture builds a three-level hierarchy whose names
 * serve as track paths, and the tests read results back from transforms, the graphic or a log.
 * States are normally added while the root is inactive, because enabling the animator starts its
 * default state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/anim/AnimatedFloatTarget.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/ClipAnimator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::AnimationClip;
using engine::ClipAnimator;
using engine::Color;
using engine::StateBehaviour;
using engine::Vector3;

constexpr float kDt = 0.25f;  // exact in binary, so key values come out exact

// At kDt each step moves x by 2.5. The icon's scale has no key after 0.5 s, so it stays at 2 for
// the second half of the clip.
std::shared_ptr<const AnimationClip> Slide(bool loop = false) {
  auto clip = std::make_shared<AnimationClip>("slide", 1.0f, loop);
  clip->AddPositionKey("", 0.0f, {0, 0, 0}).AddPositionKey("", 1.0f, {10, 0, 0});
  clip->AddScaleKey("Icon", 0.0f, {1, 1, 1}).AddScaleKey("Icon", 0.5f, {2, 2, 2});
  return clip;
}

// A single key holds x for the whole clip, so x tells which state was applied last.
std::shared_ptr<const AnimationClip> Still(float x) {
  auto clip = std::make_shared<AnimationClip>("still", 1.0f);
  clip->AddPositionKey("", 0.0f, {x, 0, 0});
  return clip;
}

// Holds the log by reference, so the vector must outlive the recorder. Attaching one recorder to
// several states puts their events in a single sequence.
class Recorder : public StateBehaviour {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(ClipAnimator&, const std::string& state) override {
    log_.push_back("enter:" + state);
  }
  void OnStateExit(ClipAnimator&, const std::string& state) override {
    log_.push_back("exit:" + state);
  }

 private:
  std::vector<std::string>& log_;
};

class OnEnter : public StateBehaviour {
 public:
  explicit OnEnter(std::function<void(ClipAnimator&)> fn) : fn_(std::move(fn)) {}
  void OnStateEnter(ClipAnimator& a, const std::string&) override { fn_(a); }

 private:
  std::function<void(ClipAnimator&)> fn_;
};

// Accepts only "fill" and returns false for other names. It starts at -1, a value the test clip
// never writes, so an untouched sink can't pass for one set to 0.
class FloatSink : public engine::Component, public engine::AnimatedFloatTarget {
 public:
  bool SetAnimatedFloat(std::string_view name, float value) override {
    if (name != "fill") return false;
    fill = value;
    return true;
  }
  float fill = -1.0f;
};

// Track paths are relative to the root that carries the animator: "" is Button itself, "Icon" its
// child and "Icon/Glow" the grandchild.
class ClipAnimatorTest : public ::testing::Test {
 protected:
  ClipAnimatorTest() {
    root = t.world.CreateObject("Button");
    icon = t.world.CreateObject("Icon", &root->GetTransform());
    glow = t.world.CreateObject("Glow", &icon->GetTransform());
    graphic = icon->AddComponent<engine::Graphic>();
  }

  // States are set up before the animator is first enabled, as a scene builder does.
  ClipAnimator* MakeAnimator(const std::function<void(ClipAnimator&)>& setup) {
    // Adding the component under an inactive root holds back its enabling until SetActive(true)
    // below. The animator therefore comes back already in its default state unless setup turned
    // automatic play off.
    root->SetActive(false);
    ClipAnimator* a = root->AddComponent<ClipAnimator>();
    setup(*a);
    root->SetActive(true);
    return a;
  }
  ClipAnimator* MakeAnimator() {
    return MakeAnimator([](ClipAnimator& a) { a.AddState("Slide", Slide()); });
  }
  void Step(int frames = 1) { t.Step(frames, kDt); }
  float X() const { return root->GetTransform().LocalPosition().x; }
  float IconScale() const { return icon->GetTransform().LocalScale().x; }
  std::vector<std::string> Names(const ClipAnimator& a) const {
    std::vector<std::string> out;
    for (const auto& s : a.GetStates()) out.push_back(s.name);
    return out;
  }

  testing_support::TestWorld t;
  // The world owns these objects. After a test destroys one, its pointer here must not be used
  // again.
  engine::SceneObject* root;
  engine::SceneObject* icon;
  engine::SceneObject* glow;
  engine::Graphic* graphic;
};

TEST_F(ClipAnimatorTest, PlayedStateFollowsItsKeysFrameByFrame) {
  ClipAnimator* a = MakeAnimator();
  // This offset must vanish as soon as Play runs, since row 0 expects x = 0 before any step.
  root->GetTransform().SetLocalPosition({-5, 0, 0});
  ASSERT_TRUE(a->Play("Slide"));
  struct Expect {
    float x, scale, normalized;
    bool playing;
  };
  // At 0.25 s the scale is halfway from 1 to 2, hence 1.5. Playing turns false in the same step
  // that reaches normalized time 1, not one step later.
  const Expect frames[] = {{0.0f, 1.0f, 0.0f, true},  // the first pose applies at once
                           {2.5f, 1.5f, 0.25f, true}, {5.0f, 2.0f, 0.5f, true},
                           {7.5f, 2.0f, 0.75f, true}, {10.0f, 2.0f, 1.0f, false},
                           {10.0f, 2.0f, 1.0f, false}};  // holds its last pose
  for (int i = 0; i < 6; ++i) {
    if (i > 0) Step();
    EXPECT_FLOAT_EQ(X(), frames[i].x) << i;
    EXPECT_FLOAT_EQ(IconScale(), frames[i].scale) << i;
    EXPECT_FLOAT_EQ(a->NormalizedTime(), frames[i].normalized) << i;
    EXPECT_EQ(a->IsPlaying(), frames[i].playing) << i;
  }
  EXPECT_EQ(a->CurrentStateName(), "Slide");
  // A finished state remains current by name but no longer counts as playing.
  EXPECT_FALSE(a->IsPlaying("Slide"));
}

TEST_F(ClipAnimatorTest, LoopingStateWrapsAndKeepsCountingTime) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) { a.AddState("Loop", Slide(true)); });
  // Five steps make 1.25 s. The pose is sampled at 0.25 s into the second round, giving 2.5, while
  // normalized time keeps the whole rounds.
  Step(5);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.25f);
  EXPECT_TRUE(a->IsPlaying("Loop"));
}

TEST_F(ClipAnimatorTest, StateSpeedScalesTime) {
  // At speed 2 a 0.25 s step covers 0.5 s of the clip, so the one-second clip ends after two
  // steps.
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) { a.AddState("Fast", Slide(), 2.0f); });
  Step();
  EXPECT_FLOAT_EQ(X(), 5.0f);
  Step();
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_FALSE(a->IsPlaying());
}

TEST_F(ClipAnimatorTest, PlayRestartsTheSameState) {
  ClipAnimator* a = MakeAnimator();
  Step(3);
  a->Play("Slide");
  EXPECT_FLOAT_EQ(X(), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(ClipAnimatorTest, DefaultStatePlaysOnEveryEnable) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) {
    a.AddState("Idle", Still(1.0f));
    a.AddState("Slide", Slide());
    a.SetDefaultState("Slide");
  });
  EXPECT_EQ(a->CurrentStateName(), "Slide");
  EXPECT_TRUE(a->IsPlaying());
  Step(2);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  a->SetEnabled(false);
  Step(2);
  EXPECT_FLOAT_EQ(X(), 5.0f) << "a disabled animator does not advance";
  a->SetEnabled(true);
  EXPECT_FLOAT_EQ(X(), 0.0f) << "enabling restarts the default state";
}

TEST_F(ClipAnimatorTest, WithoutANamedDefaultTheFirstStateIsDefault) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) {
    a.AddState("Idle", Still(3.0f));
    a.AddState("Slide", Slide());
  });
  EXPECT_EQ(a->CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(X(), 3.0f);
  EXPECT_TRUE(a->IsDefaultState(a->GetStates()[0]));
  EXPECT_FALSE(a->IsDefaultState(a->GetStates()[1]));
}

TEST_F(ClipAnimatorTest, PlayAutomaticallyOffLeavesItIdle) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) {
    a.AddState("Slide", Slide());
    a.SetPlayAutomatically(false);
  });
  EXPECT_EQ(a->CurrentStateName(), "");
  EXPECT_FALSE(a->IsPlaying());
}

TEST_F(ClipAnimatorTest, UnknownStateIsRefusedAndChangesNothing) {
  ClipAnimator* a = MakeAnimator();
  Step();
  EXPECT_FALSE(a->Play("Nope"));
  EXPECT_FALSE(a->CrossFade("Nope", 0.1f));
  EXPECT_EQ(a->CurrentStateName(), "Slide");
  // Play and CrossFade each log one warning, hence two.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "no state named 'Nope'"), 2);
  // The refused calls must not disturb the running slide, which goes on from 0.25 s to 0.5 s.
  Step();
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(ClipAnimatorTest, EachPropertyKindFollowsItsTrack) {
  glow->SetActive(false);
  // The fill track has the path "", so the component that takes the value sits on the root, beside
  // the animator.
  FloatSink* sink = root->AddComponent<FloatSink>();
  auto clip = std::make_shared<AnimationClip>("all", 1.0f);
  clip->AddActiveKey("Icon/Glow", 0.0f, false).AddActiveKey("Icon/Glow", 0.5f, true);
  clip->AddColorKey("Icon", 0.0f, Color(1, 0, 0, 1)).AddColorKey("Icon", 1.0f, Color(0, 0, 1, 0));
  clip->AddEulerKey("Icon", 0.0f, {0, 0, 0}).AddEulerKey("Icon", 1.0f, {0, 90, 0});
  clip->AddFloatKey("", "fill", 0.0f, 0.0f).AddFloatKey("", "fill", 1.0f, 1.0f);
  MakeAnimator([&](ClipAnimator& a) { a.AddState("All", clip); });

  Step();
  EXPECT_FALSE(glow->ActiveSelf());
  // A quarter of the way from opaque red to transparent blue: red falls to 0.75, blue rises to
  // 0.25 and alpha falls to 0.75.
  EXPECT_EQ(graphic->GetColor(), Color(0.75f, 0.0f, 0.25f, 0.75f));
  EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().y, 22.5f, 1e-3f);
  EXPECT_FLOAT_EQ(sink->fill, 0.25f);
  Step();
  EXPECT_TRUE(glow->ActiveSelf()) << "an inactive child is found and switched on";
  EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(sink->fill, 0.5f);
}

TEST_F(ClipAnimatorTest, MissingOrDestroyedTargetsAreSkipped) {
  auto clip = std::make_shared<AnimationClip>("c", 1.0f);
  clip->AddPositionKey("", 0.0f, {0, 0, 0}).AddPositionKey("", 1.0f, {10, 0, 0});
  clip->AddScaleKey("Icon", 0.0f, {1, 1, 1}).AddScaleKey("Icon", 1.0f, {3, 3, 3});
  clip->AddScaleKey("No/Such/Child", 0.0f, {5, 5, 5});
  clip->AddColorKey("", 0.0f, Color::Red());  // the root has no Graphic
  MakeAnimator([&](ClipAnimator& a) { a.AddState("C", clip); });
  Step();
  // The icon has already been animated for one step, so the next step covers a target that was
  // found and then went away, unlike the path below that never matched. The root's own track must
  // still reach 5.
  t.world.DestroyImmediate(icon);
  Step();
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(ClipAnimatorTest, DestroyedAnimatorLeavesTheSystem) {
  MakeAnimator();
  auto& system = t.world.Service<engine::AnimationSystem>();
  EXPECT_EQ(system.AnimatorCount(), 1);
  // Destroy is deferred, so the count is read only after further steps.
  t.world.Destroy(root);
  Step(2);
  EXPECT_EQ(system.AnimatorCount(), 0);
}

TEST_F(ClipAnimatorTest, CrossFadeBlendsFromTheCurrentPose) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) {
    a.AddState("Slide", Slide());
    a.SetPlayAutomatically(false);
  });
  root->GetTransform().SetLocalPosition({100, 0, 0});
  ASSERT_TRUE(a->CrossFade("Slide", 0.5f));
  // The fade starts with no weight on the clip, so the pose is unchanged at first.
  EXPECT_FLOAT_EQ(X(), 100.0f);
  Step();
  // Halfway through the 0.5 s fade the clip itself has moved on to 2.5, and the result lies midway
  // between that and the starting 100: 51.25. The clip runs during the fade instead of waiting for
  // it.
  EXPECT_FLOAT_EQ(X(), 100.0f + (2.5f - 100.0f) * 0.5f);
  Step();
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(ClipAnimatorTest, CrossFadeTurnsEulerAnglesTheShortWay) {
  auto clip = std::make_shared<AnimationClip>("turn", 1.0f);
  clip->AddEulerKey("", 0.0f, {0, 10, 0});
  ClipAnimator* a = MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Turn", clip);
    a.SetPlayAutomatically(false);
  });
  root->GetTransform().SetLocalEulerAngles({0, 350, 0});
  a->CrossFade("Turn", 0.5f);
  Step();
  // From 350 to 10 degrees the short way is 20 degrees forward, so half the fade lands on 360,
  // read back as 0. Plain blending of the numbers would give 180.
  EXPECT_NEAR(root->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ClipAnimatorTest, UnscaledAnimatorMovesWhileTimeIsFrozen) {
  ClipAnimator* a = MakeAnimator();
  // With a time scale of 0 the step adds no scaled time, so x stays at 0 until the animator is
  // switched to unscaled time.
  t.world.GetTime().timeScale = 0.0f;
  Step();
  EXPECT_FLOAT_EQ(X(), 0.0f);
  a->SetUnscaledTime(true);
  Step();
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

// Animation lands after every Update, so LateUpdate sees (and may correct) the pose.
TEST_F(ClipAnimatorTest, PoseIsAppliedBetweenUpdateAndLateUpdate) {
  // Update writes -1 in every frame. If animation ran before Update, LateUpdate would see -1
  // instead of 2.5.
  struct Fighter : engine::Component {
    void Update() override { GetTransform().SetLocalPosition({-1, 0, 0}); }
    void LateUpdate() override { seen = GetTransform().LocalPosition().x; }
    float seen = 0.0f;
  };
  Fighter* f = root->AddComponent<Fighter>();
  MakeAnimator();
  Step();
  EXPECT_FLOAT_EQ(f->seen, 2.5f);
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(ClipAnimatorTest, StateListCanBeRebuiltAndSorted) {
  // What the button library does when its state mask changes: keep the default
  // state and the wanted ones, add the missing ones, default first then by order.
  const std::vector<std::string> order = {"First", "Idle", "Hover", "Down", "Cancel", "Click"};
  const std::vector<std::string> wanted = {"Click", "Idle"};
  ClipAnimator* a = root->AddComponent<ClipAnimator>();
  a->AddState("Default", Still(0.0f));
  a->AddState("Hover", Still(1.0f));
  a->AddState("Down", Still(2.0f));
  a->SetDefaultState("Default");

  // The index advances only past a kept state, because a removal moves the next one into the same
  // slot. Default stays at 0, Hover is removed from slot 1, then Down from that same slot.
  for (std::size_t i = 0; i < a->GetStates().size();) {
    const auto& s = a->GetStates()[i];
    const bool keep =
        a->IsDefaultState(s) || std::find(wanted.begin(), wanted.end(), s.name) != wanted.end();
    if (keep) {
      ++i;
    } else {
      a->RemoveState(s.name);
    }
  }
  for (const auto& name : wanted) {
    // A null clip is accepted, which lets a state exist by name before it has an animation.
    if (a->FindState(name) == nullptr) a->AddState(name, nullptr);
  }
  // The default ranks -1, ahead of the rest; Idle ranks 1 and Click 5. A name missing from the
  // order list would rank 6 and go last.
  auto rank = [&](const ClipAnimator::State& s) {
    if (a->IsDefaultState(s)) return -1;
    return static_cast<int>(std::find(order.begin(), order.end(), s.name) - order.begin());
  };
  a->SortStates([&](const auto& x, const auto& y) { return rank(x) < rank(y); });
  EXPECT_EQ(Names(*a), (std::vector<std::string>{"Default", "Idle", "Click"}));

  // The whole list can also be replaced wholesale.
  std::vector<ClipAnimator::State> copy = a->GetStates();
  std::reverse(copy.begin(), copy.end());
  a->SetStates(std::move(copy));
  EXPECT_EQ(Names(*a), (std::vector<std::string>{"Click", "Idle", "Default"}));
  EXPECT_FALSE(a->RemoveState("Hover"));
}

TEST_F(ClipAnimatorTest, PlayingStateSurvivesItsRemovalFromTheList) {
  ClipAnimator* a = MakeAnimator();
  // The current state keeps running without its list entry, but Play looks names up in the list
  // and so refuses it afterwards.
  a->RemoveState("Slide");
  Step();
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_TRUE(a->IsPlaying("Slide"));
  EXPECT_FALSE(a->Play("Slide"));
}

TEST_F(ClipAnimatorTest, StateWithoutAClipBecomesCurrentButDoesNotPlay) {
  ClipAnimator* a = MakeAnimator([](ClipAnimator& a) { a.AddState("Empty", nullptr); });
  EXPECT_EQ(a->CurrentStateName(), "Empty");
  EXPECT_FALSE(a->IsPlaying());
  // Nothing is checked afterwards: the step only has to get through a current state with a null
  // clip.
  Step();
}

TEST_F(ClipAnimatorTest, HooksSeeEnterAndExitInOrder) {
  std::vector<std::string> log;
  auto hook = std::make_shared<Recorder>(log);
  ClipAnimator* a = MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Idle", Still(1.0f));
    a.AddState("Slide", Slide());
    a.AddBehaviour("Idle", hook);
    a.AddBehaviour("Slide", hook);
  });
  // Enabling has already entered Idle, so the log starts there. Playing the current state again
  // exits and re-enters it, and Stop adds an exit with no enter after it.
  a->Play("Slide");
  a->Play("Slide");
  a->Stop();
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Idle", "exit:Idle", "enter:Slide", "exit:Slide",
                                           "enter:Slide", "exit:Slide"}));
  EXPECT_EQ(a->CurrentStateName(), "");
  EXPECT_FALSE(a->AddBehaviour("Nope", hook));
}

TEST_F(ClipAnimatorTest, EnterHookSeesTheFirstPoseAlready) {
  float seen = -1.0f;
  MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Idle", Still(7.0f));
    a.AddBehaviour("Idle", std::make_shared<OnEnter>([&](ClipAnimator& an) {
                     seen = an.GetTransform().LocalPosition().x;
                   }));
  });
  // The hook reads 7, not the object's earlier position, so the pose is written before hooks run.
  EXPECT_EQ(seen, 7.0f);
}

TEST_F(ClipAnimatorTest, EnterHookMayDisableTheAnimator) {
  ClipAnimator* a = MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Idle", Still(0.0f));
    a.AddState("Hide", Slide());
    a.AddBehaviour("Hide",
                   std::make_shared<OnEnter>([](ClipAnimator& an) { an.SetEnabled(false); }));
  });
  // The hook disables the animator while Play is still running. Play must not enable or register
  // it again: x stays at Slide's first value through two steps, and the system counts no
  // animators.
  a->Play("Hide");
  EXPECT_FALSE(a->Enabled());
  Step(2);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_EQ(t.world.Service<engine::AnimationSystem>().AnimatorCount(), 0);
}

TEST_F(ClipAnimatorTest, EnterHookMayDeactivateTheObject) {
  ClipAnimator* a = MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Idle", Still(0.0f));
    a.AddState("Gone", Still(4.0f));
    a.AddBehaviour("Gone", std::make_shared<OnEnter>(
                               [](ClipAnimator& an) { an.GetSceneObject().SetActive(false); }));
  });
  a->Play("Gone");
  EXPECT_FALSE(root->ActiveSelf());
  // The pose of the entered state was applied before its hook switched the object off, so x is 4
  // and not Idle's 0.
  EXPECT_FLOAT_EQ(X(), 4.0f);
  Step();
}

TEST_F(ClipAnimatorTest, EnterHookMayPlayAnotherState) {
  std::vector<std::string> log;
  auto recorder = std::make_shared<Recorder>(log);
  ClipAnimator* a = MakeAnimator([&](ClipAnimator& a) {
    a.AddState("Intro", Still(9.0f));
    a.AddState("Slide", Slide());
    a.AddBehaviour("Intro", recorder);
    // Hooks run in the order they were added, so this one starts Slide between the two recorders.
    a.AddBehaviour("Intro", std::make_shared<OnEnter>([](ClipAnimator& an) { an.Play("Slide"); }));
    // Would record a second enter if the outer start carried on after the nested one.
    a.AddBehaviour("Intro", recorder);
    a.AddBehaviour("Slide", recorder);
  });
  EXPECT_EQ(a->CurrentStateName(), "Slide");
  // The first recorder logs the enter. The nested Play then exits Intro, which reaches both
  // recorders, and enters Slide. The outer start stops there, so the last recorder gets an exit
  // without ever having had an enter.
  EXPECT_EQ(log,
            (std::vector<std::string>{"enter:Intro", "exit:Intro", "exit:Intro", "enter:Slide"}));
  // One step from Slide's start gives 2.5, so the outer start has not written Intro's 9 over the
  // nested state.
  Step();
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

}  // namespace
