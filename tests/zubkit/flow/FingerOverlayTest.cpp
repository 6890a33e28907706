/*
 * Tests the two kinds of finger overlay, which draw a hand and a touch circle at the pointer. The
 * parameterised fixture runs the same checks on both: smooth tilt and circle alpha while held,
 * following the pointer, and a one-second fade. Separate tests cover the order of moving and
 * tilting within a frame, hiding by game mode, and presses reaching the game beneath. Where a test
 * builds a component by hand, its object stays inactive until the links are set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/zubkit/flow/FingerOverlayTestScene.hpp"
#include "zubkit/flow/FakeFinger.hpp"
#include "zubkit/flow/FingerArt.hpp"
#include "zubkit/flow/FingerUI.hpp"

namespace {

using engine::Vector2;
using finger_test::NlerpStep;
using finger_test::TiltDegrees;
using finger_test::ViewPosition;
using Zubkit::FakeFinger;
using Zubkit::FingerOverlay;
using Zubkit::FingerUI;

struct Kind {
  const char* name;
  bool fake;
  float rotation, alpha;  // the smoothing the kind is meant to have
};

// Both factors are the share of the remaining distance covered per frame, so FakeFinger settles
// faster than FingerUI.
const Kind kKinds[] = {{"FakeFinger", true, 0.3f, 0.3f}, {"FingerUI", false, 0.2f, 0.1f}};

// The member order matters: data sets the game mode first, then the world is made, then the
// overlay is built in it. In Build mode a FingerUI overlay would hide itself and these checks
// would have nothing to look at.
class FingerKindTest : public ::testing::TestWithParam<Kind> {
 protected:
  FingerKindTest() : parts(FingerOverlay::Build(t.world, {.fake = GetParam().fake})) {}

  // FingerUI is reached through Inst(), which also checks that the built component registered
  // itself. The ASSERT returns from this helper alone, not from the test that called it.
  void FadeOut() {
    if (parts.fakeFinger != nullptr) {
      parts.fakeFinger->FadeOut();
    } else {
      ASSERT_EQ(FingerUI::Inst(), parts.fingerUI);
      FingerUI::Inst()->FadeOut();
    }
  }
  // The enabled flag stands for following: FadeOut() turns the component off, while the fade
  // itself carries on.
  bool Following() const {
    return parts.fakeFinger != nullptr ? parts.fakeFinger->Enabled() : parts.fingerUI->Enabled();
  }
  float CircleAlpha() const { return parts.circle->GetColor().a; }

  finger_test::ScratchData data{"Capture"};
  testing_support::TestWorld t;
  FingerOverlay::Parts parts;
};

// The test keeps its own copy of the blend and compares it with the overlay frame by frame. For
// FakeFinger the circle's alpha goes 0, 0.15, then 0.15 + 0.35 * 0.3 = 0.255, closing in on 0.5.
TEST_P(FingerKindTest, HoldingTiltsAndFillsTheCircleSmoothlyAndReleasingReverses) {
  const Kind& k = GetParam();
  t.Step();
  t.PointerDown({400, 600});
  t.Step();
  // One step of each blend, with this kind's factors.
  float tilt = NlerpStep(0.0f, 30.0f, k.rotation);
  float alpha = 0.5f * k.alpha;
  EXPECT_NEAR(TiltDegrees(*parts.fingerObject), tilt, 1e-3f);
  EXPECT_NEAR(CircleAlpha(), alpha, 1e-6f);
  // The tolerances are wider than for the first step, as tiny differences can add up over 90
  // frames. ASSERT stops at the first frame that strays instead of reporting all the later ones.
  for (int frame = 0; frame < 90; ++frame) {
    t.Step();
    tilt = NlerpStep(tilt, 30.0f, k.rotation);
    alpha += (0.5f - alpha) * k.alpha;
    ASSERT_NEAR(TiltDegrees(*parts.fingerObject), tilt, 1e-2f) << "frame " << frame;
    ASSERT_NEAR(CircleAlpha(), alpha, 1e-5f) << "frame " << frame;
  }
  EXPECT_NEAR(TiltDegrees(*parts.fingerObject), 30.0f, 0.05f);
  // Even at the slowest factor, 0.1, the gap after 91 frames is 0.5 * 0.9^91, about 0.00003.
  EXPECT_NEAR(CircleAlpha(), 0.5f, 1e-3f);
  // About the screen axis only; the circle keeps its colour.
  const engine::Vector3 out = parts.fingerObject->GetTransform().Rotation() * engine::vec3::forward;
  EXPECT_NEAR(out.z, 1.0f, 1e-6f);
  EXPECT_EQ(parts.circle->GetColor().WithAlpha(1.0f), engine::Color::White());

  // The release is predicted from the measured values, so any small error left over from holding
  // does not count against it.
  const float heldTilt = TiltDegrees(*parts.fingerObject);
  const float heldAlpha = CircleAlpha();
  t.PointerUp({400, 600});
  t.Step();
  EXPECT_NEAR(TiltDegrees(*parts.fingerObject), NlerpStep(heldTilt, 0.0f, k.rotation), 1e-3f);
  // The target is now 0, so one step keeps 1 - k.alpha of the value: 0.5 becomes 0.35 for
  // FakeFinger and 0.45 for FingerUI.
  EXPECT_NEAR(CircleAlpha(), heldAlpha * (1.0f - k.alpha), 1e-6f);
  t.Step(120);
  EXPECT_NEAR(TiltDegrees(*parts.fingerObject), 0.0f, 0.05f);
  EXPECT_NEAR(CircleAlpha(), 0.0f, 1e-3f);
}

TEST_P(FingerKindTest, TheViewFollowsThePointerHeldOrNot) {
  t.Step();
  // Points near two opposite corners and at the centre catch a wrong origin or scale, which a
  // single point could hide.
  const Vector2 points[] = {{10, 20}, {540, 960}, {1070, 1900}};
  for (Vector2 p : points) {
    t.PointerMove(p);
    t.Step();
    EXPECT_EQ(ViewPosition(parts), p);
  }
  t.PointerDown({200, 300});
  t.Step();
  EXPECT_EQ(ViewPosition(parts), Vector2(200, 300));
  t.PointerMove({250, 320});
  t.Step();
  EXPECT_EQ(ViewPosition(parts), Vector2(250, 320));
}

TEST_P(FingerKindTest, FadeOutStopsFollowingFadesTheFingerInASecondAndASecondCallChangesNothing) {
  t.PointerMove({300, 300});
  t.Step();
  FadeOut();
  EXPECT_FALSE(Following());
  // A press somewhere else would both move the view and fill the circle if the overlay were still
  // listening.
  t.PointerDown({700, 900});
  t.StepSeconds(0.5f);
  EXPECT_EQ(ViewPosition(parts), Vector2(300, 300));
  EXPECT_EQ(CircleAlpha(), 0.0f);  // not pressed any more, as far as the overlay knows
  const float halfway = parts.finger->GetColor().a;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);

  // A fade started again here would still be half way through at the end.
  FadeOut();
  EXPECT_FALSE(Following());
  // Compared exactly, since no frame has run since the last reading: the second call must not
  // touch the alpha itself.
  EXPECT_EQ(parts.finger->GetColor().a, halfway);
  // 0.5 + 0.55 = 1.05 s, just past the end of the first fade.
  t.StepSeconds(0.55f);
  EXPECT_EQ(parts.finger->GetColor().a, 0.0f);
  EXPECT_EQ(ViewPosition(parts), Vector2(300, 300));
}

// Each pass has its own world, while the fixture's overlay stays alive beside it. That is why
// FadeOut() is called on the component from p and not through Inst(), which could mean the other
// overlay.
TEST_P(FingerKindTest, TheFingerPictureGoingBeforeOrDuringTheFadeOnlyEndsTheFade) {
  for (const bool midway : {false, true}) {
    SCOPED_TRACE(midway ? "during" : "before");
    testing_support::TestWorld w;
    FingerOverlay::Parts p = FingerOverlay::Build(w.world, {.fake = GetParam().fake});
    w.Step();
    if (!midway) w.world.DestroyImmediate(p.fingerObject);
    if (p.fakeFinger != nullptr) {
      p.fakeFinger->FadeOut();
    } else {
      p.fingerUI->FadeOut();
    }
    w.StepSeconds(0.5f);
    if (midway) w.world.DestroyImmediate(p.fingerObject);
    // 0.5 + 0.6 = 1.1 s, so the fade's whole second passes with the picture missing.
    w.StepSeconds(0.6f);
    w.PointerMove({50, 60});
    w.Step();
    // The pointer had not moved before the fade, so a view still at the origin shows that losing
    // the picture did not bring the following back.
    EXPECT_EQ(ViewPosition(p), Vector2(0, 0));
    EXPECT_EQ(p.circle->GetColor().a, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FingerKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The two kinds differ in when the view moves, which shows when the view hangs
// under the tilted finger: moved first, the tilt then swings it off the
// pointer; moved last, it ends the frame on the pointer.
TEST(FingerStepOrder, FakeFingerMovesTheViewBeforeTheTiltFingerUIAfter) {
  finger_test::ScratchData data{"Capture"};
  struct Case {
    bool fake;
    bool endsOnPointer;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.fake ? "FakeFinger" : "FingerUI");
    testing_support::TestWorld t;
    engine::SceneObject* owner = t.world.CreateObject("owner");
    // Inactive while the component is added, so its hooks first run at SetActive(true) below, with
    // viewTf and fingerTf already set. The circle and finger images are left unset.
    owner->SetActive(false);
    engine::SceneObject* finger = t.world.CreateObject("finger");
    finger->GetTransform().SetPosition({100, 100, 0});
    engine::SceneObject* view = t.world.CreateObject("view", &finger->GetTransform());
    if (c.fake) {
      auto* f = owner->AddComponent<FakeFinger>();
      f->viewTf = view;
      f->fingerTf = finger;
    } else {
      auto* f = owner->AddComponent<FingerUI>();
      f->viewTf = view;
      f->fingerTf = finger;
    }
    owner->SetActive(true);
    // The press is 200 pixels to the right of the finger's pivot, which gives the tilt a long arm
    // to swing the view on.
    t.PointerDown({300, 100});
    // After three frames the tilt is still changing. FakeFinger's third step adds roughly 4
    // degrees, which over 200 pixels moves the view about 15 pixels off the pointer, well clear of
    // the limit of 5.
    t.Step(3);
    const engine::Vector3 p = view->GetTransform().Position();
    const float off = glm::length(Vector2(p.x, p.y) - Vector2(300, 100));
    // Without a visible tilt the order could not show, and the FingerUI case would pass for
    // nothing.
    EXPECT_GT(TiltDegrees(*finger), 5.0f);
    if (c.endsOnPointer) {
      EXPECT_LT(off, 1e-3f);
    } else {
      EXPECT_GT(off, 5.0f);
    }
  }
}

// gameMode is the mode written to the scratch data before the overlay is built; shown is whether
// the overlay should still be active after the first frame.
struct ModeCase {
  const char* name;
  const char* gameMode;
  bool fake;
  bool forceCapture;
  bool shown;
};

class FingerModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FingerModeTest, FingerUIHidesFromTheFirstFrameInBuildMode) {
  const ModeCase& c = GetParam();
  finger_test::ScratchData data{c.gameMode};
  testing_support::TestWorld t;
  FingerOverlay::Parts parts =
      FingerOverlay::Build(t.world, {.fake = c.fake, .forceCapture = c.forceCapture});
  t.PointerMove({500, 500});
  t.Step();
  EXPECT_EQ(parts.root->ActiveInHierarchy(), c.shown);
  // Hidden before it ever moved: nothing of it showed at the pointer.
  EXPECT_EQ(ViewPosition(parts), c.shown ? Vector2(500, 500) : Vector2(0, 0));
  // The overlay has the one canvas in this world, so a hidden overlay must leave the draw list
  // empty, not merely transparent.
  std::vector<engine::Canvas*> canvases;
  engine::Canvas::RootCanvasesInDrawOrder(canvases);
  EXPECT_EQ(canvases.size(), c.shown ? 1u : 0u);
}

// Build mode hides FingerUI unless capture is forced, whereas FakeFinger shows in Build mode with
// no forcing.
INSTANTIATE_TEST_SUITE_P(
    Modes, FingerModeTest,
    ::testing::Values(ModeCase{"FingerUIBuild", "Build", false, false, false},
                      ModeCase{"FingerUICapture", "Capture", false, false, true},
                      ModeCase{"FingerUIBuildForcedCapture", "Build", false, true, true},
                      ModeCase{"FakeFingerBuild", "Build", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Presses go through the overlay to the game -------------------------------------

class PressCounter : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerClickHandler {
 public:
  // Downs and clicks are counted apart, so a press that arrives but loses its release can be told
  // from one that never arrives.
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  int downs = 0;
  int clicks = 0;
};

struct HitCase {
  const char* name;
  bool handWired;  // images made by a scene that left them as hit-test targets
  bool fake;
};

class FingerHitTest : public ::testing::TestWithParam<HitCase> {};

// Covers overlays from Build() and ones wired by hand. First it checks that the pictures really
// lie over the press point, then that a raycast there finds the game alone, and last that a real
// tap gets through.
TEST_P(FingerHitTest, TheOverlayNeverTakesAPressFromTheGameBeneath) {
  const HitCase& c = GetParam();
  finger_test::ScratchData data{"Capture"};
  testing_support::TestWorld t;
  t.world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  engine::SceneObject* game = t.world.CreateObject("GameCanvas");
  game->AddComponent<engine::CanvasScaler>();
  game->AddComponent<engine::Canvas>();
  engine::SceneObject* field = t.world.CreateObject("Field", &game->GetTransform());
  auto* rect = field->AddComponent<engine::RectTransform>();
  // Full anchors with zero offsets stretch the field over the whole screen, so a press anywhere
  // can reach it.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  field->AddComponent<engine::Image>();
  auto* counter = field->AddComponent<PressCounter>();

  engine::Image* circle = nullptr;
  engine::Image* picture = nullptr;
  if (c.handWired) {
    engine::SceneObject* overlay = t.world.CreateObject("Overlay");
    overlay->SetActive(false);
    overlay->AddComponent<engine::CanvasScaler>();
    // Sorted above the game canvas, so its images would come first in a hit test if they took part
    // in it.
    overlay->AddComponent<engine::Canvas>()->SetSortOrder(100);
    engine::SceneObject* view = t.world.CreateObject("View", &overlay->GetTransform());
    view->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {0, 0});
    const auto addImage = [&](const char* name, Vector2 size) {
      engine::SceneObject* o = t.world.CreateObject(name, &view->GetTransform());
      o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
      auto* image = o->AddComponent<engine::Image>();
      // Confirms the starting point: the images begin as hit targets, so it is up to the finger
      // component to keep them out of the way.
      EXPECT_TRUE(image->RaycastTarget());
      return image;
    };
    circle = addImage("Circle", {150, 150});
    picture = addImage("Picture", {220, 330});
    // A generic lambda, because the two component types share these field names and both need the
    // same links.
    const auto link = [&](auto* f) {
      f->viewTf = view;
      f->fingerTf = &picture->GetSceneObject();
      f->circle = circle;
      f->finger = picture;
    };
    if (c.fake) {
      link(overlay->AddComponent<FakeFinger>());
    } else {
      link(overlay->AddComponent<FingerUI>());
    }
    // Turned on once the links are set, so the component knows both images when its hooks run.
    overlay->SetActive(true);
  } else {
    FingerOverlay::Parts parts = FingerOverlay::Build(t.world, {.fake = c.fake});
    circle = parts.circle;
    picture = parts.finger;
  }

  const Vector2 at{540, 700};
  t.PointerMove(at);
  t.Step(2);
  // The finger and the circle are drawn right over the press...
  ASSERT_TRUE(circle->Raycast(at));
  ASSERT_TRUE(picture->Raycast(at));
  // ...but the only thing under it is the game.
  engine::PointerEventData eventData(engine::EventSystem::Current());
  eventData.position = at;
  std::vector<engine::RaycastResult> hits;
  engine::EventSystem::Current()->RaycastAll(eventData, hits);
  // An ASSERT, as the next line indexes the list and needs exactly one entry.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].GetSceneObject(), field);

  // The raycast above was asked directly; this sends the press through the event system, and one
  // tap must give one down and one click.
  t.Tap(at);
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(counter->clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Overlays, FingerHitTest,
                         ::testing::Values(HitCase{"BuiltFingerUI", false, false},
                                           HitCase{"BuiltFakeFinger", false, true},
                                           HitCase{"HandWiredFingerUI", true, false},
                                           HitCase{"HandWiredFakeFinger", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
