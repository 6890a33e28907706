/*
 * Checks how a button group brings in the buttons below it. With a non-zero eachDelayEnter it
 * hides them and shows button i at firstDelay + i * eachDelayEnter ms, in scaled time; with 0 it
 * leaves them as authored and just initialises them. Build authors a group with buttons a, b and
 * c, whose EnterTimes handlers write their enter animations and times to a shared log, and the
 * tests step the world and compare that log and the active flags with the schedule.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonGroup.hpp"

namespace {

using ::testing::ElementsAre;
using zub_test::ButtonScene;
using zub_test::Ev;
using Zubkit::ZubButton;
using Zubkit::ZubButtonGroup;

// Logs "<name>@<ms>" for each enter animation of its button.
class EnterTimes : public engine::Component, public Zubkit::IZubButtonEventHandler {
 public:
  // Holds a reference to the caller's vector, so that vector must outlive the component.
  EnterTimes(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void SetProvider(ZubButton*) override {}
  void OnStartEnterAnim(Ev ev) override {
    // Adding 0.5 before the cast rounds to the nearest ms, so a summed time such as 499.99 still
    // gives 500. An entry reads "a:Idle@500".
    const int ms = static_cast<int>(GetWorld().GetTime().time * 1000.0 + 0.5);
    log_.push_back(name_ + ":" + Zubkit::ToString(ev) + "@" + std::to_string(ms));
  }
  void OnEventSend(Ev) override {}
  void OnEventSend_ON_OFF(Ev) override {}

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class ZubButtonGroupTest : public ::testing::Test {
 protected:
  // A group with three buttons, the middle one on a nested object, the last
  // one authored inactive.
  void Build(int firstDelay, int eachDelayEnter) {
    engine::Template tmpl{"group", [&](engine::SceneObject& root) {
                            // The group goes on while the root has no children yet; its button
                            // list is filled later, once the tree is built.
                            group = root.AddComponent<ZubButtonGroup>();
                            group->firstDelay = firstDelay;
                            group->eachDelayEnter = eachDelayEnter;
                            engine::World& w = root.GetWorld();
                            const char* names[] = {"a", "b", "c"};
                            for (int i = 0; i < 3; ++i) {
                              engine::Transform* parent = &root.GetTransform();
                              if (i == 1) parent = &w.CreateObject("row", parent)->GetTransform();
                              engine::SceneObject* o = w.CreateObject(names[i], parent);
                              o->AddComponent<EnterTimes>(log, names[i]);
                              buttons.push_back(o->AddComponent<ZubButton>());
                            }
                            buttons[2]->GetSceneObject().SetActive(false);
                          }};
    s.t.world.Instantiate(tmpl, &s.canvas->GetTransform());
  }
  bool Shown(int i) { return buttons[static_cast<std::size_t>(i)]->GetSceneObject().ActiveSelf(); }

  std::vector<std::string> log;  // before the scene, whose teardown still logs
  ButtonScene s;
  ZubButtonGroup* group = nullptr;
  std::vector<ZubButton*> buttons;
};

// An eachDelayEnter of 0 turns the staggering off, so the firstDelay of 500 has no effect and the
// entries carry 0 ms.
TEST_F(ZubButtonGroupTest, WithoutStaggeringTheButtonsStayAsAuthoredButAreInitialised) {
  Build(500, 0);
  ASSERT_EQ(group->buttons.size(), 3u);
  EXPECT_EQ(group->buttons[1].Get(), buttons[1]);  // hierarchy order, through nested objects
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_TRUE(buttons[2]->inited);  // though never awake
  EXPECT_THAT(log, ElementsAre("a:Idle@0", "b:Idle@0"));
  EXPECT_EQ(s.Routines(), 0u);
  s.t.StepSeconds(1.0f);
  EXPECT_FALSE(Shown(2));
}

TEST_F(ZubButtonGroupTest, ButtonsEnterOneAfterAnotherAt500And600And700Ms) {
  Build(500, 100);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  for (ZubButton* b : buttons) EXPECT_TRUE(b->requiredDelay);
  s.t.Step(29);  // 483 ms
  EXPECT_FALSE(Shown(0));
  s.t.Step();  // 500 ms
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  // 30 + 12 = 42 frames at 60 fps are 700 ms, which covers both b at 600 and c at 700.
  s.t.Step(12);  // 700 ms
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(2));
  // One enter animation each, at its time: enabling them did not start a second one.
  EXPECT_THAT(log, ElementsAre("a:Idle@500", "b:Idle@600", "c:Idle@700"));
  for (ZubButton* b : buttons) {
    EXPECT_FALSE(b->requiredDelay);
    EXPECT_EQ(b->state, Ev::Idle);
  }
}

TEST_F(ZubButtonGroupTest, AStaggeredButtonWorksLikeAnyOtherOnceShown) {
  Build(0, 100);
  s.t.StepSeconds(0.5f);
  // Hiding and showing it again runs its enter animation as usual.
  buttons[0]->GetSceneObject().SetActive(false);
  // Cleared after the hide, so that the log holds just what the second showing writes.
  log.clear();
  buttons[0]->GetSceneObject().SetActive(true);
  EXPECT_THAT(log, ElementsAre("a:Idle@500"));
}

TEST_F(ZubButtonGroupTest, DestroyingTheGroupMidEntryLeavesTheRestHidden) {
  Build(500, 100);
  // At 550 ms a has entered and b is due at 600, so the group goes between two entries.
  s.t.StepSeconds(0.55f);
  ASSERT_TRUE(Shown(0));
  engine::Handle<ZubButton> last(buttons[2]);
  // The group alone: its buttons live on.
  s.t.world.Destroy(group);
  s.t.StepSeconds(0.5f);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonGroupTest, AButtonDestroyedWhileHiddenIsSkippedAndTheOthersKeepTheirTimes) {
  Build(500, 100);
  // b leaves a gap in the schedule: c keeps its own 500 + 2 * 100 = 700 ms and does not move up to
  // 600.
  s.t.world.Destroy(&buttons[1]->GetSceneObject());
  s.t.StepSeconds(1.0f);
  EXPECT_THAT(log, ElementsAre("a:Idle@500", "c:Idle@700"));
}

struct ScaledEntryCase {
  float timeScale;
  std::vector<int> shownAt;  // frame each button appears in; empty: none within 100 frames
};
void PrintTo(const ScaledEntryCase& c, std::ostream* os) { *os << "x" << c.timeScale; }

class ZubButtonGroupTimeTest : public ZubButtonGroupTest,
                               public ::testing::WithParamInterface<ScaledEntryCase> {};

TEST_P(ZubButtonGroupTimeTest, TheEntryWaitsRunOnScaledTime) {
  const ScaledEntryCase& c = GetParam();
  s.t.world.GetTime().timeScale = c.timeScale;
  Build(500, 100);
  std::vector<int> shownAt;
  for (int frame = 1; frame <= 100; ++frame) {
    s.t.Step();
    // A while loop, since more than one button could appear in a frame. The size check comes first
    // and keeps Shown within the vector after the third.
    while (shownAt.size() < buttons.size() && Shown(static_cast<int>(shownAt.size()))) {
      shownAt.push_back(s.t.world.GetTime().frameCount);
    }
  }
  EXPECT_EQ(shownAt, c.shownAt);
  EXPECT_EQ(log.size(), c.shownAt.size());  // one enter animation per button shown
}

// A frame moves 16.7 ms times the scale. At 2 that is 33.3 ms, so 500, 600 and 700 ms fall on
// frames 15, 18 and 21; at 0.5 it is 8.3 ms and they take 60, 72 and 84.
INSTANTIATE_TEST_SUITE_P(Scales, ZubButtonGroupTimeTest,
                         ::testing::Values(ScaledEntryCase{1.0f, {30, 36, 42}},
                                           ScaledEntryCase{2.0f, {15, 18, 21}},
                                           ScaledEntryCase{0.5f, {60, 72, 84}},
                                           ScaledEntryCase{0.0f, {}}),
                         [](const ::testing::TestParamInfo<ScaledEntryCase>& info) {
                           // GoogleTest names may not contain a dot, so the scale is multiplied by
                           // 10: 0.5 becomes "x5" and 2 becomes "x20".
                           return "x" + std::to_string(static_cast<int>(info.param.timeScale * 10));
                         });

}  // namespace
