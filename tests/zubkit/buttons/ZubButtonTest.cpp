/*
 * Checks how a button turns pointer callbacks, enabling and activation into states, handler calls
 * and clicks. Recording handlers write what they hear into the scene's shared log, where "enter:"
 * marks the enter animation, "send:" a state broadcast and "onoff:" a switch signal, so most
 * checks compare the log as an exact sequence. A table first calls single callbacks on a state set
 * by hand; later tests send the pointer through the event system, where one movement can cause
 * several callbacks. Tests that care about one step clear the log just before it, since building a
 * button already records an entry.
 */
#include <gmock/gmock.h>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubButtonEvents.hpp"
#include "zubkit/buttons/ZubButtonRadio.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"
#include "zubkit/buttons/ZubButtonToggle.hpp"
#include "zubkit/buttons/ZubButton_ScrollView.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zub_test::ButtonScene;
using zub_test::Ev;
using zub_test::Keep;
using zub_test::RecordingExtra;
using zub_test::RecordingHandler;
using Zubkit::ZubButton;

// --- The transition table, one callback at a time ------------------------------------

enum class Callback { Enter, Exit, Down, Up, BeginDrag, Drag, EndDrag };

// Supplies both the failure text and part of the generated test names, so each result must stay a
// plain word that is valid in an identifier.
const char* Name(Callback c) {
  switch (c) {
    case Callback::Enter:
      return "Enter";
    case Callback::Exit:
      return "Exit";
    case Callback::Down:
      return "Down";
    case Callback::Up:
      return "Up";
    case Callback::BeginDrag:
      return "BeginDrag";
    case Callback::Drag:
      return "Drag";
    case Callback::EndDrag:
      return "EndDrag";
  }
  // Reached just for a value outside the enum; it also gives the function a return on that path.
  return "?";
}

struct Row {
  Callback callback;
  bool enabled;
  // Written straight into the button, so a row can pair a state with a callback that the pointer
  // alone might not bring about.
  Ev from;
  Keep keep;
  Ev to;        // equal to `from` when nothing changes
  // Not the same as a change of state: Down while in Down, and BeginDrag while in Cancel, keep the
  // state and still broadcast it.
  bool sends;   // one broadcast of `to`
  // True in a single row, Up from Down on an enabled button. A release in another state, or while
  // disabled, must not click.
  bool clicks;  // onClick runs
};
// Declared before the table and defined after it. GoogleTest finds it by argument-dependent lookup
// and uses it to describe a row when a test fails.
void PrintTo(const Row& r, std::ostream* os);

// The levels differ in what ends the Click state. At L0 a pointer exit gives Idle; at L1 the exit
// is ignored and the next enter gives Hover; at L2 both are ignored and a press is needed.
constexpr Keep L0 = Keep::Lv0_マウスExitで解除;
constexpr Keep L1 = Keep::Lv1_再Hoverで解除;
constexpr Keep L2 = Keep::Lv2_再Downで解除;

// clang-format off
const Row kTable[] = {
    // pointer enter
    {Callback::Enter, false, Ev::Idle,    L1, Ev::Idle,    false, false},
    {Callback::Enter, false, Ev::Click,   L1, Ev::Click,   false, false},
    {Callback::Enter, true,  Ev::Click,   L2, Ev::Click,   false, false},
    {Callback::Enter, true,  Ev::Click,   L1, Ev::Hover,   true,  false},
    {Callback::Enter, true,  Ev::Click,   L0, Ev::Hover,   true,  false},
    {Callback::Enter, true,  Ev::Idle,    L1, Ev::Hover,   true,  false},
    {Callback::Enter, true,  Ev::First,   L1, Ev::First,   false, false},
    {Callback::Enter, true,  Ev::Hover,   L1, Ev::Hover,   false, false},
    {Callback::Enter, true,  Ev::Down,    L1, Ev::Down,    false, false},
    {Callback::Enter, true,  Ev::Cancel,  L1, Ev::Cancel,  false, false},
    {Callback::Enter, true,  Ev::Disable, L1, Ev::Disable, false, false},
    // pointer down
    {Callback::Down, true,  Ev::First,   L1, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Idle,    L1, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Hover,   L1, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Down,    L1, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Cancel,  L1, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Click,   L2, Ev::Down,    true,  false},
    {Callback::Down, true,  Ev::Disable, L1, Ev::Down,    true,  false},
    {Callback::Down, false, Ev::Hover,   L1, Ev::Hover,   false, false},
    // pointer up
    {Callback::Up, true,  Ev::Down,    L1, Ev::Click,   true,  true},
    {Callback::Up, true,  Ev::Idle,    L1, Ev::Idle,    false, false},
    {Callback::Up, true,  Ev::Hover,   L1, Ev::Hover,   false, false},
    {Callback::Up, true,  Ev::Cancel,  L1, Ev::Cancel,  false, false},
    {Callback::Up, true,  Ev::Click,   L1, Ev::Click,   false, false},
    {Callback::Up, true,  Ev::First,   L1, Ev::First,   false, false},
    {Callback::Up, false, Ev::Down,    L1, Ev::Down,    false, false},
    // drag begin
    {Callback::BeginDrag, true,  Ev::Idle,  L1, Ev::Cancel, true,  false},
    {Callback::BeginDrag, true,  Ev::Down,  L1, Ev::Cancel, true,  false},
    {Callback::BeginDrag, true,  Ev::Click, L1, Ev::Cancel, true,  false},
    {Callback::BeginDrag, true,  Ev::Cancel, L1, Ev::Cancel, true, false},
    {Callback::BeginDrag, false, Ev::Down,  L1, Ev::Down,   false, false},
    // drag
    {Callback::Drag, true,  Ev::Cancel, L1, Ev::Cancel, false, false},
    {Callback::Drag, true,  Ev::Down,   L1, Ev::Down,   false, false},
    {Callback::Drag, false, Ev::Cancel, L1, Ev::Cancel, false, false},
    // drag end: the enabled flag is not looked at
    {Callback::EndDrag, true,  Ev::Cancel, L1, Ev::Idle,  true,  false},
    {Callback::EndDrag, false, Ev::Cancel, L1, Ev::Idle,  true,  false},
    {Callback::EndDrag, true,  Ev::Down,   L1, Ev::Down,  false, false},
    {Callback::EndDrag, true,  Ev::Hover,  L1, Ev::Hover, false, false},
    // pointer exit
    {Callback::Exit, false, Ev::Hover,   L1, Ev::Hover,  false, false},
    {Callback::Exit, true,  Ev::Cancel,  L0, Ev::Cancel, false, false},
    {Callback::Exit, true,  Ev::Click,   L1, Ev::Click,  false, false},
    {Callback::Exit, true,  Ev::Click,   L2, Ev::Click,  false, false},
    {Callback::Exit, true,  Ev::Click,   L0, Ev::Idle,   true,  false},
    {Callback::Exit, true,  Ev::Idle,    L1, Ev::Idle,   true,  false},
    {Callback::Exit, true,  Ev::Down,    L1, Ev::Idle,   true,  false},
    {Callback::Exit, true,  Ev::Hover,   L1, Ev::Idle,   true,  false},
    {Callback::Exit, true,  Ev::First,   L1, Ev::Idle,   true,  false},
    {Callback::Exit, true,  Ev::Disable, L1, Ev::Idle,   true,  false},
};
// clang-format on

void PrintTo(const Row& r, std::ostream* os) {
  *os << Name(r.callback) << (r.enabled ? "" : " disabled") << " in " << Zubkit::ToString(r.from)
      << " Lv" << static_cast<int>(r.keep);
}

class ZubButtonTransitionTest : public ::testing::TestWithParam<Row> {};

// Calls the callback on the button directly, without the event system, so exactly one callback
// runs and the log holds nothing from a neighbouring one, such as the enter that goes before a
// press.
TEST_P(ZubButtonTransitionTest, CallbackInStateGivesTheTableRow) {
  const Row& row = GetParam();
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton(row.keep);
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  // Must come before the state is set, because disabling moves the button to Disable itself and
  // would overwrite the row's starting state.
  if (!row.enabled) button->SetEnabled(false);
  button->state = row.from;
  // Drops the entries made by building and disabling the button, so what remains comes from the
  // one callback under test.
  s.log.clear();

  engine::PointerEventData data(s.events);
  switch (row.callback) {
    case Callback::Enter:
      button->OnPointerEnter(data);
      break;
    case Callback::Exit:
      button->OnPointerExit(data);
      break;
    case Callback::Down:
      button->OnPointerDown(data);
      break;
    case Callback::Up:
      button->OnPointerUp(data);
      break;
    case Callback::BeginDrag:
      button->OnBeginDrag(data);
      break;
    case Callback::Drag:
      button->OnDrag(data);
      break;
    case Callback::EndDrag:
      button->OnEndDrag(data);
      break;
  }
  EXPECT_EQ(button->state, row.to);
  if (row.sends) {
    // ElementsAre also fixes the length, so a second broadcast fails as well. For Up from Down the
    // log is just "send:Click", with one click counted.
    EXPECT_THAT(s.log, ElementsAre("send:" + Zubkit::ToString(row.to)));
  } else {
    EXPECT_THAT(s.log, IsEmpty());
  }
  EXPECT_EQ(clicks, row.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ZubButtonTransitionTest, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           const Row& r = info.param;
                           // GoogleTest needs unique names without spaces or punctuation. The
                           // index at the end keeps two rows apart even if they agree in callback,
                           // flag, state and level.
                           return std::string(Name(r.callback)) + (r.enabled ? "" : "Disabled") +
                                  "From" + Zubkit::ToString(r.from) + "Lv" +
                                  std::to_string(static_cast<int>(r.keep)) + "_" +
                                  std::to_string(info.index);
                         });

// --- Click keep, through the event system ----------------------------------------------

struct KeepCase {
  Keep keep;
  // Only L0 falls back to Idle here; L1 and L2 still show Click with the pointer gone.
  Ev afterExit;     // after click, then the pointer leaves
  // L0 and L1 both reach Hover, but L0 gets there from Idle and L1 straight from Click.
  Ev afterReenter;  // then it comes back
  // The full log from the building of the button on, so it begins with "enter:Idle". An ignored
  // exit or enter leaves no entry: L0 lists seven, L1 six and L2 five.
  std::vector<std::string> log;
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << "Lv" << static_cast<int>(c.keep); }

class ZubButtonClickKeepTest : public ::testing::TestWithParam<KeepCase> {};

// The same rules as in the table, but with real pointer movement, so that each state is the result
// of the step before it and not set by hand.
TEST_P(ZubButtonClickKeepTest, ClickLookLastsAsLongAsTheLevelSays) {
  const KeepCase& c = GetParam();
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton(c.keep);
  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  EXPECT_EQ(button->state, Ev::Click);
  s.Move(ButtonScene::kAway);
  EXPECT_EQ(button->state, c.afterExit);
  s.Move(ButtonScene::kCentre);
  EXPECT_EQ(button->state, c.afterReenter);
  s.Down(ButtonScene::kCentre);
  EXPECT_EQ(button->state, Ev::Down);  // a press always leaves Click
  // The exact sequence shows that a kept Click is not broadcast again when the pointer leaves or
  // returns, which the state checks alone could not tell.
  EXPECT_THAT(s.log, ::testing::ElementsAreArray(c.log));
}

INSTANTIATE_TEST_SUITE_P(Levels, ZubButtonClickKeepTest,
                         ::testing::Values(KeepCase{L0,
                                                    Ev::Idle,
                                                    Ev::Hover,
                                                    {"enter:Idle", "send:Hover", "send:Down",
                                                     "send:Click", "send:Idle", "send:Hover",
                                                     "send:Down"}},
                                           KeepCase{L1,
                                                    Ev::Click,
                                                    Ev::Hover,
                                                    {"enter:Idle", "send:Hover", "send:Down",
                                                     "send:Click", "send:Hover", "send:Down"}},
                                           KeepCase{L2,
                                                    Ev::Click,
                                                    Ev::Click,
                                                    {"enter:Idle", "send:Hover", "send:Down",
                                                     "send:Click", "send:Down"}}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) {
                           return "Lv" + std::to_string(static_cast<int>(info.param.keep));
                         });

// --- Presses that are not clicks -------------------------------------------------------

TEST(ZubButtonTest, APressThatLeavesTheButtonEndsIdleWithoutAClick) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  // No Move comes first, yet the log shows Hover before Down: the press brings the pointer onto
  // the button, so the enter callback runs ahead of the down callback.
  s.Down(ButtonScene::kCentre);
  s.Move(ButtonScene::kAway);  // leaves it, and far enough to count as a drag
  // The drag belongs to the button although the pointer has left it, so this release ends the drag
  // there and takes Cancel back to Idle.
  s.Up(ButtonScene::kAway);
  EXPECT_EQ(button->state, Ev::Idle);
  EXPECT_EQ(clicks, 0);
  // Exit first (Down -> Idle), then the drag (-> Cancel), whose end brings Idle back.
  EXPECT_THAT(s.log, ElementsAre("enter:Idle", "send:Hover", "send:Down", "send:Idle",
                                 "send:Cancel", "send:Idle"));
}

TEST(ZubButtonTest, APressThatBecomesADragOverTheButtonCancelsTheClick) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  s.Move(ButtonScene::kCentre);
  s.Down(ButtonScene::kCentre);
  // Forty units are enough to begin a drag. Without an exit in between, the state goes straight
  // from Down to Cancel.
  s.Move(ButtonScene::kCentre + engine::Vector2{40, 0});  // still over it
  EXPECT_EQ(button->state, Ev::Cancel);
  // The release finds Cancel and not Down, so it makes no click; the end of the drag then restores
  // Idle.
  s.Up(ButtonScene::kCentre + engine::Vector2{40, 0});
  EXPECT_EQ(button->state, Ev::Idle);
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(s.log,
              ElementsAre("enter:Idle", "send:Hover", "send:Down", "send:Cancel", "send:Idle"));
}

TEST(ZubButtonTest, AReleaseWithoutAPressOnTheButtonFiresNothing) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  s.Down(ButtonScene::kAway);
  // Brings the pointer onto the button with the press still held from outside, so the button has
  // seen no down callback when the release comes.
  s.t.PointerMove(ButtonScene::kCentre);
  s.t.Step();
  s.Up(ButtonScene::kCentre);
  EXPECT_EQ(clicks, 0);
  // Leaves open which state the button ends in; what matters is that a release without its own
  // press does not give Click.
  EXPECT_NE(button->state, Ev::Click);
}

// --- Enabling and disabling ----------------------------------------------------------

TEST(ZubButtonTest, ADisabledButtonShowsDisableIgnoresThePointerAndEntersIdleWhenEnabled) {
  ButtonScene s;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto& b) {
    // The lambda takes auto parameters, so the type of o is dependent and the template keyword is
    // needed before AddComponent<...>.
    o.template AddComponent<RecordingHandler>(s.log);
    b.SetEnabled(false);
  });
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  EXPECT_EQ(button->state, Ev::Disable);
  // There is no "enter:Idle" before it: the flag was cleared in the callback, ahead of the first
  // enter animation, which therefore goes directly to Disable.
  EXPECT_THAT(s.log, ElementsAre("enter:Disable"));

  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  // Takes the pointer off the button before it is enabled again, so the Idle expected below is not
  // mixed with a hover.
  s.Move(ButtonScene::kAway);
  EXPECT_EQ(button->state, Ev::Disable);
  EXPECT_EQ(clicks, 0);

  button->SetEnabled(true);
  EXPECT_EQ(button->state, Ev::Idle);
  // Still two entries after a move, a tap and an exit, so the disabled button broadcast none of
  // them. Enabling goes through the enter animation and not through a plain state broadcast.
  EXPECT_THAT(s.log, ElementsAre("enter:Disable", "enter:Idle"));
  button->SetEnabled(false);
  EXPECT_EQ(button->state, Ev::Disable);
}

TEST(ZubButtonTest, DeactivatingTheObjectResetsTheLookToIdleForTheNextShowing) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  ASSERT_EQ(button->state, Ev::Click);
  s.log.clear();
  button->GetSceneObject().SetActive(false);
  // The reset happens on deactivation, before the object is shown again, so a button hidden in
  // Click does not come back with the old look.
  EXPECT_EQ(button->state, Ev::Idle);
  button->GetSceneObject().SetActive(true);
  // One entry comes from the reset on deactivation and one from the enter animation on activation.
  EXPECT_THAT(s.log, ElementsAre("enter:Idle", "enter:Idle"));
}

TEST(ZubButtonTest, RequiredDelayHoldsTheEnterAnimationBackOnEnable) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  button->GetSceneObject().SetActive(false);
  button->SetRequireDelay(true);
  // Has to follow the deactivation, which itself records "enter:Idle"; otherwise the check for an
  // empty log would fail for the wrong reason.
  s.log.clear();
  button->GetSceneObject().SetActive(true);
  EXPECT_THAT(s.log, IsEmpty());
  // With the delay required, activation alone plays nothing and the caller must start the enter
  // animation itself.
  button->StartEnterAnim();
  EXPECT_THAT(s.log, ElementsAre("enter:Idle"));
}

// --- Handlers and the extra function ---------------------------------------------------

TEST(ZubButtonTest, HandlersHearEveryEventInComponentOrderAndInitGathersThemOnce) {
  ButtonScene s;
  RecordingHandler* a = nullptr;
  RecordingHandler* b = nullptr;
  RecordingHandler* child = nullptr;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    a = o.template AddComponent<RecordingHandler>(s.log, "a.");
    b = o.template AddComponent<RecordingHandler>(s.log, "b.");
    // Handlers below the button are not its own.
    child = o.GetWorld()
                .CreateObject("child", &o.GetTransform())
                ->template AddComponent<RecordingHandler>(s.log, "child.");
  });
  // The button has already gathered its handlers by now. Repeated calls must neither add them to
  // the list again nor hand them their provider a second time, hence the count of 1 below.
  button->Init();
  button->Init();
  EXPECT_EQ(button->eventHandler.size(), 2u);
  EXPECT_EQ(a->providerSets, 1);
  EXPECT_EQ(b->providerSets, 1);
  EXPECT_EQ(a->provider.Get(), button);
  // The child has no provider and no entry in the log, so the search for handlers stops at the
  // button's own object.
  EXPECT_EQ(child->providerSets, 0);

  s.Move(ButtonScene::kCentre);
  s.Down(ButtonScene::kCentre);
  button->SendEvent_ON_OFF(true);
  // One event reaches both handlers before the next event starts, and within an event the order is
  // that of the components: a, then b.
  EXPECT_THAT(s.log, ElementsAre("a.enter:Idle", "b.enter:Idle", "a.send:Hover", "b.send:Hover",
                                 "a.send:Down", "b.send:Down", "a.onoff:ON", "b.onoff:ON"));
}

TEST(ZubButtonTest, AHandlerWhoseComponentIsDisabledIsStillDrivenByTheButton) {
  // Every handler on the object takes part: the enabled flag that counts is the button's own.
  ButtonScene s;
  RecordingHandler* off = nullptr;
  RecordingHandler* later = nullptr;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    off = o.template AddComponent<RecordingHandler>(s.log, "off.");
    // Disabled before the button gathers its handlers, while the other one is disabled after that.
    // Together they show that the flag counts neither when gathering nor when delivering.
    off->SetEnabled(false);
    later = o.template AddComponent<RecordingHandler>(s.log, "later.");
  });
  later->SetEnabled(false);
  EXPECT_EQ(off->provider.Get(), button);
  s.Move(ButtonScene::kCentre);
  s.Down(ButtonScene::kCentre);
  button->SendEvent_ON_OFF(false);
  EXPECT_THAT(
      s.log, ElementsAre("off.enter:Idle", "later.enter:Idle", "off.send:Hover", "later.send:Hover",
                         "off.send:Down", "later.send:Down", "off.onoff:OFF", "later.onoff:OFF"));
}

TEST(ZubButtonTest, OnAClickHandlersHearItBeforeListenersAndListenersBeforeTheExtraFunction) {
  ButtonScene s;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    // The extra function comes first in component order: the order is the button's, not theirs.
    o.template AddComponent<RecordingExtra>(s.log);
    o.template AddComponent<RecordingHandler>(s.log);
  });
  button->onClick.AddListener([&s] { s.log.push_back("onClick"); });
  s.Move(ButtonScene::kCentre);
  // Removes the enter and Hover entries, so the log starts with the press of the tap.
  s.log.clear();
  s.Tap(ButtonScene::kCentre);
  // By the time a listener runs, the handlers have already heard Click, and the extra function
  // follows the listeners.
  EXPECT_THAT(s.log, ElementsAre("send:Down", "send:Click", "onClick", "extra"));
}

TEST(ZubButtonTest, InvokingOnClickDirectlyNeitherChangesTheStateNorRunsTheExtraFunction) {
  ButtonScene s;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    o.template AddComponent<RecordingExtra>(s.log);
    o.template AddComponent<RecordingHandler>(s.log);
  });
  s.log.clear();
  // The event is just the list of listeners. The state change, the broadcast and the extra
  // function belong to the button's handling of a release, which this call bypasses.
  button->onClick.Invoke();
  EXPECT_EQ(button->state, Ev::Idle);
  EXPECT_THAT(s.log, IsEmpty());
}

TEST(ZubButtonTest, SwitchSignalsReachHandlersOnlyAndLeaveTheState) {
  ButtonScene s;
  ZubButton* button = s.AddRecordedButton();
  s.Move(ButtonScene::kCentre);
  s.log.clear();
  button->SendEvent_ON_OFF(true);
  button->SendEvent_ON_OFF(false);
  // The signals go out beside the state machine, so the Hover from the earlier move stays and no
  // "send:" entry appears.
  EXPECT_EQ(button->state, Ev::Hover);
  EXPECT_THAT(s.log, ElementsAre("onoff:ON", "onoff:OFF"));
}

TEST(ZubButtonTest, AHandlerDestroyedMeanwhileIsSkipped) {
  ButtonScene s;
  RecordingHandler* gone = nullptr;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    gone = o.template AddComponent<RecordingHandler>(s.log, "gone.");
    o.template AddComponent<RecordingHandler>(s.log, "kept.");
  });
  // Removes the component at once, after the button has put it in its list, so the next broadcast
  // meets an entry whose handler no longer exists.
  s.t.world.DestroyImmediate(gone);
  // The destroyed handler had recorded its own enter entry before it went, which would otherwise
  // remain in the log.
  s.log.clear();
  s.Move(ButtonScene::kCentre);
  EXPECT_EQ(button->state, Ev::Hover);
  EXPECT_THAT(s.log, ElementsAre("kept.send:Hover"));
}

TEST(ZubButtonTest, AListenerThatDestroysTheButtonEndsTheClickSafely) {
  ButtonScene s;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150}, [&](auto& o, auto&) {
    o.template AddComponent<RecordingExtra>(s.log);
  });
  // A handle and not a raw pointer, because it turns empty when the button is destroyed and so can
  // be tested afterwards; button itself dangles from then on.
  engine::Handle<ZubButton> handle(button);
  button->onClick.AddListener([&s, handle] {
    // Destroy only marks the object for later removal, unlike DestroyImmediate in the test above,
    // so the button still exists when the listener returns to it.
    if (ZubButton* b = handle.Get()) s.t.world.Destroy(&b->GetSceneObject());
  });
  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  // Gives the deferred removal a frame to take place before the handle is tested.
  s.t.Step();
  EXPECT_FALSE(handle);
  // The deferred destroy lets the click finish: the extra function still heard it.
  EXPECT_THAT(s.log, ElementsAre("extra"));
}

// --- Authoring helpers -------------------------------------------------------------------

TEST(ZubButtonTest, AuthoringHelpersEachAddTheirComponentToTheButtonsObject) {
  ButtonScene s;
  ZubButton* button = s.AddButton("button", {0, 0}, {300, 150});
  engine::SceneObject& o = button->GetSceneObject();
  Zubkit::ZubButtonSimpleTint* tint = button->AddSimpleTint();
  // The returned pointer is the component found on the button's own object, not one on a child or
  // a new object.
  EXPECT_EQ(tint, o.GetComponent<Zubkit::ZubButtonSimpleTint>());
  EXPECT_NE(button->AddSimpleScale(), nullptr);
  EXPECT_NE(button->AddEvents(), nullptr);
  EXPECT_NE(button->AddScrollView(), nullptr);
  EXPECT_NE(button->AddRadio(), nullptr);
  EXPECT_NE(button->AddToggle(), nullptr);
  // The exact count also shows that no helper adds a second component or puts its own elsewhere,
  // which the null checks above do not cover.
  EXPECT_EQ(o.Components().size(), 9u);  // rect, image, button and the six
}

}  // namespace
