#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"

namespace {

using zub_test::ButtonScene;
using zub_test::Ev;
using Zubkit::ZubButton;
using Zubkit::ZubButtonSimpleScale;
using Zubkit::ZubSoButtonScale;

// A look whose states are easy to tell apart.
ZubSoButtonScale Look(int duration) {
  ZubSoButtonScale so;
  so.First_scale = 0.0f;
  so.Idle_scale = 1.0f;
  so.Hover_scale = 1.2f;
  so.Down_scale = 0.5f;
  so.Cancel_scale = 0.8f;
  so.Click_scale = 1.5f;
  so.Disable_scale = 0.7f;
  so.Idle_duration = so.Hover_duration = so.Down_duration = so.Cancel_duration = so.Click_duration =
      so.Disable_duration = duration;
  return so;
}

class ZubButtonSimpleScaleTest : public ::testing::Test {
 protected:
  // A button whose handler scales its "Visual" child.
  void Build(const ZubSoButtonScale& look) {
    button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
      visual = o.GetWorld().CreateObject("Visual", &o.GetTransform());
      scale = b.AddSimpleScale();
      scale->so = std::make_shared<const ZubSoButtonScale>(look);
      scale->scaleChangeTransform = visual;
    });
  }
  float Scale() const { return visual->GetTransform().LocalScale().x; }
  // Frames stepped until the running transition ends (at most `limit`).
  int FramesToSettle(int limit = 30) {
    int frames = 0;
    while (scale->transition && frames < limit) {
      s.t.Step();
      ++frames;
    }
    return frames;
  }

  ButtonScene s;
  ZubButton* button = nullptr;
  engine::SceneObject* visual = nullptr;
  ZubButtonSimpleScale* scale = nullptr;
};

TEST_F(ZubButtonSimpleScaleTest, WithAllDurationsZeroEveryStateAppliesAtOnceWithoutARoutine) {
  Build(Look(0));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // First snapped, then Idle, both at once
  s.Move(ButtonScene::kCentre);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  s.Down(ButtonScene::kCentre);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  s.Up(ButtonScene::kCentre);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_EQ(visual->GetTransform().LocalScale(), engine::Vector3(1.5f));  // all three axes
  EXPECT_FALSE(scale->transition);
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonSimpleScaleTest, AHundredMillisecondStateReachesItsTargetInAboutSixFrames) {
  Build(Look(100));
  FramesToSettle();
  s.Down(ButtonScene::kCentre);  // the press lands in this frame; the move starts next frame
  ASSERT_TRUE(scale->transition);
  EXPECT_FLOAT_EQ(scale->startScale, 1.0f);
  EXPECT_FLOAT_EQ(scale->endScale, 0.5f);
  EXPECT_FLOAT_EQ(scale->duraiton, 0.1f);

  float previous = Scale();
  for (int i = 0; i < 3; ++i) {
    s.t.Step();
    EXPECT_LT(Scale(), previous);  // shrinking, frame by frame
    previous = Scale();
  }
  EXPECT_NEAR(Scale(), 0.75f, 1e-3f);  // half way after half the time
  const int more = FramesToSettle();
  EXPECT_GE(more, 3);
  EXPECT_LE(more, 4);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  EXPECT_FALSE(scale->transition);
  EXPECT_FLOAT_EQ(scale->timeLeft, 0.0f);
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonSimpleScaleTest, TheEnterAnimationSnapsToFirstAndGrowsToIdle) {
  Build(Look(100));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);  // First_scale at once, before any frame
  EXPECT_TRUE(scale->transition);
  EXPECT_LE(FramesToSettle(), 7);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ZubButtonSimpleScaleTest, AnEventMidTransitionRetargetsTheRunningRoutine) {
  Build(Look(100));
  FramesToSettle();
  s.Down(ButtonScene::kCentre);
  s.t.Step(3);
  const float midway = Scale();
  ASSERT_GT(midway, 0.5f);
  ASSERT_LT(midway, 1.0f);
  ASSERT_EQ(s.Routines(), 1u);

  s.Up(ButtonScene::kCentre);   // Click: grow toward 1.5 from where the shrink got to
  EXPECT_EQ(s.Routines(), 1u);  // the same routine carries on
  EXPECT_FLOAT_EQ(scale->startScale, midway);
  EXPECT_FLOAT_EQ(scale->endScale, 1.5f);
  EXPECT_FLOAT_EQ(scale->duraiton, 0.1f);  // the new full duration
  // The frame of the release already stepped once from the new start.
  EXPECT_NEAR(Scale(), midway + (1.5f - midway) / 6.0f, 1e-3f);
  const int frames = FramesToSettle();
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 6);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(ZubButtonSimpleScaleTest, AZeroDurationEventDuringAMoveEndsItOnTheNextStep) {
  ZubSoButtonScale look = Look(100);
  look.Hover_duration = 0;
  Build(look);
  s.t.Step();  // the Idle growth is under way
  ASSERT_TRUE(scale->transition);
  s.Move(ButtonScene::kCentre);  // Hover, 0 ms: the running routine takes it
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  EXPECT_FALSE(scale->transition);
}

TEST_F(ZubButtonSimpleScaleTest, SwitchSignalsLeaveTheScaleAlone) {
  Build(Look(0));
  s.Move(ButtonScene::kCentre);
  button->SendEvent_ON_OFF(true);
  button->SendEvent_ON_OFF(false);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  EXPECT_FALSE(scale->transition);
  EXPECT_EQ(scale->GetMiliDuration(Ev::ON), 100);  // the asset's answer for a non-state
  EXPECT_EQ(scale->GetMiliDuration(Ev::Down), 0);
}

TEST_F(ZubButtonSimpleScaleTest, DestroyingTheProviderButtonEndsTheMoveWhereItIs) {
  Build(Look(100));
  FramesToSettle();
  s.Down(ButtonScene::kCentre);
  s.t.Step(2);
  s.t.world.Destroy(button);  // the button only: the handler stays
  s.t.Step();
  const float stopped = Scale();
  s.t.Step(10);
  EXPECT_FLOAT_EQ(Scale(), stopped);
  EXPECT_GT(stopped, 0.5f);
  EXPECT_FALSE(scale->transition);  // free to run again if driven
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonSimpleScaleTest, DestroyingTheButtonsObjectMidMoveIsSafe) {
  Build(Look(100));
  s.Down(ButtonScene::kCentre);
  s.t.world.Destroy(&button->GetSceneObject());
  s.t.Step(10);
  EXPECT_EQ(s.Routines(), 0u);
}

TEST_F(ZubButtonSimpleScaleTest, TheMoveStartsFromTheTargetsXScaleAlone) {
  Build(Look(100));
  FramesToSettle();
  visual->GetTransform().SetLocalScale({2.0f, 5.0f, 9.0f});
  s.Down(ButtonScene::kCentre);  // toward 0.5, from x = 2
  EXPECT_FLOAT_EQ(scale->startScale, 2.0f);
  s.t.Step(3);
  // Half way from 2, whatever y and z were, and uniform again.
  EXPECT_NEAR(Scale(), 1.25f, 1e-3f);
  EXPECT_EQ(visual->GetTransform().LocalScale(), engine::Vector3(Scale()));
  FramesToSettle();
  EXPECT_EQ(visual->GetTransform().LocalScale(), engine::Vector3(0.5f));
}

struct TimeScaleCase {
  float timeScale;
  float progressAfter3;  // of the 100 ms move, three frames in
  int frames;            // about this many to settle; 0: not within a second
};
void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << "x" << c.timeScale; }

class ZubButtonSimpleScaleTimeTest : public ZubButtonSimpleScaleTest,
                                     public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(ZubButtonSimpleScaleTimeTest, TheMoveRunsOnScaledTime) {
  const TimeScaleCase& c = GetParam();
  Build(Look(100));
  FramesToSettle();
  s.t.world.GetTime().timeScale = c.timeScale;
  s.Down(ButtonScene::kCentre);  // from 1 toward 0.5
  s.t.Step(3);
  EXPECT_NEAR(Scale(), 1.0f - 0.5f * c.progressAfter3, 1e-3f);
  const int frames = 3 + FramesToSettle(57);
  if (c.frames == 0) {
    EXPECT_TRUE(scale->transition);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
  } else {
    // One frame more at most, for a remainder left by float steps.
    EXPECT_GE(frames, c.frames);
    EXPECT_LE(frames, c.frames + 1);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ZubButtonSimpleScaleTimeTest,
                         ::testing::Values(TimeScaleCase{0.0f, 0.0f, 0},
                                           TimeScaleCase{0.5f, 0.25f, 12},
                                           TimeScaleCase{1.0f, 0.5f, 6},
                                           TimeScaleCase{2.0f, 1.0f, 3}),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& info) {
                           return "x" + std::to_string(static_cast<int>(info.param.timeScale * 10));
                         });

TEST_F(ZubButtonSimpleScaleTest, WithoutALookOrATargetNothingMoves) {
  button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject&, ZubButton& b) {
    scale = b.AddSimpleScale();  // neither set
  });
  s.Move(ButtonScene::kCentre);
  s.Tap(ButtonScene::kCentre);
  EXPECT_FALSE(scale->transition);
  EXPECT_EQ(button->GetTransform().LocalScale(), engine::Vector3(1.0f));
}

}  // namespace
