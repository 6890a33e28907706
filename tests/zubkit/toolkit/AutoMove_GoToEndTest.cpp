/*
 * Checks a component that tweens its object from where it stands to an end point each time it is
 * enabled, once or in a loop. The fixture spawns a mover at the origin, and ToEnd gives it a
 * linear trip of 6 units in half a second, so it covers 0.2 units a frame and takes 30 frames.
 * Tests step the world and read the position, the tween handle and the count of active tweens. A
 * trip that can finish is completed by a disable, while an endless one is stopped on the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.hpp"
#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoMove_GoToEnd.hpp"

namespace {

using engine::Vector3;
using toolkit_test::ActiveTweens;
using toolkit_test::Near;
using Zubkit::AutoMove_GoToEnd;
using Position = Zubkit::AutoMoves::Position;
using Relative = Zubkit::AutoMoves::Relative;

constexpr Vector3 kEnd{6.0f, 0.0f, 0.0f};

// Entered, absolute, linear, half a second per trip.
void ToEnd(AutoMove_GoToEnd& m) {
  m.PositionMode = Position::入力した数値を使う;
  m.EndPosition = kEnd;
  m.Duration = 0.5f;
  // Linear makes any point of the trip easy to predict: 15 frames are exactly half the way.
  m.Ease = engine::Ease::Linear;
}

class AutoMove_GoToEndTest : public ::testing::Test {
 protected:
  // A mover at the origin (no parent: local and world agree).
  AutoMove_GoToEnd* Spawn(const std::function<void(AutoMove_GoToEnd&)>& configure) {
    // Replaces the pointer kept by the fixture; Local and Object work on the newest mover only.
    mover = toolkit_test::Spawn<AutoMove_GoToEnd>(t, Vector3{0.0f}, configure);
    return mover;
  }
  Vector3 Local() const { return mover->GetTransform().LocalPosition(); }
  engine::SceneObject& Object() const { return mover->GetSceneObject(); }

  testing_support::TestWorld t;
  AutoMove_GoToEnd* mover = nullptr;
};

struct LoopCase {
  // Zero is accepted and plays a single trip, just like one.
  int loopNum;
  int trips;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << "LoopNum " << c.loopNum; }

class AutoMove_GoToEndLoopTest : public AutoMove_GoToEndTest,
                                 public ::testing::WithParamInterface<LoopCase> {};

// Each loop starts again from the start (the default loop type) and the last
// ends on the end point, where the object then stays.
TEST_P(AutoMove_GoToEndLoopTest, PlaysTheTripLoopNumTimes) {
  const LoopCase& c = GetParam();
  Spawn([&](AutoMove_GoToEnd& m) {
    ToEnd(m);
    m.LoopNum = c.loopNum;
  });
  int restarts = 0;
  float lastX = Local().x;
  const int frames = 30 * c.trips;
  for (int frame = 1; frame <= frames; ++frame) {
    t.Step();
    // A linear trip only ever increases x, so a drop means that a new loop has begun. Three trips
    // give two drops.
    if (Local().x < lastX) ++restarts;
    lastX = Local().x;
    if (frame == frames - 1) {
      // Still running one frame before the end and finished on the last, which pins the length to
      // exactly 30 frames a trip.
      EXPECT_TRUE(mover->t.IsActive());
    }
  }
  EXPECT_EQ(restarts, c.trips - 1);
  EXPECT_TRUE(Near(Local(), kEnd, 0.0f));
  EXPECT_FALSE(mover->t.IsActive());
  // Enough for two more trips, so a loop too many would show up here.
  t.Step(60);
  EXPECT_TRUE(Near(Local(), kEnd, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Rows, AutoMove_GoToEndLoopTest,
                         ::testing::Values(LoopCase{0, 1}, LoopCase{1, 1}, LoopCase{3, 3}),
                         [](const auto& info) {
                           return "LoopNum" + std::to_string(info.param.loopNum);
                         });

// An endless trip cannot complete: disabling kills it where it is, and every
// enable runs exactly one trip, with or without ResetOnEachEnable.
TEST_F(AutoMove_GoToEndTest, AnEndlessTripStopsOnDisableAndEnablesNeverStackTrips) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "reset" : "no reset");
    Spawn([&](AutoMove_GoToEnd& m) {
      ToEnd(m);
      m.LoopNum = -1;
      m.ResetOnEachEnable = reset;
    });
    // Twenty whole trips, so the object is at a loop boundary and the seven frames that follow
    // bring it into the middle of a trip.
    t.Step(600);
    EXPECT_TRUE(mover->t.IsActive());
    for (int enable = 0; enable < 3; ++enable) {
      t.Step(7);
      // A copy is kept because the next enable puts a new tween into mover->t; the copy still
      // tells whether the old one was killed.
      const engine::Tween trip = mover->t;
      Object().SetActive(false);
      EXPECT_FALSE(trip.IsActive());
      EXPECT_EQ(ActiveTweens(t), 0);
      const Vector3 stopped = Local();
      t.Step(30);
      EXPECT_EQ(Local(), stopped);  // nothing runs on unseen
      // Without the reset the next trip would start from the place where the last one stopped, and
      // the checks on the origin and on the half-way point would not hold.
      if (!reset) mover->GetTransform().SetLocalPosition(Vector3{0.0f});  // as the reset would
      Object().SetActive(true);
      EXPECT_EQ(ActiveTweens(t), 1);
      EXPECT_TRUE(Near(Local(), Vector3{0.0f}, 0.0f));
      t.Step(15);
      // 15 of 30 frames at 12 units a second: x = 3.
      EXPECT_TRUE(Near(Local(), kEnd * 0.5f));  // one trip at its own pace
    }
    // The trip is still running here, so this also shows that destroying the object ends an
    // endless tween.
    t.world.DestroyImmediate(&Object());
    EXPECT_EQ(ActiveTweens(t), 0);
  }
}

struct ReenableCase {
  const char* name;
  bool resetOnEachEnable;
  Relative relative;
  Vector3 end;  // EndPosition
  // Entry i belongs to the same enable as entry i of endsAt, so both lists need the same length;
  // the loop runs over this one.
  std::vector<Vector3> startsAt;  // right after each enable
  std::vector<Vector3> endsAt;    // after a disable in mid-trip
};
void PrintTo(const ReenableCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_GoToEndReenableTest : public AutoMove_GoToEndTest,
                                     public ::testing::WithParamInterface<ReenableCase> {};

TEST_P(AutoMove_GoToEndReenableTest, DisablingMidTripCompletesItAndTheNextEnableStartsFromHome) {
  const ReenableCase& c = GetParam();
  Spawn([&](AutoMove_GoToEnd& m) {
    ToEnd(m);
    m.ResetOnEachEnable = c.resetOnEachEnable;
    m.RelativeMode = c.relative;
    m.EndPosition = c.end;
  });
  for (std::size_t i = 0; i < c.startsAt.size(); ++i) {
    SCOPED_TRACE("enable " + std::to_string(i));
    // The first enable has already happened inside Spawn.
    if (i > 0) Object().SetActive(true);
    EXPECT_TRUE(Near(Local(), c.startsAt[i], 0.0f));
    // Six of 30 frames, so reaching the end point below can only come from the disable completing
    // the trip.
    t.Step(6);
    Object().SetActive(false);
    EXPECT_TRUE(Near(Local(), c.endsAt[i]));
    EXPECT_EQ(ActiveTweens(t), 0);
  }
}

constexpr auto kAbsolute = Relative::この数値で上書きする;
constexpr auto kRelative = Relative::この数値を加算する;
constexpr Vector3 kZero{0.0f};
// Without the reset a relative trip adds up: the first goes from 0 to 5, the second starts at 5
// and ends at 10. An absolute one starts its second trip at 6 with the end at 6, so it stays
// there. With the reset both trips start from zero again.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_GoToEndReenableTest,
    ::testing::Values(
        ReenableCase{"ResetReplaysTheTrip", true, kAbsolute, kEnd, {kZero, kZero}, {kEnd, kEnd}},
        ReenableCase{"ResetRelativeReplaysTheOffset",
                     true,
                     kRelative,
                     {5.0f, 0.0f, 0.0f},
                     {kZero, kZero},
                     {{5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}}},
        ReenableCase{"NoResetRelativeGoesOnFromTheEnd",
                     false,
                     kRelative,
                     {5.0f, 0.0f, 0.0f},
                     {kZero, {5.0f, 0.0f, 0.0f}},
                     {{5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}},
        ReenableCase{"NoResetAbsoluteStaysAtTheEnd", false, kAbsolute, kEnd, {kZero, kEnd},
                     {kEnd, kEnd}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndPointCase {
  const char* name;
  Position mode;
  bool isLocal;
  Relative relative;
  bool speedBased;
  // Seconds, or units per second when speedBased is set.
  float duration;
  Vector3 endsAtWorld;
  int arrivesOnFrame;
};
void PrintTo(const EndPointCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_GoToEndEndPointTest : public AutoMove_GoToEndTest,
                                     public ::testing::WithParamInterface<EndPointCase> {};

// The mover sits at local (2, 5, 0) under a parent at (10, 0, 0); the marker at
// local (3, 3, 3) under a parent at (0, 0, 100); the entered point is (6, 0, 0).
TEST_P(AutoMove_GoToEndEndPointTest, EndsWhereItsModeAndSpaceSay) {
  const EndPointCase& c = GetParam();
  engine::SceneObject* parent = t.world.CreateObject("parent");
  parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::SceneObject* far = t.world.CreateObject("far");
  far->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
  engine::SceneObject* marker = t.world.CreateObject("marker", &far->GetTransform());
  marker->GetTransform().SetLocalPosition({3.0f, 3.0f, 3.0f});
  // Calls the shared helper directly, since the fixture's own Spawn takes neither a position nor a
  // parent, and stores the result so that the fixture's members keep working.
  mover = toolkit_test::Spawn<AutoMove_GoToEnd>(
      t, {2.0f, 5.0f, 0.0f},
      [&](AutoMove_GoToEnd& m) {
        m.PositionMode = c.mode;
        // The marker and the entered point are both set in every row; the mode alone decides which
        // of them counts.
        m.EndTransform = marker;
        m.EndPosition = kEnd;
        m.IsLocal = c.isLocal;
        m.RelativeMode = c.relative;
        m.SetSpeedBased = c.speedBased;
        m.Duration = c.duration;
      },
      &parent->GetTransform());
  int arrived = -1;
  for (int frame = 1; frame <= 120 && arrived < 0; ++frame) {
    t.Step();
    // Arrival is judged by the tween ending, not by the position, so the end point is checked on
    // its own afterwards.
    if (!mover->t.IsActive()) arrived = frame;
  }
  EXPECT_EQ(arrived, c.arrivesOnFrame);
  EXPECT_TRUE(Near(mover->GetTransform().Position(), c.endsAtWorld));
}

// The same entered (6, 0, 0) gives three ends: under the parent at x = 10 it is (16, 0, 0), in the
// world (6, 0, 0), and added to the mover's world place (12, 5, 0) it is (18, 5, 0). The speed row
// covers 6 units at 12 a second, half a second or 30 frames; the others take 0.3 s, or 18 frames.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_GoToEndEndPointTest,
    ::testing::Values(
        EndPointCase{"EnteredLocal", Position::入力した数値を使う, true, kAbsolute, false, 0.3f,
                     {16.0f, 0.0f, 0.0f}, 18},
        EndPointCase{"EnteredWorld", Position::入力した数値を使う, false, kAbsolute, false, 0.3f,
                     {6.0f, 0.0f, 0.0f}, 18},
        EndPointCase{"EnteredWorldRelative", Position::入力した数値を使う, false, kRelative, false,
                     0.3f, {18.0f, 5.0f, 0.0f}, 18},
        // 6 units at 12 per second.
        EndPointCase{"EnteredRelativeSpeedBased", Position::入力した数値を使う, true, kRelative,
                     true, 12.0f, {18.0f, 5.0f, 0.0f}, 30},
        EndPointCase{"TransformLocal", Position::Transformの数値を使う, true, kAbsolute, false,
                     0.3f, {13.0f, 3.0f, 3.0f}, 18},
        EndPointCase{"TransformWorld", Position::Transformの数値を使う, false, kAbsolute, false,
                     0.3f, {3.0f, 3.0f, 103.0f}, 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoMove_GoToEndTest, ItsTweenDiesWithItsObject) {
  Spawn([](AutoMove_GoToEnd& m) {
    ToEnd(m);
    // Three trips need 90 frames, so the tween cannot have run out by itself in the seven or so
    // stepped here.
    m.LoopNum = 3;
  });
  t.Step(5);
  // A copy of the handle, because mover must not be used after its object is destroyed.
  const engine::Tween trip = mover->t;
  ASSERT_TRUE(trip.IsActive());
  t.world.Destroy(&Object());
  t.Step(2);
  EXPECT_FALSE(trip.IsActive());
  EXPECT_EQ(ActiveTweens(t), 0);
}

struct FaultCase {
  const char* name;
  // `gone`: a handle whose object has been destroyed.
  std::function<void(AutoMove_GoToEnd&, engine::Handle<engine::SceneObject> gone)> configure;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class AutoMove_GoToEndFaultTest : public AutoMove_GoToEndTest,
                                  public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AutoMove_GoToEndFaultTest, WarnsOnceAndStaysWhereItIs) {
  engine::SceneObject* gone = t.world.CreateObject("gone");
  const engine::Handle<engine::SceneObject> goneHandle(gone);
  t.world.DestroyImmediate(gone);
  Spawn([&](AutoMove_GoToEnd& m) {
    // An endless trip would never finish by itself, so one started in spite of the fault would
    // still be counted by the last check, which runs right after an enable.
    m.LoopNum = -1;
    GetParam().configure(m, goneHandle);
  });
  for (int enable = 0; enable < 3; ++enable) {
    // Long enough for a started trip to have left the origin.
    t.Step(20);
    EXPECT_TRUE(Near(Local(), kZero, 0.0f));
    Object().SetActive(false);
    Object().SetActive(true);
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 1);
  // With the total of one, this shows that the only warning names this component and its object.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "AutoMove_GoToEnd on 'mover'"), 1);
  EXPECT_EQ(ActiveTweens(t), 0);
}

using Gone = engine::Handle<engine::SceneObject>;
// The first two rows rely on the default mode, which reads EndTransform. The last calls ToEnd
// first, so its end point is valid and the zero speed is the only fault.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoMove_GoToEndFaultTest,
    ::testing::Values(FaultCase{"NoEndTransform", [](AutoMove_GoToEnd&, Gone) {}},
                      FaultCase{"EndTransformDestroyed",
                                [](AutoMove_GoToEnd& m, Gone gone) { m.EndTransform = gone; }},
                      FaultCase{"SpeedBasedAtNoSpeed",
                                [](AutoMove_GoToEnd& m, Gone) {
                                  ToEnd(m);
                                  m.SetSpeedBased = true;
                                  m.Duration = 0.0f;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
