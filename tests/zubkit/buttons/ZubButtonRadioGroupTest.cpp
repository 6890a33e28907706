/*
 * Checks that a radio group keeps at most one of its radios selected and tells them so through ON
 * and OFF signals. Build authors three radios under a button group; on the first frame the radio
 * group selects the default one, if its index is valid, and then sends the radios their states. A
 * later click sends OFF to the old selection and ON to the new. The tests read the result from
 * marker objects and the order of the signals from a shared log.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonRadioGroup.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zub_test::ButtonScene;
using zub_test::RecordingHandler;
using Zubkit::ZubButton;
using Zubkit::ZubButtonRadio;
using Zubkit::ZubButtonRadioGroup;

// Larger than the button height of 150, so neighbours are 50 apart and a tap hits one radio at
// most.
constexpr float kPitch = 200.0f;

// Three radio buttons in a column, each with a "selected" and an "unselected"
// marker object; the handlers log as "0.", "1.", "2.".
class ZubButtonRadioGroupTest : public ::testing::Test {
 protected:
  void Build(int defaultSelectIndex, int eachDelayEnter = 0) {
    engine::Template tmpl{"radios", [&](engine::SceneObject& root) {
                            auto* group = root.AddComponent<Zubkit::ZubButtonGroup>();
                            group->eachDelayEnter = eachDelayEnter;
                            radioGroup = root.AddComponent<ZubButtonRadioGroup>();
                            radioGroup->defaultSelectIndex = defaultSelectIndex;
                            engine::World& w = root.GetWorld();
                            for (int i = 0; i < 3; ++i) {
                              engine::SceneObject* o =
                                  w.CreateObject("radio" + std::to_string(i), &root.GetTransform());
                              auto* rect = o->AddComponent<engine::RectTransform>();
                              rect->SetSizeDelta({300, 150});
                              rect->SetAnchoredPosition({0, kPitch * static_cast<float>(1 - i)});
                              o->AddComponent<engine::Image>();
                              o->AddComponent<RecordingHandler>(log, std::to_string(i) + ".");
                              ZubButton* b = o->AddComponent<ZubButton>();
                              ZubButtonRadio* r = b->AddRadio();
                              engine::SceneObject* on = w.CreateObject("on", &o->GetTransform());
                              engine::SceneObject* off = w.CreateObject("off", &o->GetTransform());
                              // The radio switches these objects with its state, which lets Marks
                              // read the selection without asking the group.
                              r->activesOnSelect = {on};
                              r->activesOnUnselect = {off};
                              radios.push_back(r);
                              markers.push_back({on, off});
                            }
                          }};
    s.t.world.Instantiate(tmpl, &s.canvas->GetTransform());
  }
  // Screen point over radio i.
  engine::Vector2 At(int i) {
    // Mirrors the anchored positions in Build: radio 0 lies 200 above the centre, radio 1 on it,
    // radio 2 200 below. Change both together.
    return ButtonScene::kCentre + engine::Vector2{0, kPitch * static_cast<float>(1 - i)};
  }
  // "1" if radio i shows as selected, "0" if unselected, "?" if the markers disagree.
  std::string Marks() {
    std::string out;
    for (const auto& [on, off] : markers) {
      out += on->ActiveSelf() && !off->ActiveSelf()
                 ? '1'
                 : (!on->ActiveSelf() && off->ActiveSelf() ? '0' : '?');
    }
    return out;
  }
  std::vector<std::string> Switches() {
    std::vector<std::string> out;
    for (const std::string& l : log) {
      // Keeps entries like "1.onoff:ON" and drops "1.send:Click", in their logged order.
      if (l.find("onoff:") != std::string::npos) out.push_back(l);
    }
    return out;
  }

  std::vector<std::string> log;  // before the scene, whose teardown still logs
  ButtonScene s;
  ZubButtonRadioGroup* radioGroup = nullptr;
  std::vector<ZubButtonRadio*> radios;
  std::vector<std::pair<engine::SceneObject*, engine::SceneObject*>> markers;
};

TEST_F(ZubButtonRadioGroupTest, TheDefaultIsSelectedOnTheFirstFrameAndHearsItTwice) {
  Build(1);
  EXPECT_THAT(Switches(), IsEmpty());  // nothing before the first frame
  s.t.Step();
  EXPECT_EQ(radioGroup->selectingButton.Get(), radios[1]);
  EXPECT_EQ(Marks(), "010");
  // The first ON comes from selecting the default; the other three come from the pass that sends
  // the radios their states, which is why radio 1 hears ON again.
  EXPECT_THAT(Switches(), ElementsAre("1.onoff:ON", "0.onoff:OFF", "1.onoff:ON", "2.onoff:OFF"));
  for (ZubButtonRadio* r : radios) EXPECT_EQ(r->group.Get(), radioGroup);
}

TEST_F(ZubButtonRadioGroupTest, ANegativeDefaultSelectsNoneAndAllHearOff) {
  Build(-1);
  s.t.Step();
  EXPECT_EQ(radioGroup->selectingButton.Get(), nullptr);
  EXPECT_EQ(Marks(), "000");
  // No selection means no leading ON, just the pass over the three radios.
  EXPECT_THAT(Switches(), ElementsAre("0.onoff:OFF", "1.onoff:OFF", "2.onoff:OFF"));
}

TEST_F(ZubButtonRadioGroupTest, ADefaultPastTheEndIsReportedAndSelectsNone) {
  // Valid indexes are 0 to 2, so 3 is one past the end; it ends like a negative default but adds a
  // warning.
  Build(3);
  s.t.Step();
  EXPECT_EQ(radioGroup->selectingButton.Get(), nullptr);
  EXPECT_EQ(Marks(), "000");
  EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Warning, "defaultSelectIndex 3"), 1);
}

TEST_F(ZubButtonRadioGroupTest, ClickingAnotherRadioMovesTheSelection) {
  Build(0);
  s.t.Step();
  log.clear();
  s.Tap(At(2));
  EXPECT_EQ(radioGroup->selectingButton.Get(), radios[2]);
  EXPECT_EQ(Marks(), "001");
  // The click look first, then the switch: old one off, new one on.
  EXPECT_THAT(
      log, ElementsAre("2.send:Hover", "2.send:Down", "2.send:Click", "0.onoff:OFF", "2.onoff:ON"));
}

TEST_F(ZubButtonRadioGroupTest, ClickingTheSelectedRadioSendsOffThenOnToIt) {
  Build(1);
  s.t.Step();
  log.clear();
  s.Tap(At(1));
  EXPECT_EQ(Marks(), "010");
  // The old selection is switched off before the new one is switched on, also when both are the
  // same radio, so an OFF heard here does not mean the selection is lost.
  EXPECT_THAT(Switches(), ElementsAre("1.onoff:OFF", "1.onoff:ON"));
}

TEST_F(ZubButtonRadioGroupTest, RadiosOfAStaggeredGroupAreSetWhileStillHidden) {
  // With 100 ms between entries radio 2 is not due before 200 ms, yet after one frame, about 17
  // ms, its markers and signals are already set.
  Build(2, 100);
  s.t.Step();
  EXPECT_EQ(Marks(), "001");
  EXPECT_THAT(Switches(), ElementsAre("2.onoff:ON", "0.onoff:OFF", "1.onoff:OFF", "2.onoff:ON"));
}

}  // namespace
