/*
 * Exercises a relay that turns button events into calls of its listeners, and checks which events
 * set it off and how long it waits first. Build makes a button whose relay has a given mask and
 * wait mode, the tests drive the pointer through ButtonScene, and a listener stores the frame
 * number of the invoke in fired. Waits are therefore checked as frame differences: at 60 fps a
 * frame lasts about 16.7 ms, so 250 ms is 15 frames.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonEvents.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"
#include "zubkit/buttons/ZubButtonToggle.hpp"

namespace {

using ::testing::ElementsAre;
using zub_test::ButtonScene;
using zub_test::Ev;
using Zubkit::ZubButton;
using Zubkit::ZubButtonEvents;
using Mode = Zubkit::ZubButtonEvents::EnWaitMode;

class ZubButtonEventsTest : public ::testing::Test {
 protected:
  // A button with a relay; `withScale` puts a scale handler (all states 100 ms) before it.
  void Build(Ev names, Mode mode, int delay = 0, bool withScale = false) {
    // The callback sets up the relay before the button's first enter animation: with First in the
    // mask, fired already has one entry when Build returns.
    button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
      if (withScale) {
        auto* scale = b.AddSimpleScale();
        scale->so = std::make_shared<const Zubkit::ZubSoButtonScale>();
        scale->scaleChangeTransform = &o;
      }
      relay = b.AddEvents();
      relay->EventNames = names;
      relay->WaitMode = mode;
      relay->DelayMiliSeconds = delay;
      // This listener has no owner, so it still runs after the relay or the button's object is
      // gone.
      relay->Events.AddListener([this] { fired.push_back(s.t.world.GetTime().frameCount); });
    });
  }
  int Frame() { return s.t.world.GetTime().frameCount; }

  // Before the scene: the world's teardown still reaches the relay.
  std::vector<int> fired;        // frame of each invoke
  std::vector<std::string> ran;  // names logged by further listeners
  ButtonScene s;
  ZubButton* button = nullptr;
  ZubButtonEvents* relay = nullptr;
};

TEST_F(ZubButtonEventsTest, AClickRelayFiresOnceAClickAndNotOnHoverDownOrExit) {
  Build(Ev::Click, Mode::NoWait);
  s.Move(ButtonScene::kCentre);
  s.Down(ButtonScene::kCentre);
  EXPECT_TRUE(fired.empty());
  s.Up(ButtonScene::kCentre);
  EXPECT_THAT(fired, ElementsAre(Frame()));
  s.Move(ButtonScene::kAway);
  s.t.Step(10);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ZubButtonEventsTest, AutoSyncWaitsForTheLooksClickTransition) {
  Build(Ev::Click, Mode::AutoSync, 0, true);
  EXPECT_EQ(relay->SyncTargetName(), "ZubButtonSimpleScale");
  s.Tap(ButtonScene::kCentre);
  const int clickFrame = Frame();
  EXPECT_TRUE(fired.empty());
  s.t.Step(10);
  // 100 ms at 60 fps: six frames after the click.
  EXPECT_THAT(fired, ElementsAre(clickFrame + 6));
}

TEST_F(ZubButtonEventsTest, AutoSyncWithNothingToSyncToFiresAtOnce) {
  Build(Ev::Click, Mode::AutoSync);
  // SyncTargetName answers "Missing" when the object has no look, and the wait then drops out
  // altogether instead of lasting a frame.
  EXPECT_EQ(relay->SyncTargetName(), "Missing");
  s.Tap(ButtonScene::kCentre);
  EXPECT_THAT(fired, ElementsAre(Frame()));
}

struct WriteHereCase {
  int delay;
  int framesAfter;
};
// GoogleTest calls PrintTo to show the parameter in test output; without it the struct would
// appear as raw bytes.
void PrintTo(const WriteHereCase& c, std::ostream* os) { *os << c.delay << " ms"; }

class ZubButtonEventsWriteHereTest : public ZubButtonEventsTest,
                                     public ::testing::WithParamInterface<WriteHereCase> {};

// The scale handler's 100 ms would mean 6 frames in each case, so the expected 0 and 15 show that
// the written delay alone counts.
TEST_P(ZubButtonEventsWriteHereTest, WaitsTheWrittenTimeEvenBesideALook) {
  Build(Ev::Down, Mode::WriteHere, GetParam().delay, true);
  s.Down(ButtonScene::kCentre);
  const int downFrame = Frame();
  s.t.Step(30);
  EXPECT_THAT(fired, ElementsAre(downFrame + GetParam().framesAfter));
}

// A negative delay acts like 0 and fires in the frame of the press; 250 ms at 60 fps is 0.25 * 60
// = 15 frames.
INSTANTIATE_TEST_SUITE_P(Delays, ZubButtonEventsWriteHereTest,
                         ::testing::Values(WriteHereCase{0, 0}, WriteHereCase{-5, 0},
                                           WriteHereCase{250, 15}));

TEST_F(ZubButtonEventsTest, NoWaitIgnoresTheLook) {
  // Both sources of a wait are present, 500 ms written and 100 ms from the look, and neither may
  // hold the event back.
  Build(Ev::Down, Mode::NoWait, 500, true);
  s.Down(ButtonScene::kCentre);
  EXPECT_THAT(fired, ElementsAre(Frame()));
}

TEST_F(ZubButtonEventsTest, FirstInTheMaskFiresOnEveryEnterAnimation) {
  Build(Ev::First, Mode::NoWait);
  EXPECT_EQ(fired.size(), 1u);  // on creation
  button->GetSceneObject().SetActive(false);
  button->GetSceneObject().SetActive(true);
  EXPECT_EQ(fired.size(), 3u);  // the reset on deactivation and the next showing
  button->SetEnabled(false);
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(ZubButtonEventsTest, WithFirstAndIdleTheFirstEventComesAheadOfIdle) {
  // Synced to the look, First (0 ms) and Idle (100 ms) fire apart, in that order.
  Build(Ev::First | Ev::Idle, Mode::AutoSync, 0, true);
  // Read straight after Build. The 0 ms wait for First still ends a frame later, at created + 1,
  // while the 100 ms for Idle give created + 6.
  const int created = Frame();
  s.t.Step(10);
  EXPECT_THAT(fired, ElementsAre(created + 1, created + 6));
}

// A tap switches the toggle from OFF to ON. The mask holds ON alone, so a toggle that starts OFF
// leaves fired empty.
TEST_F(ZubButtonEventsTest, OnInTheMaskFiresWhenAToggleSwitchesOn) {
  button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject&, ZubButton& b) {
    b.AddToggle();
    relay = b.AddEvents();
    relay->EventNames = Ev::ON;
    relay->WaitMode = Mode::NoWait;
    relay->Events.AddListener([this] { fired.push_back(Frame()); });
  });
  s.t.Step();  // the toggle starts OFF
  EXPECT_TRUE(fired.empty());
  s.Tap(ButtonScene::kCentre);
  EXPECT_THAT(fired, ElementsAre(Frame()));
}

TEST_F(ZubButtonEventsTest, AThrowingDelayedListenerIsReportedAndTheButtonCarriesOn) {
  Build(Ev::Click, Mode::WriteHere, 100);
  // Added after the recording listener, so that one has already run when this throws. The
  // exception ends up as one Error log entry and does not leave Step.
  relay->Events.AddListener([] { throw std::runtime_error("listener failed"); });
  s.Tap(ButtonScene::kCentre);
  s.t.Step(10);
  EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Error, "listener failed"), 1);
  EXPECT_EQ(fired.size(), 1u);  // the listener before it ran
  s.Tap(ButtonScene::kCentre);
  s.t.Step(10);
  EXPECT_EQ(fired.size(), 2u);
}

// --- A wait is tied to no object --------------------------------------------------------

enum class Gone { RelayAtFrameEnd, ButtonObjectAtOnce };
// One wait mode paired with one way of losing the relay: Destroy on the component, or
// DestroyImmediate on the whole button object, which takes the look along.
struct OutliveCase {
  const char* name;
  Mode mode;
  Gone gone;
  int framesAfter;  // after the click
};
void PrintTo(const OutliveCase& c, std::ostream* os) { *os << c.name; }

class ZubButtonEventsOutliveTest : public ZubButtonEventsTest,
                                   public ::testing::WithParamInterface<OutliveCase> {};

TEST_P(ZubButtonEventsOutliveTest, ARelayDestroyedDuringItsWaitStillFiresWhenTheWaitEnds) {
  const OutliveCase& c = GetParam();
  // The written 250 ms count in the WriteHere cases (15 frames); the AutoSync cases ignore them
  // and keep the look's 100 ms (6 frames).
  Build(Ev::Click, c.mode, 250, true);
  s.Tap(ButtonScene::kCentre);
  const int clickFrame = Frame();
  // Taken while the relay is alive, since the raw pointer must not be read after the destruction.
  // The handle tests false once its component is gone.
  engine::Handle<ZubButtonEvents> gone(relay);
  if (c.gone == Gone::RelayAtFrameEnd) {
    s.t.world.Destroy(relay);
  } else {
    s.t.world.DestroyImmediate(&button->GetSceneObject());
  }
  s.t.Step(30);
  EXPECT_FALSE(gone);
  EXPECT_THAT(fired, ElementsAre(clickFrame + c.framesAfter));
  EXPECT_EQ(s.Routines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZubButtonEventsOutliveTest,
    ::testing::Values(OutliveCase{"WriteHereRelay", Mode::WriteHere, Gone::RelayAtFrameEnd, 15},
                      OutliveCase{"WriteHereObject", Mode::WriteHere, Gone::ButtonObjectAtOnce, 15},
                      // The look's length is taken when the wait starts: the look may go too.
                      OutliveCase{"AutoSyncRelay", Mode::AutoSync, Gone::RelayAtFrameEnd, 6},
                      OutliveCase{"AutoSyncObject", Mode::AutoSync, Gone::ButtonObjectAtOnce, 6}),
    [](const ::testing::TestParamInfo<OutliveCase>& info) { return info.param.name; });

TEST_F(ZubButtonEventsTest, AListenerWhoseOwnerIsGoneWhenTheWaitEndsDoesNotRun) {
  Build(Ev::Click, Mode::WriteHere, 250);
  engine::SceneObject* leaving = s.t.world.CreateObject("leaving");
  engine::SceneObject* staying = s.t.world.CreateObject("staying");
  // A listener given an owner is skipped if that owner no longer exists at invoke time. Naming the
  // relay as owner ties the listener to the relay's life, unlike the one from Build.
  relay->Events.AddListener(leaving, [this] { ran.push_back("leaving"); });
  relay->Events.AddListener(staying, [this] { ran.push_back("staying"); });
  relay->Events.AddListener(relay, [this] { ran.push_back("relay"); });
  s.Tap(ButtonScene::kCentre);
  const int clickFrame = Frame();
  s.t.world.Destroy(leaving);
  s.t.world.Destroy(relay);
  s.t.Step(30);
  EXPECT_THAT(fired, ElementsAre(clickFrame + 15));  // owned by no one
  EXPECT_THAT(ran, ElementsAre("staying"));
}

TEST_F(ZubButtonEventsTest, TheDelayedInvokeRunsTheListenersAsTheyAreWhenTheWaitEnds) {
  Build(Ev::Click, Mode::WriteHere, 250);
  // The list is changed during the wait. A copy taken at the click would run "removed" and miss
  // "added"; the expected result is the reverse.
  const engine::ListenerId removed =
      relay->Events.AddListener([this] { ran.push_back("removed"); });
  s.Tap(ButtonScene::kCentre);
  relay->Events.RemoveListener(removed);
  relay->Events.AddListener([this] { ran.push_back("added"); });
  s.t.Step(30);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_THAT(ran, ElementsAre("added"));
}

TEST_F(ZubButtonEventsTest, AWaitStartedWhileAnotherWorldIsCurrentRunsOnTheRelaysWorld) {
  Build(Ev::Click, Mode::WriteHere, 250);
  ButtonScene other;  // now the current world, as a tool's second world would be
  relay->OnEventSend(Ev::Click);
  // Thirty frames of the other world are twice the wait, yet nothing may fire until the relay's
  // own world has run its 15.
  other.t.Step(30);
  EXPECT_TRUE(fired.empty());
  s.t.Step(15);
  EXPECT_EQ(fired.size(), 1u);
}

// --- Scaled time and the sync target ---------------------------------------------------

struct ScaledWaitCase {
  const char* name;
  Mode mode;
  float timeScale;
  int framesAfter;  // after the click; -1: not within a second
};
void PrintTo(const ScaledWaitCase& c, std::ostream* os) { *os << c.name; }

class ZubButtonEventsScaledTest : public ZubButtonEventsTest,
                                  public ::testing::WithParamInterface<ScaledWaitCase> {};

TEST_P(ZubButtonEventsScaledTest, WaitsRunOnScaledTime) {
  const ScaledWaitCase& c = GetParam();
  Build(Ev::Click, c.mode, 250, true);  // AutoSync: the look's 100 ms; WriteHere: 250 ms
  s.t.world.GetTime().timeScale = c.timeScale;
  s.Tap(ButtonScene::kCentre);
  const int clickFrame = Frame();
  s.t.Step(60);
  if (c.framesAfter < 0) {
    EXPECT_TRUE(fired.empty());
  } else {
    EXPECT_THAT(fired, ElementsAre(clickFrame + c.framesAfter));
  }
}

// Doubled time moves 33.3 ms a frame. 250 ms then need 7.5 frames, which becomes 8 because a wait
// ends on the first frame at or past its time; 100 ms need 3.
INSTANTIATE_TEST_SUITE_P(
    Scales, ZubButtonEventsScaledTest,
    ::testing::Values(ScaledWaitCase{"WriteHereNormal", Mode::WriteHere, 1.0f, 15},
                      ScaledWaitCase{"WriteHereDouble", Mode::WriteHere, 2.0f, 8},
                      ScaledWaitCase{"WriteHerePaused", Mode::WriteHere, 0.0f, -1},
                      ScaledWaitCase{"AutoSyncNormal", Mode::AutoSync, 1.0f, 6},
                      ScaledWaitCase{"AutoSyncDouble", Mode::AutoSync, 2.0f, 3},
                      ScaledWaitCase{"AutoSyncPaused", Mode::AutoSync, 0.0f, -1}),
    [](const ::testing::TestParamInfo<ScaledWaitCase>& info) { return info.param.name; });

// The two looks differ in length so that the frame count tells which one was used: 100 ms gives 6
// frames, 300 ms gives 18.
struct SyncOrderCase {
  const char* name;
  std::vector<std::string> parts;  // in component order: "scale" (100 ms), "tint" (300 ms), "relay"
  std::string target;
  int framesAfter;
};
void PrintTo(const SyncOrderCase& c, std::ostream* os) { *os << c.name; }

class ZubButtonEventsSyncOrderTest : public ZubButtonEventsTest,
                                     public ::testing::WithParamInterface<SyncOrderCase> {};

TEST_P(ZubButtonEventsSyncOrderTest, TheFirstLookOnTheObjectSetsTheWait) {
  const SyncOrderCase& c = GetParam();
  button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
    for (const std::string& part : c.parts) {
      if (part == "scale") {
        auto* scale = b.AddSimpleScale();
        scale->so = std::make_shared<const Zubkit::ZubSoButtonScale>();
        scale->scaleChangeTransform = &o;
      } else if (part == "tint") {
        Zubkit::ZubSoButtonTint look;
        look.Click_duration = 300;
        b.AddSimpleTint()->so = std::make_shared<const Zubkit::ZubSoButtonTint>(look);
      } else {
        // WaitMode is left at its default here, and the expected 6 and 18 frames hold only if that
        // default syncs to a look.
        relay = b.AddEvents();
        relay->EventNames = Ev::Click;
        relay->Events.AddListener([this] { fired.push_back(Frame()); });
      }
    }
  });
  // The name is asked for once all parts are on, so a relay added first still finds a look added
  // after it.
  EXPECT_EQ(relay->SyncTargetName(), c.target);
  s.Tap(ButtonScene::kCentre);
  const int clickFrame = Frame();
  s.t.Step(30);
  EXPECT_THAT(fired, ElementsAre(clickFrame + c.framesAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ZubButtonEventsSyncOrderTest,
    ::testing::Values(
        SyncOrderCase{"ScaleFirst", {"scale", "tint", "relay"}, "ZubButtonSimpleScale", 6},
        SyncOrderCase{"TintFirst", {"tint", "scale", "relay"}, "ZubButtonSimpleTint", 18},
        // Where the relay sits does not matter: the first look on the object does.
        SyncOrderCase{"RelayFirst", {"relay", "tint", "scale"}, "ZubButtonSimpleTint", 18}),
    [](const ::testing::TestParamInfo<SyncOrderCase>& info) { return info.param.name; });

// The queries read WaitMode as it stands, so changing the field after creation takes effect at
// once.
TEST_F(ZubButtonEventsTest, WaitModeTests) {
  Build(Ev::Click, Mode::WriteHere);
  EXPECT_TRUE(relay->IsWriteHere());
  EXPECT_FALSE(relay->IsAutoSync());
  relay->WaitMode = Mode::AutoSync;
  EXPECT_TRUE(relay->IsAutoSync());
}

}  // namespace
