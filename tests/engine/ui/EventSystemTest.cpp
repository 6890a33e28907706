/*
 * Checks what a pointer position hits and which events follow from it. One group of tests casts
 * directly and compares the hit objects by name and order, including after changes that make
 * stored targets or a stored cast out of date. The other group moves, presses and releases the
 * pointer with a Step after each action, while recorders append "name:event" strings to the
 * scene's log. Comparing the whole log checks both the order of events and the absence of unwanted
 * ones.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::RaycastModule;
using engine::RaycastResult;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Elements added at {0, 0} are hit here, and so is a block straight ahead of the camera.
constexpr Vector2 kCentre{540.0f, 960.0f};

// Keeps the order of the hits, so comparing the names also checks the sorting. Each result must
// still refer to a living object.
std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
  std::vector<std::string> out;
  for (const RaycastResult& r : results) out.push_back(r.GetSceneObject()->Name());
  return out;
}

class EventSystemTest : public ::testing::Test {
 protected:
  // Casts at once with fresh pointer data, so neither a Step nor the position of the simulated
  // pointer plays a part.
  std::vector<RaycastResult> CastAt(Vector2 p) {
    engine::PointerEventData data(engine::EventSystem::Current());
    data.position = p;
    std::vector<RaycastResult> out;
    engine::EventSystem::Current()->RaycastAll(data, out);
    return out;
  }
  // A camera looking down +Z at a block straight ahead, with a physics raycaster.
  engine::BoxCollider* BlockAhead() {
    auto* cam = s.t.world.CreateObject("camera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<engine::PhysicsRaycaster>();
    auto* block = s.t.world.CreateObject("block");
    block->GetTransform().SetPosition({0, 0, 10});
    return block->AddComponent<engine::BoxCollider>();
  }
  ui_test::UiTestScene s;
};

TEST_F(EventSystemTest, RaycastAllPutsTopmostUiFirstThenPhysicsNearestFirst) {
  BlockAhead();
  auto* farBlock = s.t.world.CreateObject("farBlock");
  farBlock->GetTransform().SetPosition({0, 0, 20});
  farBlock->AddComponent<engine::BoxCollider>();

  s.Add("back", {0, 0}, {400, 400});
  s.Add("front", {0, 0}, {100, 100});  // later sibling: drawn on top
  s.Add("ignored", {0, 0}, {100, 100})->SetRaycastTarget(false);
  s.Add("elsewhere", {300, 0}, {100, 100});
  // A second root canvas with a higher sort order, so that order between canvases is tested as
  // well as order within one.
  auto* overlay = s.t.world.CreateObject("overlay");
  overlay->AddComponent<engine::CanvasScaler>();
  overlay->AddComponent<engine::Canvas>()->SetSortOrder(5);
  s.Add("popup", {0, 0}, {50, 50}, &overlay->GetTransform());

  const auto results = CastAt(kCentre);
  // The popup wins by sort order, front beats back as the later sibling, and the blocks follow by
  // distance. "elsewhere" is centred 300 to the side and reaches only 50 from there, so the cast
  // misses it.
  EXPECT_THAT(Names(results), ElementsAre("popup", "front", "back", "block", "farBlock"));
  EXPECT_EQ(results[0].module, RaycastModule::Graphic);
  EXPECT_EQ(results[0].sortingOrder, 5);
  EXPECT_EQ(results[3].module, RaycastModule::Physics);
  // The hit lies on the block's near face, half a unit in front of its centre at z = 10.
  EXPECT_NEAR(results[3].worldPosition.z, 9.5f, 1e-4f);
  EXPECT_LT(results[3].distance, results[4].distance);
  EXPECT_EQ(results[1].worldPosition, engine::Vector3(kCentre, 0.0f));  // UI world space is pixels
  // The index runs through the whole sorted list, across UI and physics hits alike.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].index, i);
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockRaycastsHideTheirSubtree) {
  auto* panel = s.Add("panel", {0, 0}, {400, 400});
  s.Add("child", {0, 0}, {100, 100}, &panel->GetTransform());
  auto* group = panel->GetSceneObject().AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_THAT(CastAt(kCentre), IsEmpty());
  group->SetEnabled(false);
  // With the group disabled both come back, the child first because it is drawn over its parent.
  EXPECT_THAT(Names(CastAt(kCentre)), ElementsAre("child", "panel"));
  // An inactive element is not hit.
  panel->GetSceneObject().SetActive(false);
  EXPECT_THAT(CastAt(kCentre), IsEmpty());
}

// Canvases keep their raycast targets between casts; every change that decides
// what a cast hits shows in the very next cast, with no frame in between.
TEST_F(EventSystemTest, KeptRaycastTargetsFollowEveryChangeAtOnce) {
  struct Case {
    const char* name;
    std::function<void(engine::Image& back, engine::Image& front, engine::Transform& other)> change;
    // Names hit at the centre after the change, topmost first. An empty list also means that no
    // graphic is under the point.
    std::vector<std::string> expected;
  };
  // Before any change the order is side, front, back: children lie over their parent, and the
  // later sibling lies over the earlier one.
  const std::vector<Case> cases = {
      {"nothing",
       [](engine::Image&, engine::Image&, engine::Transform&) {},
       {"side", "front", "back"}},
      {"raycast target off",
       [](engine::Image&, engine::Image& f, engine::Transform&) { f.SetRaycastTarget(false); },
       {"side", "back"}},
      {"graphic disabled",
       [](engine::Image&, engine::Image& f, engine::Transform&) { f.SetEnabled(false); },
       {"side", "back"}},
      {"object inactive",
       [](engine::Image& b, engine::Image&, engine::Transform&) {
         b.GetSceneObject().SetActive(false);
       },
       {}},  // the others are back's children
      {"blocking group added",
       [](engine::Image& b, engine::Image&, engine::Transform&) {
         // The group is on back, so it takes the children front and side out of the cast too.
         b.GetSceneObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
       },
       {}},
      {"front moved out of the canvas",
       [](engine::Image&, engine::Image& f, engine::Transform& o) {
         // The new parent is under no canvas, so front stops being a target altogether.
         f.GetTransform().SetParent(&o, true);
       },
       {"side", "back"}},
      {"new graphic on top",
       [](engine::Image& b, engine::Image&, engine::Transform&) {
         // Created as back's last child, so it must come out above side.
         engine::SceneObject* o = b.GetWorld().CreateObject("late", &b.GetTransform());
         o->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
         o->AddComponent<engine::Image>();
       },
       {"late", "side", "front", "back"}},
      {"front brought to the top",
       [](engine::Image&, engine::Image& f, engine::Transform&) {
         f.GetTransform().SetAsLastSibling();
       },
       {"front", "side", "back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_test::UiTestScene scene;
    auto* back = scene.Add("back", {0, 0}, {400, 400});
    auto* front = scene.Add("front", {0, 0}, {100, 100}, &back->GetTransform());
    scene.Add("side", {0, 0}, {50, 50}, &back->GetTransform());
    auto* other = scene.t.world.CreateObject("other");  // under no canvas
    scene.t.Step();
    engine::PointerEventData data(scene.events);
    data.position = kCentre;
    std::vector<RaycastResult> out;
    scene.events->RaycastAll(data, out);  // fills the kept lists
    c.change(*back, *front, other->GetTransform());
    // The same vector is passed again, so the cast must replace the earlier hits: appended ones
    // would fail even the "nothing" case.
    scene.events->RaycastAll(data, out);
    EXPECT_EQ(Names(out), c.expected);
    EXPECT_EQ(scene.events->IsPointOverGraphic(kCentre), !c.expected.empty());
  }
}

TEST_F(EventSystemTest, ATapOverAHandlerGivesEnterDownUpClick) {
  auto* button = s.Add("button", {0, 0}, {200, 100});
  s.Record(button);
  // Starts 300 above the centre, outside the button, so the enter in the log comes from the tap.
  s.t.PointerMove(kCentre + Vector2{0, 300});
  s.t.Step();
  s.t.Tap(kCentre);
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down", "button:up", "button:click"));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithAHandler) {
  auto* panel = s.Add("panel", {0, 0}, {400, 400});
  auto* icon = s.Add("icon", {0, 0}, {50, 50}, &panel->GetTransform());
  s.Record(panel);
  s.t.Tap(kCentre);
  EXPECT_THAT(s.log, ElementsAre("panel:enter", "panel:down", "panel:up", "panel:click"));
  // The pointer data names the object actually hit, the icon, although the panel handled the
  // events.
  EXPECT_EQ(s.events->PointerData().pointerEnter.Get(), &icon->GetSceneObject());
}

TEST_F(EventSystemTest, LeavingBeforeReleaseGivesExitAndNoClick) {
  auto* button = s.Add("button", {0, 0}, {200, 100});
  s.Record(button);
  s.t.PointerDown(kCentre);
  s.t.Step();
  s.t.PointerMove(kCentre + Vector2{0, 400});  // off the button, and far enough to drag it
  s.t.Step();
  s.t.PointerUp(kCentre + Vector2{0, 400});
  s.t.Step();
  // The drag stays with the pressed object after the pointer has left it. The exit comes before
  // the drag begins, and the up comes before the drag ends.
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down", "button:exit", "button:beginDrag",
                                 "button:drag", "button:up", "button:endDrag"));
}

TEST_F(EventSystemTest, PressMoveOffReleaseOnAPlainPressHandlerHasNoClick) {
  // Only down/up/click/enter/exit: nothing takes drags.
  class Plain : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerClickHandler,
                public engine::IPointerExitHandler {
   public:
    explicit Plain(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { log_.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { log_.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { log_.push_back("click"); }
    void OnPointerExit(engine::PointerEventData&) override { log_.push_back("exit"); }
    // A reference to the scene's log, which must outlive this component.
    std::vector<std::string>& log_;
  };
  auto* button = s.Add("button", {0, 0}, {200, 100});
  button->GetSceneObject().AddComponent<Plain>(s.log);
  s.t.PointerDown(kCentre);
  s.t.Step();
  // 300 is well past the drag threshold, but no drag handler is there to receive it.
  s.t.PointerMove(kCentre + Vector2{300, 0});
  s.t.Step();
  s.t.PointerUp(kCentre + Vector2{300, 0});
  s.t.Step();
  // The up still goes to the pressed object, while the click is dropped because the release is
  // elsewhere. No enter appears because Plain does not implement that handler.
  EXPECT_THAT(s.log, ElementsAre("down", "exit", "up"));
}

TEST_F(EventSystemTest, APressThatMovesPastTheThresholdBecomesADragWithoutClick) {
  // Large enough that every move below stays inside, so there is no exit and the drag alone
  // explains the missing click.
  auto* button = s.Add("button", {0, 0}, {600, 600});
  s.Record(button);
  s.t.PointerDown(kCentre);
  s.t.Step();
  s.t.PointerMove(kCentre + Vector2{0, 9});  // under the 10 px threshold
  s.t.Step();
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down"));
  // Crossing the threshold gives beginDrag and the first drag in the same step. The next move adds
  // only a drag.
  s.t.PointerMove(kCentre + Vector2{0, 30});
  s.t.Step();
  s.t.PointerMove(kCentre + Vector2{0, 60});
  s.t.Step();
  s.t.Step();  // not moving: no drag event
  s.t.PointerUp(kCentre + Vector2{0, 60});
  s.t.Step();
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down", "button:beginDrag", "button:drag",
                                 "button:drag", "button:up", "button:endDrag"));
  EXPECT_FALSE(s.events->PointerData().dragging);
}

TEST_F(EventSystemTest, MovingUnderTheThresholdStillClicks) {
  auto* button = s.Add("button", {0, 0}, {600, 600});
  s.Record(button);
  s.events->SetPixelDragThreshold(50);
  s.t.PointerDown(kCentre);
  s.t.Step();
  // The distance is about 42.4, under the threshold of 50 set here but over the 10 that would
  // otherwise turn this into a drag.
  s.t.PointerMove(kCentre + Vector2{30, 30});
  s.t.Step();
  s.t.PointerUp(kCentre + Vector2{30, 30});
  s.t.Step();
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down", "button:up", "button:click"));
}

TEST_F(EventSystemTest, PressingTheFieldBehindTheUiReachesThePhysicsObject) {
  engine::BoxCollider* block = BlockAhead();
  s.Record(block);
  // The bar is centred at y = 960 + 700 = 1660 and covers 1560 to 1760, so the tap at 960 passes
  // below it.
  s.Add("hud", {0, 700}, {1080, 200});
  s.t.Tap(kCentre);
  EXPECT_THAT(s.log, ElementsAre("block:enter", "block:down", "block:up", "block:click"));
  // Over the field the UI does not come first; over the bar it does.
  EXPECT_FALSE(engine::EventSystem::Current()->IsPointOverGraphic(kCentre));
  EXPECT_TRUE(engine::EventSystem::Current()->IsPointOverGraphic({540.0f, 1660.0f}));
}

// The cast of the frame is reused for the same point while the colliders stay
// the same, and made afresh for another point or once a collider came or went.
TEST_F(EventSystemTest, FrameRaycastReusesTheFramesCastOnlyWhileItStillHolds) {
  BlockAhead();
  s.t.PointerMove(kCentre);
  s.t.Step();
  engine::EventSystem& events = *engine::EventSystem::Current();
  const std::vector<RaycastResult>& kept = events.FrameRaycast(kCentre);
  // Equal addresses show that the stored list itself is handed back.
  EXPECT_EQ(&kept, &events.FrameRaycast(kCentre));
  EXPECT_EQ(Names(kept), Names(CastAt(kCentre)));
  EXPECT_THAT(Names(kept), ElementsAre("block"));

  auto* nearer = s.t.world.CreateObject("nearer");
  // Placed between the camera and the block. No Step follows, so the new collider alone must make
  // the stored cast out of date.
  nearer->GetTransform().SetPosition({0, 0, 5});
  nearer->AddComponent<engine::BoxCollider>();
  // Asks again rather than reading `kept`, since that reference may show the list of a later cast.
  EXPECT_THAT(Names(events.FrameRaycast(kCentre)), ElementsAre("nearer", "block"));
  EXPECT_THAT(Names(events.FrameRaycast({10.0f, 10.0f})), IsEmpty());
  // The cast at the other point must not be taken for this one on returning to the centre.
  EXPECT_EQ(Names(events.FrameRaycast(kCentre)), Names(CastAt(kCentre)));
}

// A handler that destroys its own object when pressed.
class SelfDestruct : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerExitHandler {
 public:
  // The component is destroyed along with its object inside this call, so nothing may touch its
  // members afterwards.
  void OnPointerDown(engine::PointerEventData&) override {
    GetWorld().DestroyImmediate(&GetSceneObject());
  }
  void OnPointerExit(engine::PointerEventData&) override {}
};

TEST_F(EventSystemTest, HandlersMayDestroyObjectsDuringDispatch) {
  auto* panel = s.Add("panel", {0, 0}, {400, 400});
  auto* doomed = s.Add("doomed", {0, 0}, {100, 100}, &panel->GetTransform());
  doomed->GetSceneObject().AddComponent<SelfDestruct>();
  s.Record(doomed);  // after the destroyer: never runs for the press
  s.Record(panel);
  s.t.PointerDown(kCentre);
  s.t.Step();
  // 50 up is still inside the panel, so the pointer now has a living object under it where the
  // destroyed one was.
  s.t.PointerMove(kCentre + Vector2{0, 50});
  s.t.Step();
  s.t.PointerUp(kCentre + Vector2{0, 50});
  s.t.Step();
  // The press was taken by the destroyed object, so the panel gets no down, up, click or drag,
  // even though the pointer ends over it. It is also not entered a second time.
  EXPECT_THAT(s.log, ElementsAre("doomed:enter", "panel:enter"));
  // The hovered object has moved on to the panel and does not stay with the destroyed one.
  EXPECT_EQ(s.events->PointerData().pointerEnter.Get(), &panel->GetSceneObject());
}

TEST_F(EventSystemTest, ExitOnReleaseLeavesTheObjectWhenTheFingerLifts) {
  auto* button = s.Add("button", {0, 0}, {200, 100});
  s.Record(button);
  // Without this setting, a release over the button gives no exit, as the logs of the tests above
  // show.
  s.events->SetExitOnRelease(true);
  s.t.Tap(kCentre);
  s.t.Step();
  EXPECT_THAT(s.log, ElementsAre("button:enter", "button:down", "button:up", "button:click",
                                 "button:exit"));
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemDispatches) {
  auto* button = s.Add("button", {0, 0}, {200, 100});
  s.Record(button);
  auto* second = s.t.world.CreateObject("events2")->AddComponent<engine::EventSystem>();
  // Adding a second event system does not displace the current one.
  EXPECT_EQ(engine::EventSystem::Current(), s.events);
  engine::EventSystem::SetCurrent(second);
  EXPECT_EQ(engine::EventSystem::Current(), second);
  second->SetEnabled(false);
  // Disabling the current system hands the role to the one still enabled. Once that is disabled
  // too, there is no current system and the tap reaches nobody.
  EXPECT_EQ(engine::EventSystem::Current(), s.events);
  s.events->SetEnabled(false);
  EXPECT_EQ(engine::EventSystem::Current(), nullptr);
  s.t.Tap(kCentre);
  EXPECT_THAT(s.log, IsEmpty());
}

}  // namespace
