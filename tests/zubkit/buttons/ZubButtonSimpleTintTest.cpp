/*
 * Drives the tint handlers through a button and a simulated pointer and compares the colours of
 * images and sprites as frames pass. A pointer event or a change of the enabled flag starts a
 * move: the handler stores the current colours in startColors, then steps them toward endColor
 * until transition turns false. Checks on a partly finished 100 ms move first let the enter
 * animation settle, so that the start colour is known. The last group repeats one move under
 * several time scales with both handlers on the same button.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint_Sprites.hpp"

namespace {

using engine::Color;
using zub_test::ButtonScene;
using zub_test::Ev;
using Zubkit::ZubButton;
using Zubkit::ZubButtonSimpleTint;
using Zubkit::ZubButtonSimpleTint_Sprites;
using Zubkit::ZubSoButtonTint;

constexpr Color kIdle{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kHover{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kDown{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kClick{1.0f, 0.0f, 1.0f, 0.5f};
constexpr Color kDisable{0.3f, 0.3f, 0.3f, 0.6f};

// One duration is used for the six timed states, so a test chooses between an instant look (0) and
// a move of about six frames (100).
ZubSoButtonTint Look(int duration) {
  ZubSoButtonTint so;
  so.First_color = Color::White();
  so.Idle_color = kIdle;
  so.Hover_color = kHover;
  so.Down_color = kDown;
  so.Click_color = kClick;
  so.Disable_color = kDisable;
  so.Idle_duration = so.Hover_duration = so.Down_duration = so.Cancel_duration = so.Click_duration =
      so.Disable_duration = duration;
  return so;
}

// The tolerance is for colours part way through a move, which come from float steps. Finished
// moves are compared with EXPECT_EQ instead, because they must land exactly on the target.
void ExpectNear(const Color& a, const Color& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.r, b.r, eps);
  EXPECT_NEAR(a.g, b.g, eps);
  EXPECT_NEAR(a.b, b.b, eps);
  EXPECT_NEAR(a.a, b.a, eps);
}

// A button tinting its own image and a second, child image.
class ZubButtonSimpleTintTest : public ::testing::Test {
 protected:
  void Build(const ZubSoButtonTint& look, bool enabled = true) {
    // The callback runs before the button's first enter animation, so the enabled flag, look and
    // graphics are in place when that animation heads for Idle or Disable.
    button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
      b.SetEnabled(enabled);
      face = o.GetComponent<engine::Image>();
      engine::SceneObject* child = o.GetWorld().CreateObject("icon", &o.GetTransform());
      child->AddComponent<engine::RectTransform>();
      icon = child->AddComponent<engine::Image>();
      tint = b.AddSimpleTint();
      tint->so = std::make_shared<const ZubSoButtonTint>(look);
      // This order is also the order of startColors: index 0 is the face, index 1 the icon.
      tint->graphics = {engine::Handle<engine::Graphic>(face),
                        engine::Handle<engine::Graphic>(icon)};
    });
  }
  // Gives up after 30 frames, so a move that does not end shows up in the caller's next colour
  // check instead of hanging the test.
  void Settle() {
    for (int i = 0; i < 30 && tint->transition; ++i) s.t.Step();
  }

  ButtonScene s;
  ZubButton* button = nullptr;
  engine::Image* face = nullptr;
  engine::Image* icon = nullptr;
  ZubButtonSimpleTint* tint = nullptr;
};

TEST_F(ZubButtonSimpleTintTest, WithAllDurationsZeroEveryGraphicTakesTheStateColourAtOnce) {
  Build(Look(0));
  EXPECT_EQ(tint->startColors.size(), 2u);
  EXPECT_EQ(face->GetColor(), kIdle);
  EXPECT_EQ(icon->GetColor(), kIdle);
  s.Move(ButtonScene::kCentre);
  EXPECT_EQ(face->GetColor(), kHover);
  s.Tap(ButtonScene::kCentre);
  EXPECT_EQ(face->GetColor(), kClick);
  EXPECT_EQ(icon->GetColor(), kClick);
  EXPECT_FALSE(tint->transition);
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonSimpleTintTest, EachGraphicMovesFromItsOwnColourByTheSameFactor) {
  Build(Look(100));
  Settle();
  icon->SetColor(Color::Red());  // a different start for the second graphic
  s.Move(ButtonScene::kCentre);  // Hover over 100 ms; the first step lands next frame
  // Starts are read from the graphics when the event arrives, not from the look, which is why the
  // red set by hand turns up at index 1.
  EXPECT_EQ(tint->startColors[0], kIdle);
  EXPECT_EQ(tint->startColors[1], Color::Red());
  s.t.Step(3);  // half way: three of six frames
  // For the face this is (0.6, 0.7, 0.3, 1.0), half way from Idle to Hover.
  ExpectNear(face->GetColor(), engine::Lerp(kIdle, kHover, 0.5f));
  ExpectNear(icon->GetColor(), engine::Lerp(Color::Red(), kHover, 0.5f));
  Settle();
  EXPECT_EQ(face->GetColor(), kHover);
  EXPECT_EQ(icon->GetColor(), kHover);
}

TEST_F(ZubButtonSimpleTintTest, AnEventMidTransitionContinuesFromTheCurrentColour) {
  Build(Look(100));
  Settle();
  s.Down(ButtonScene::kCentre);
  s.t.Step(2);
  const Color midway = face->GetColor();
  s.Up(ButtonScene::kCentre);
  EXPECT_EQ(tint->startColors[0], midway);
  EXPECT_EQ(tint->endColor, kClick);
  // The running move is redirected; a second routine would write to the same graphics.
  EXPECT_EQ(s.Routines(), 1u);
  // The frame of the release already counts as the first of six, unlike the fresh Hover move
  // above, whose first step lands a frame later.
  ExpectNear(face->GetColor(), engine::Lerp(midway, kClick, 1.0f / 6.0f));
  int frames = 0;
  while (tint->transition && frames < 30) {
    s.t.Step();
    ++frames;
  }
  // Five frames remain after that first one; the sixth allows for a float remainder.
  EXPECT_LE(frames, 6);
  EXPECT_EQ(face->GetColor(), kClick);
}

TEST_F(ZubButtonSimpleTintTest, ANonInteractableButtonShowsTheDisabledTint) {
  Build(Look(100), false);
  EXPECT_EQ(face->GetColor(), Color::White());  // First at once, then on to Disable
  Settle();
  EXPECT_EQ(face->GetColor(), kDisable);
  EXPECT_EQ(icon->GetColor(), kDisable);
  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  // Had the pointer wrongly started a move, this would let it run to its end and so be seen by the
  // next check.
  Settle();
  EXPECT_EQ(face->GetColor(), kDisable);  // the pointer changes nothing
  button->SetEnabled(true);
  Settle();
  EXPECT_EQ(face->GetColor(), kIdle);
  button->SetEnabled(false);
  Settle();
  EXPECT_EQ(face->GetColor(), kDisable);
  EXPECT_EQ(icon->GetColor(), kDisable);
}

TEST_F(ZubButtonSimpleTintTest, SwitchSignalsAndNonStatesChangeNothing) {
  Build(Look(0));
  button->SendEvent_ON_OFF(true);
  EXPECT_EQ(face->GetColor(), kIdle);
  // Look(0) set its six durations to 0, so the 100 returned for OFF cannot come from them.
  EXPECT_EQ(tint->GetMiliDuration(Ev::OFF), 100);
}

TEST_F(ZubButtonSimpleTintTest, AGraphicDestroyedMeanwhileIsSkipped) {
  Build(Look(100));
  // There is no Settle before this, so the icon goes while the enter move is still under way. From
  // here on the icon pointer dangles and must not be used.
  s.t.world.DestroyImmediate(&icon->GetSceneObject());
  s.Move(ButtonScene::kCentre);
  Settle();
  EXPECT_EQ(face->GetColor(), kHover);
}

// --- Sprites ---------------------------------------------------------------------------

TEST(ZubButtonSimpleTint_SpritesTest, TintsGraphicsFirstThenSpriteRenderersWithOneFactor) {
  ButtonScene s;
  ZubButtonSimpleTint_Sprites* tint = nullptr;
  engine::Image* face = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton&) {
    face = o.GetComponent<engine::Image>();
    sprite = o.GetWorld().CreateObject("world")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(Color::Red());
    tint = o.AddComponent<ZubButtonSimpleTint_Sprites>();
    tint->so = std::make_shared<const ZubSoButtonTint>(Look(100));
    tint->graphics = {face};
    tint->spriteRenderers = {sprite};
  });
  // The enter animation sized the starts: one graphic, then one sprite.
  ASSERT_EQ(tint->startColors.size(), 2u);
  for (int i = 0; i < 30 && tint->transition; ++i) s.t.Step();
  EXPECT_EQ(face->GetColor(), kIdle);
  EXPECT_EQ(sprite->GetColor(), kIdle);

  // A start colour different from the face's shows that the sprite has its own entry in
  // startColors, after the graphics.
  sprite->SetColor(Color::Blue());
  s.Down(ButtonScene::kCentre);
  EXPECT_EQ(tint->startColors[0], kIdle);
  EXPECT_EQ(tint->startColors[1], Color::Blue());
  s.t.Step(3);
  // Down is black, so half way the face is at (0.1, 0.2, 0.3, 1.0).
  ExpectNear(face->GetColor(), engine::Lerp(kIdle, kDown, 0.5f));
  ExpectNear(sprite->GetColor(), engine::Lerp(Color::Blue(), kDown, 0.5f));
  for (int i = 0; i < 30 && tint->transition; ++i) s.t.Step();
  EXPECT_EQ(sprite->GetColor(), kDown);
  EXPECT_EQ(s.Routines(), 0u);
}

// --- Scaled time, both tint handlers ----------------------------------------------------

struct TimeScaleCase {
  // Progress after three frames is 3 * timeScale / 6 and the whole move takes 6 / timeScale
  // frames, so 0.5 gives 0.25 and 12.
  float timeScale;
  float progressAfter3;  // of the 100 ms move, three frames in
  int frames;            // about this many to settle; 0: not within a second
};
void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << "x" << c.timeScale; }

class ZubButtonTintTimeTest : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(ZubButtonTintTimeTest, TheMoveRunsOnScaledTime) {
  const TimeScaleCase& c = GetParam();
  ButtonScene s;
  engine::Image* face = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  ZubButtonSimpleTint* tint = nullptr;
  ZubButtonSimpleTint_Sprites* sprites = nullptr;
  s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
    face = o.GetComponent<engine::Image>();
    tint = b.AddSimpleTint();
    tint->so = std::make_shared<const ZubSoButtonTint>(Look(100));
    tint->graphics = {face};
    sprite = o.GetWorld().CreateObject("world")->AddComponent<engine::SpriteRenderer>();
    sprites = o.AddComponent<ZubButtonSimpleTint_Sprites>();
    // Both handlers read the same look, but each has its own target, so neither overwrites the
    // other's colour.
    sprites->so = tint->so;
    sprites->spriteRenderers = {sprite};
  });
  const auto moving = [&] { return tint->transition || sprites->transition; };
  for (int i = 0; i < 30 && moving(); ++i) s.t.Step();
  ASSERT_EQ(face->GetColor(), kIdle);

  // Changed after the enter animation has settled; at scale 0 that animation would not reach Idle.
  s.t.world.GetTime().timeScale = c.timeScale;
  s.Move(ButtonScene::kCentre);  // Hover
  s.t.Step(3);
  const Color expected = engine::Lerp(kIdle, kHover, c.progressAfter3);
  ExpectNear(face->GetColor(), expected);
  ExpectNear(sprite->GetColor(), expected);
  // Starts at 3 to count the steps already made; at scale 2 the move is done by then and the loop
  // body does not run.
  int frames = 3;
  for (; frames < 60 && moving(); ++frames) s.t.Step();
  if (c.frames == 0) {
    EXPECT_TRUE(tint->transition);
    EXPECT_TRUE(sprites->transition);
    EXPECT_EQ(face->GetColor(), kIdle);
    EXPECT_EQ(sprite->GetColor(), kIdle);
  } else {
    // One frame more at most, for a remainder left by float steps.
    EXPECT_GE(frames, c.frames);
    EXPECT_LE(frames, c.frames + 1);
    EXPECT_EQ(face->GetColor(), kHover);
    EXPECT_EQ(sprite->GetColor(), kHover);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ZubButtonTintTimeTest,
                         ::testing::Values(TimeScaleCase{0.0f, 0.0f, 0},
                                           TimeScaleCase{0.5f, 0.25f, 12},
                                           TimeScaleCase{1.0f, 0.5f, 6},
                                           TimeScaleCase{2.0f, 1.0f, 3}),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& info) {
                           // Test names may not contain a dot, so the scale is multiplied by ten:
                           // 0.5 becomes x5 and 2.0 becomes x20.
                           return "x" + std::to_string(static_cast<int>(info.param.timeScale * 10));
                         });

}  // namespace
