/*
 * Drives a toggle attached to a button through taps and checks that its state, its two object
 * lists and its ON/OFF events agree. The toggle's fields are filled inside the configure callback,
 * before any hook runs, and the recording handler writes to the scene's shared log. Switches()
 * picks the state changes out of that log, while the order test reads the log whole.
 */
#include <gmock/gmock.h>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonToggle.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zub_test::ButtonScene;
using zub_test::RecordingHandler;
using Zubkit::ZubButton;
using Zubkit::ZubButtonToggle;

class ZubButtonToggleTest : public ::testing::TestWithParam<bool> {
 protected:
  void Build(bool defaultState) {
    s.AddButton("toggle", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
      o.AddComponent<RecordingHandler>(s.log);
      toggle = b.AddToggle();
      toggle->defaultState = defaultState;
      engine::World& w = o.GetWorld();
      on = w.CreateObject("on", &o.GetTransform());
      off = w.CreateObject("off", &o.GetTransform());
      toggle->activesIf_ON_ = {on};
      toggle->activesIf_OFF_ = {off};
    });
  }
  // Matching at position 0 alone keeps the "enter:" and "send:" lines out of the result.
  std::vector<std::string> Switches() {
    std::vector<std::string> out;
    for (const std::string& l : s.log) {
      if (l.rfind("onoff:", 0) == 0) out.push_back(l);
    }
    return out;
  }

  ButtonScene s;
  ZubButtonToggle* toggle = nullptr;
  engine::SceneObject* on = nullptr;
  engine::SceneObject* off = nullptr;
};

TEST_P(ZubButtonToggleTest, StartsInItsDefaultStateOnTheFirstFrameAndFlipsOnEachClick) {
  const bool start = GetParam();
  Build(start);
  // Building the button reports nothing; the starting state is announced by the first frame, even
  // when it is OFF.
  EXPECT_THAT(Switches(), IsEmpty());
  s.t.Step();
  const char* first = start ? "onoff:ON" : "onoff:OFF";
  const char* second = start ? "onoff:OFF" : "onoff:ON";
  EXPECT_EQ(toggle->currentState, start);
  EXPECT_EQ(on->ActiveSelf(), start);
  EXPECT_EQ(off->ActiveSelf(), !start);
  EXPECT_THAT(Switches(), ElementsAre(first));

  s.Tap(ButtonScene::kCentre);
  EXPECT_EQ(toggle->currentState, !start);
  EXPECT_EQ(on->ActiveSelf(), !start);
  EXPECT_EQ(off->ActiveSelf(), start);
  EXPECT_THAT(Switches(), ElementsAre(first, second));

  s.Tap(ButtonScene::kCentre);
  // With start true the three entries read ON, OFF, ON: one from the first frame and one from each
  // tap.
  EXPECT_THAT(Switches(), ElementsAre(first, second, first));
}

INSTANTIATE_TEST_SUITE_P(Defaults, ZubButtonToggleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "StartsOn" : "StartsOff";
                         });

TEST(ZubButtonToggleOrderTest, TheToggleFlipsAfterTheClickLook) {
  ButtonScene s;
  s.AddButton("toggle", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
    o.AddComponent<RecordingHandler>(s.log);
    b.AddToggle();
  });
  s.t.Step();
  s.Move(ButtonScene::kCentre);
  // Drops the entry and hover lines so that the tap's own remain. The toggle was off, so this flip
  // reports ON.
  s.log.clear();
  s.Tap(ButtonScene::kCentre);
  EXPECT_THAT(s.log, ElementsAre("send:Down", "send:Click", "onoff:ON"));
}

}  // namespace
