/*
 * Checks a component that puts its object at a start point when enabled and tweens it back to the
 * place where it was put, called home here. The fixture builds each mover at kHome under a shifted
 * parent, with its fields set before the first enable, so a test can read the start point before
 * it steps a frame. Tests then step the world at 1/60 s and compare positions, the tween handle
 * and the number of active tweens. Parameter tables cover re-enabling, start points, timing and
 * faulty settings; a flight at the default duration takes 18 frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Ease.hpp"
#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoMove_ComeHere.hpp"

namespace {

using engine::Vector3;
using toolkit_test::Near;
using Zubkit::AutoMove_ComeHere;
using Position = Zubkit::AutoMoves::Position;
using Relative = Zubkit::AutoMoves::Relative;

constexpr Vector3 kHome{2.0f, 5.0f, 0.0f};  // local, under a parent at (10, 0, 0)

// Entered, relative: from 100 below wherever it is.
void FromBelow(AutoMove_ComeHere& m) {
  m.PositionMode = Position::入力した数値を使う;
  m.StartPosition = {0.0f, -100.0f, 0.0f};
  m.RelativeMode = Relative::この数値を加算する;
}

class AutoMove_ComeHereTest : public ::testing::Test {
 protected:
  // The parent is shifted so that local and world results differ: home is (2, 5, 0) locally but
  // (12, 5, 0) in the world.
  AutoMove_ComeHereTest() {
    parent = t.world.CreateObject("parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  }

  // A mover placed at kHome under the parent.
  AutoMove_ComeHere* Spawn(const std::function<void(AutoMove_ComeHere&)>& configure) {
    // Replaces the pointer kept by the fixture, so Local and Object refer to the newest mover
    // only. A test that spawns twice destroys the first object itself.
    mover = toolkit_test::Spawn<AutoMove_ComeHere>(t, kHome, configure, &parent->GetTransform());
    return mover;
  }
  Vector3 Local() const { return mover->GetTransform().LocalPosition(); }
  engine::SceneObject& Object() const { return mover->GetSceneObject(); }
  // Steps until the mover sits exactly at `at`; the frame it got there, or -1.
  int FramesUntilAt(const Vector3& at, int limit = 120) {
    for (int frame = 1; frame <= limit; ++frame) {
      t.Step();
      // Exact comparison on purpose: the last frame of a flight has to write the end value itself,
      // not something close to it.
      if (Local() == at) return frame;
    }
    return -1;
  }

  testing_support::TestWorld t;
  engine::SceneObject* parent = nullptr;
  AutoMove_ComeHere* mover = nullptr;
};

TEST_F(AutoMove_ComeHereTest, RelativeStartRisesAHundredUnitsToHomeInThreeTenthsOnEveryEnable) {
  Spawn(FromBelow);
  for (int enable = 0; enable < 3; ++enable) {
    SCOPED_TRACE("enable " + std::to_string(enable));
    // No frame has run yet: enabling alone already moved the object to 5 - 100 = -95.
    EXPECT_TRUE(Near(Local(), {2.0f, -95.0f, 0.0f}, 0.0f));
    float lastY = Local().y;
    // Frames 1 to 17 must rise strictly and stay under home, so an early arrival or a stalled
    // frame fails here and not only at the end.
    for (int frame = 1; frame < 18; ++frame) {
      t.Step();
      EXPECT_GT(Local().y, lastY);
      EXPECT_LT(Local().y, kHome.y);
      EXPECT_EQ(Local().x, kHome.x);
      lastY = Local().y;
    }
    t.Step();  // 18 frames of 1/60 s
    EXPECT_TRUE(Near(Local(), kHome, 0.0f));
    EXPECT_FALSE(mover->t.IsActive());
    // Home is where the flight has just ended, so the next enable has to produce the same -95
    // start again.
    Object().SetActive(false);
    Object().SetActive(true);
  }
}

struct ReenableCase {
  const char* name;
  bool resetOnEachEnable;
  Vector3 restartAt;  // local, right after the second enable
  Vector3 endsAt;
};
void PrintTo(const ReenableCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_ComeHereReenableTest : public AutoMove_ComeHereTest,
                                      public ::testing::WithParamInterface<ReenableCase> {};

// Disabled in mid-flight, it lands; moved while away, it still flies the whole
// way to the home saved at its first enable, or, without the reset, to where it
// was put.
TEST_P(AutoMove_ComeHereReenableTest, DisablingMidFlightLandsAndTheNextEnableFliesTheWholeWay) {
  const ReenableCase& c = GetParam();
  Spawn([&](AutoMove_ComeHere& m) {
    FromBelow(m);
    m.ResetOnEachEnable = c.resetOnEachEnable;
  });
  // Six of the 18 frames, so the disable below hits a flight that is still running.
  t.Step(6);
  ASSERT_LT(Local().y, kHome.y);
  Object().SetActive(false);
  EXPECT_TRUE(Near(Local(), kHome, 0.0f));  // completed, not left in mid-air
  EXPECT_FALSE(mover->t.IsActive());

  // Moved while inactive, to tell the two rows apart. With the reset the flight starts from the
  // saved home, 5 - 100 = -95; without it, from the new place, 7 - 100 = -93.
  mover->GetTransform().SetLocalPosition({7.0f, 7.0f, 0.0f});
  Object().SetActive(true);
  EXPECT_TRUE(Near(Local(), c.restartAt, 0.0f));
  // A full 18 frames again: the six frames flown before the disable are not taken off the new
  // flight.
  EXPECT_EQ(FramesUntilAt(c.endsAt), 18);
  // The home is stored only when the reset is on; without it the optional stays empty.
  EXPECT_EQ(mover->SavePosition.has_value(), c.resetOnEachEnable);
  if (c.resetOnEachEnable) {
    EXPECT_TRUE(Near(*mover->SavePosition, kHome, 0.0f));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_ComeHereReenableTest,
    ::testing::Values(ReenableCase{"ToTheSavedHome", true, {2.0f, -95.0f, 0.0f}, kHome},
                      ReenableCase{"WithoutResetToWhereItWasPut", false, {7.0f, -93.0f, 0.0f},
                                   {7.0f, 7.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartPointCase {
  const char* name;
  Position mode;
  bool isLocal;
  Relative relative;
  // In world space, although the start may be given in local space, so that rows of both kinds can
  // be compared.
  Vector3 startsAtWorld;
};
void PrintTo(const StartPointCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_ComeHereStartPointTest : public AutoMove_ComeHereTest,
                                        public ::testing::WithParamInterface<StartPointCase> {};

// The mover's parent is at (10, 0, 0); the marker object sits at local (3, 3, 3)
// under a parent at (0, 0, 100), so each space gives a different point.
TEST_P(AutoMove_ComeHereStartPointTest, StartsWhereItsModeAndSpaceSayAndEndsAtHome) {
  const StartPointCase& c = GetParam();
  engine::SceneObject* far = t.world.CreateObject("far");
  far->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
  engine::SceneObject* marker = t.world.CreateObject("marker", &far->GetTransform());
  marker->GetTransform().SetLocalPosition({3.0f, 3.0f, 3.0f});
  Spawn([&](AutoMove_ComeHere& m) {
    m.PositionMode = c.mode;
    // Assigned in the rows with an entered point too, where it must have no influence on the
    // start.
    m.StartTransform = marker;
    // The -100 offset is also set in TransformLocalRelative, whose expected start of (15, 8, 3)
    // holds no trace of it: in that mode the entered point is ignored.
    m.StartPosition = c.relative == Relative::この数値を加算する ? Vector3{0.0f, -100.0f, 0.0f}
                                                               : Vector3{0.0f};
    m.IsLocal = c.isLocal;
    m.RelativeMode = c.relative;
  });
  // Read before the first step, as the object is put at its start during the enable.
  EXPECT_TRUE(Near(mover->GetTransform().Position(), c.startsAtWorld));
  t.Step(18);
  // Every row ends at the same home, since the mode and the space choose only the start.
  EXPECT_TRUE(Near(mover->GetTransform().Position(), {12.0f, 5.0f, 0.0f}));
  EXPECT_TRUE(Near(Local(), kHome));
}

// TransformLocal takes the marker's local (3, 3, 3) and applies it under the mover's own parent,
// giving (13, 3, 3) in the world. TransformWorld takes the marker's world point, (3, 3, 103).
// TransformLocalRelative adds the marker's local numbers to home: (2, 5, 0) + (3, 3, 3) = (5, 8,
// 3) locally, which is (15, 8, 3) in the world.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_ComeHereStartPointTest,
    ::testing::Values(
        StartPointCase{"EnteredLocal", Position::入力した数値を使う, true,
                       Relative::この数値で上書きする, {10.0f, 0.0f, 0.0f}},
        StartPointCase{"EnteredWorld", Position::入力した数値を使う, false,
                       Relative::この数値で上書きする, {0.0f, 0.0f, 0.0f}},
        StartPointCase{"EnteredWorldRelative", Position::入力した数値を使う, false,
                       Relative::この数値を加算する, {12.0f, -95.0f, 0.0f}},
        StartPointCase{"TransformLocal", Position::Transformの数値を使う, true,
                       Relative::この数値で上書きする, {13.0f, 3.0f, 3.0f}},
        StartPointCase{"TransformWorld", Position::Transformの数値を使う, false,
                       Relative::この数値で上書きする, {3.0f, 3.0f, 103.0f}},
        StartPointCase{"TransformLocalRelative", Position::Transformの数値を使う, true,
                       Relative::この数値を加算する, {15.0f, 8.0f, 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimingCase {
  const char* name;
  // Left empty, the tween keeps the library's default ease.
  std::optional<engine::Ease> ease;
  float delaySec;
  bool speedBased;
  // Seconds, or units per second when speedBased is set.
  float duration;
  bool independent;
  float timeScale;
  int probeFrame;
  float progressAtProbe;  // of the 100 units
  int arrivesOnFrame;     // -1: not within two seconds
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_ComeHereTimingTest : public AutoMove_ComeHereTest,
                                    public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AutoMove_ComeHereTimingTest, EaseDelaySpeedAndTimeScaleShapeTheFlight) {
  const TimingCase& c = GetParam();
  // Set before the mover exists, so the whole flight runs at this scale from its first frame.
  t.world.GetTime().timeScale = c.timeScale;
  Spawn([&](AutoMove_ComeHere& m) {
    FromBelow(m);
    m.Ease = c.ease;
    m.DelaySec = c.delaySec;
    m.SetSpeedBased = c.speedBased;
    m.Duration = c.duration;
    m.IsIndependentUpdate = c.independent;
  });
  int arrived = -1;
  for (int frame = 1; frame <= 120 && arrived < 0; ++frame) {
    t.Step();
    if (frame == c.probeFrame) {
      // Turns the height into the share of the way covered: the flight runs from -95 to 5, so y =
      // -45 gives (-45 + 95) / 100 = 0.5.
      EXPECT_NEAR((Local().y + 95.0f) / 100.0f, c.progressAtProbe, 1e-3f) << "frame " << frame;
    }
    if (Local() == kHome) arrived = frame;
  }
  EXPECT_EQ(arrived, c.arrivesOnFrame);
  // The odd but accepted values, such as a negative delay, must pass without a warning.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
}

constexpr auto kLinear = engine::Ease::Linear;
// Frames follow from the seconds at 60 a second. HalfSecondDelay waits 30 frames, then flies 18,
// arriving on frame 48. HalfTimeScale needs twice the 18, so 36, and is half way at 18. InQuad at
// half time gives 0.5 * 0.5 = 0.25. With time stopped the flight never leaves its start unless it
// runs independently of the time scale.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_ComeHereTimingTest,
    ::testing::Values(
        // The tween library's default ease is OutQuad: three quarters at half time.
        TimingCase{"DefaultEase", std::nullopt, 0.0f, false, 0.3f, false, 1.0f, 9, 0.75f, 18},
        TimingCase{"Linear", kLinear, 0.0f, false, 0.3f, false, 1.0f, 9, 0.5f, 18},
        TimingCase{"InQuad", engine::Ease::InQuad, 0.0f, false, 0.3f, false, 1.0f, 9, 0.25f, 18},
        TimingCase{"HalfSecondDelay", kLinear, 0.5f, false, 0.3f, false, 1.0f, 30, 0.0f, 48},
        TimingCase{"NegativeDelayIsNone", kLinear, -1.0f, false, 0.3f, false, 1.0f, 9, 0.5f, 18},
        // 100 units at 200 per second.
        TimingCase{"SpeedBased", kLinear, 0.0f, true, 200.0f, false, 1.0f, 15, 0.5f, 30},
        TimingCase{"HalfTimeScale", kLinear, 0.0f, false, 0.3f, false, 0.5f, 18, 0.5f, 36},
        TimingCase{"StoppedTime", kLinear, 0.0f, false, 0.3f, false, 0.0f, 60, 0.0f, -1},
        TimingCase{"StoppedTimeIndependent", kLinear, 0.0f, false, 0.3f, true, 0.0f, 9, 0.5f,
                   18}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads its object's position after every update, before the late tweens.
class LateProbe : public engine::Component {
 public:
  void LateUpdate() override { seen.push_back(GetTransform().LocalPosition()); }
  std::vector<Vector3> seen;
};

TEST_F(AutoMove_ComeHereTest, TheUpdateTypeChoosesWhichPassMovesIt) {
  for (const engine::UpdateType type : {engine::UpdateType::Normal, engine::UpdateType::Late}) {
    SCOPED_TRACE(type == engine::UpdateType::Late ? "late" : "normal");
    LateProbe* probe = nullptr;
    Spawn([&](AutoMove_ComeHere& m) {
      FromBelow(m);
      m.UpdateType = type;
      // Added to the same object during the build, so that it is there for the very first frame.
      probe = m.GetSceneObject().AddComponent<LateProbe>();
    });
    t.Step();
    ASSERT_EQ(probe->seen.size(), 1u);
    // In the normal pass the tween has moved the object before LateUpdate reads it; in the late
    // pass the probe still sees the start at -95.
    EXPECT_EQ(probe->seen[0].y > -95.0f, type == engine::UpdateType::Normal);
    EXPECT_GT(Local().y, -95.0f);  // moved by the end of the frame either way
    // Takes the probe and the mover with it, so the second round begins with a new pair.
    t.world.DestroyImmediate(&Object());
  }
}

TEST_F(AutoMove_ComeHereTest, WithoutOnEachEnableItFliesOnceOnCreationOnly) {
  Spawn([](AutoMove_ComeHere& m) {
    FromBelow(m);
    m.OnEachEnable = false;
  });
  EXPECT_TRUE(Near(Local(), {2.0f, -95.0f, 0.0f}, 0.0f));
  t.Step(6);
  const Vector3 midAir = Local();
  Object().SetActive(false);
  EXPECT_EQ(Local(), midAir);  // only an every-enable flight lands on disable
  Object().SetActive(true);
  // The flight was neither completed by the disable nor doubled by the enable.
  EXPECT_EQ(toolkit_test::ActiveTweens(t), 1);  // still the first flight, no second
  // Only 12 frames of the flight are left, so 30 are more than enough to finish it.
  t.Step(30);
  EXPECT_TRUE(Near(Local(), kHome, 0.0f));
  Object().SetActive(false);
  Object().SetActive(true);
  // Longer than a whole flight, though the active tween count at the end is what rules out one
  // that began and is still running.
  t.Step(30);
  EXPECT_TRUE(Near(Local(), kHome, 0.0f));
  EXPECT_FALSE(mover->SavePosition.has_value());
  EXPECT_EQ(toolkit_test::ActiveTweens(t), 0);
}

TEST_F(AutoMove_ComeHereTest, ItsTweenDiesWithItsObject) {
  // Without OnEachEnable nothing lands the flight on disable: only the link to
  // the object can stop it.
  Spawn([](AutoMove_ComeHere& m) {
    FromBelow(m);
    m.OnEachEnable = false;
  });
  t.Step(5);
  // A copy of the handle, because mover is gone once its object has been destroyed.
  const engine::Tween flight = mover->t;
  ASSERT_TRUE(flight.IsActive());
  t.world.Destroy(&Object());
  // At most seven of the 18 frames have passed by now, so the tween cannot have ended by simply
  // arriving.
  t.Step(2);
  EXPECT_FALSE(flight.IsActive());
  EXPECT_EQ(toolkit_test::ActiveTweens(t), 0);
}

struct FaultCase {
  const char* name;
  // `gone`: a handle whose object has been destroyed.
  std::function<void(AutoMove_ComeHere&, engine::Handle<engine::SceneObject> gone)> configure;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_ComeHereFaultTest : public AutoMove_ComeHereTest,
                                   public ::testing::WithParamInterface<FaultCase> {};

// One warning however often it is enabled, and it stays at home untouched.
TEST_P(AutoMove_ComeHereFaultTest, WarnsOnceAndStaysAtHome) {
  engine::SceneObject* gone = t.world.CreateObject("gone");
  // The handle is taken while the object still exists; after the destruction only the handle may
  // be used, not the raw pointer.
  const engine::Handle<engine::SceneObject> goneHandle(gone);
  t.world.DestroyImmediate(gone);
  Spawn([&](AutoMove_ComeHere& m) { GetParam().configure(m, goneHandle); });
  for (int enable = 0; enable < 3; ++enable) {
    // Longer than the 18 frames of a normal flight, so a mover that started in spite of the fault
    // would be caught away from home or by the tween count.
    t.Step(20);
    EXPECT_TRUE(Near(Local(), kHome, 0.0f));
    Object().SetActive(false);
    Object().SetActive(true);
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 1);
  // Together with the total of one, this shows that the single warning is the mover's own and
  // names both the component and its object.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "AutoMove_ComeHere on 'mover'"), 1);
  EXPECT_EQ(toolkit_test::ActiveTweens(t), 0);
}

using Gone = engine::Handle<engine::SceneObject>;
// The first two rows leave PositionMode at its default, which reads StartTransform. The others
// call FromBelow first, so the start point is valid and the duration or speed is the only fault
// left.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_ComeHereFaultTest,
    ::testing::Values(
        FaultCase{"NoStartTransform", [](AutoMove_ComeHere&, Gone) {}},
        FaultCase{"StartTransformDestroyed",
                  [](AutoMove_ComeHere& m, Gone gone) { m.StartTransform = gone; }},
        FaultCase{"SpeedBasedAtNoSpeed",
                  [](AutoMove_ComeHere& m, Gone) {
                    FromBelow(m);
                    m.SetSpeedBased = true;
                    // As a speed, zero would never cover the 100 units.
                    m.Duration = 0.0f;
                  }},
        FaultCase{"SpeedBasedBackwards",
                  [](AutoMove_ComeHere& m, Gone) {
                    FromBelow(m);
                    m.SetSpeedBased = true;
                    m.Duration = -5.0f;
                  }},
        FaultCase{"DurationNotANumber",
                  [](AutoMove_ComeHere& m, Gone) {
                    FromBelow(m);
                    // Not a number compares false with everything, so a plain check for a value
                    // below zero would let it through.
                    m.Duration = std::numeric_limits<float>::quiet_NaN();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
