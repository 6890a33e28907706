#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonEvents.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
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
      relay->Events.AddListener([this] { fired.push_back(s.t.world.GetTime().frameCount); });
    });
  }
  int Frame() { return s.t.world.GetTime().frameCount; }

  // Before the scene: the world's teardown still reaches the relay.
  std::vector<int> fired;  // frame of each invoke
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
  EXPECT_EQ(relay->SyncTargetName(), "Missing");
  s.Tap(ButtonScene::kCentre);
  EXPECT_THAT(fired, ElementsAre(Frame()));
}

struct WriteHereCase {
  int delay;
  int framesAfter;
};
void PrintTo(const WriteHereCase& c, std::ostream* os) { *os << c.delay << " ms"; }

class ZubButtonEventsWriteHereTest : public ZubButtonEventsTest,
                                     public ::testing::WithParamInterface<WriteHereCase> {};

TEST_P(ZubButtonEventsWriteHereTest, WaitsTheWrittenTimeEvenBesideALook) {
  Build(Ev::Down, Mode::WriteHere, GetParam().delay, true);
  s.Down(ButtonScene::kCentre);
  const int downFrame = Frame();
  s.t.Step(30);
  EXPECT_THAT(fired, ElementsAre(downFrame + GetParam().framesAfter));
}

INSTANTIATE_TEST_SUITE_P(Delays, ZubButtonEventsWriteHereTest,
                         ::testing::Values(WriteHereCase{0, 0}, WriteHereCase{-5, 0},
                                           WriteHereCase{250, 15}));

TEST_F(ZubButtonEventsTest, NoWaitIgnoresTheLook) {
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
  const int created = Frame();
  s.t.Step(10);
  EXPECT_THAT(fired, ElementsAre(created + 1, created + 6));
}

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
  relay->Events.AddListener([] { throw std::runtime_error("listener failed"); });
  s.Tap(ButtonScene::kCentre);
  s.t.Step(10);
  EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Error, "listener failed"), 1);
  EXPECT_EQ(fired.size(), 1u);  // the listener before it ran
  s.Tap(ButtonScene::kCentre);
  s.t.Step(10);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ZubButtonEventsTest, ARelayDestroyedDuringItsWaitInvokesNothing) {
  Build(Ev::Click, Mode::WriteHere, 100);
  s.Tap(ButtonScene::kCentre);
  s.t.world.Destroy(relay);
  s.t.Step(10);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonEventsTest, WaitModeTests) {
  Build(Ev::Click, Mode::WriteHere);
  EXPECT_TRUE(relay->IsWriteHere());
  EXPECT_FALSE(relay->IsAutoSync());
  relay->WaitMode = Mode::AutoSync;
  EXPECT_TRUE(relay->IsAutoSync());
}

}  // namespace
