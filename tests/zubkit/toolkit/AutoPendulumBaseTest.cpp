// The three oscillators share one implementation; every row here runs once for
// each of them (the instantiation prefix names the class).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Mathf.hpp"
#include "tests/zubkit/toolkit/AutoMotionTestScene.hpp"
#include "zubkit/toolkit/AutoMove_Pendulum.hpp"
#include "zubkit/toolkit/AutoRotate_Pendulum.hpp"
#include "zubkit/toolkit/AutoScale_Pendulum.hpp"

namespace {

using engine::Transform;
using engine::Vector3;
using Zubkit::AutoPendulumBase;

// One oscillator class and the transform value it drives.
struct Kind {
  // Matched against the log in the fault test, which looks for this name followed by " on
  // 'mover'", so it must equal what the class writes there.
  const char* name;
  // Plain function pointers let a test body add, read and write without naming a class; the
  // lambdas below convert to them because they capture nothing.
  AutoPendulumBase* (*add)(engine::SceneObject&);
  Vector3 (*read)(const Transform&);
  void (*write)(Transform&, const Vector3&);
  Vector3 start;             // the value before it runs
  Vector3 defaultAmplitude;  // as the class sets it
  Vector3 nudge;             // what another script adds per frame
  // True makes ValueIs compare rotations instead of three numbers, since 370 and 10 degrees are
  // the same turn but differ as floats.
  bool angles;
};

// Gives the three classes one function type that fits Kind::add; the derived pointer converts to
// the base on return.
template <class C>
AutoPendulumBase* Add(engine::SceneObject& o) {
  return o.AddComponent<C>();
}

const Kind kMove{"AutoMove_Pendulum",
                 Add<Zubkit::AutoMove_Pendulum>,
                 [](const Transform& tr) { return tr.LocalPosition(); },
                 [](Transform& tr, const Vector3& v) { tr.SetLocalPosition(v); },
                 {1.0f, 2.0f, 3.0f},
                 {0.0f, 0.5f, 0.0f},
                 {1.0f, 0.0f, 0.0f},
                 false};
// Over the 120 frames of the follow test the nudge takes the pitch from 10 to 10 + 120 * 0.5 = 70
// degrees, so a longer run or a larger nudge has to be weighed against the 90 degree limit.
const Kind kRotate{"AutoRotate_Pendulum",
                   Add<Zubkit::AutoRotate_Pendulum>,
                   [](const Transform& tr) { return tr.LocalEulerAngles(); },
                   [](Transform& tr, const Vector3& v) { tr.SetLocalEulerAngles(v); },
                   {10.0f, 20.0f, 0.0f},
                   {0.0f, 30.0f, 0.0f},
                   // Slow enough that the pitch stays clear of 90, where Euler angles flip.
                   {0.5f, 0.0f, 0.0f},
                   true};
const Kind kScale{"AutoScale_Pendulum",
                  Add<Zubkit::AutoScale_Pendulum>,
                  [](const Transform& tr) { return tr.LocalScale(); },
                  [](Transform& tr, const Vector3& v) { tr.SetLocalScale(v); },
                  {2.0f, 2.0f, 2.0f},
                  {0.0f, 0.1f, 0.0f},
                  {0.01f, 0.0f, 0.0f},
                  false};

// Row also tells the fixtures apart: each row struct yields its own PendulumTest type and so its
// own suite.
template <class Row>
struct Case {
  Kind kind;
  Row row;
};

template <class Row>
std::vector<Case<Row>> For(const Kind& kind, const std::vector<Row>& rows) {
  std::vector<Case<Row>> out;
  for (const Row& r : rows) out.push_back({kind, r});
  return out;
}

template <class Row>
class PendulumTest : public ::testing::TestWithParam<Case<Row>> {
 protected:
  // The base class depends on Row, so GetParam has to be reached through this->.
  const Kind& kind() const { return this->GetParam().kind; }
  const Row& row() const { return this->GetParam().row; }

  // An object at the kind's start value; `before` adds what must run ahead of it.
  AutoPendulumBase* Spawn(const std::function<void(AutoPendulumBase&)>& configure,
                          const std::function<void(engine::SceneObject&)>& before = {}) {
    // Set inside the Build callback and returned right after, so this relies on Build running the
    // callback before it returns.
    AutoPendulumBase* p = nullptr;
    toolkit_test::Build(t, "mover", Vector3{0.0f}, [&](engine::SceneObject& o) {
      // The start value goes in before the oscillator exists, so it is already there whenever the
      // oscillator takes its centre.
      kind().write(o.GetTransform(), kind().start);
      if (before) before(o);
      p = kind().add(o);
      // configure may be empty, and calling an empty std::function throws.
      if (configure) configure(*p);
    });
    return p;
  }
  ::testing::AssertionResult ValueIs(const AutoPendulumBase& p, const Vector3& expected,
                                     float tolerance) const {
    const Transform& tr = p.GetTransform();
    if (kind().angles) {
      return toolkit_test::Near(tr.LocalRotation(), engine::Euler(expected), tolerance);
    }
    return toolkit_test::Near(kind().read(tr), expected, tolerance);
  }
  // A thousandth of the swing, from 0.0001 for the scale to 0.03 for the angles. It has to cover
  // the row checked one frame past the peak: cos(2 pi / 240) is about 0.99966, short by 0.00034 of
  // the amplitude.
  float Tolerance() const { return 1e-3f * glm::length(kind().defaultAmplitude); }

  testing_support::TestWorld t;
};

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Case<Row>>& info) {
  return info.param.row.name;
}

// --- Phase, period and default amplitude ----------------------------------------------------

struct PhaseRow {
  const char* name;
  // A fraction of the period, not seconds: 0.25 begins at sin(pi / 2) = 1.
  float firstTimePosition;
  float timeScale;
  int frames;
  float sine;  // expected sin(2 pi lapse / interval)
};

using PendulumPhaseTest = PendulumTest<PhaseRow>;

TEST_P(PendulumPhaseTest, SwingsByTheDefaultAmplitudeFromTheStartingPhase) {
  // Set before the object is built, so the first frame is scaled as well.
  t.world.GetTime().timeScale = row().timeScale;
  AutoPendulumBase* p = Spawn([&](AutoPendulumBase& q) {
    q.firstTimePosition = row().firstTimePosition;
  });
  // The expected value below uses the kind's own copy of the amplitude, so a changed default is
  // reported here by itself.
  EXPECT_EQ(p->amplitude, kind().defaultAmplitude);
  t.Step(row().frames);
  EXPECT_TRUE(ValueIs(*p, kind().start + kind().defaultAmplitude * row().sine, Tolerance()));
}

// The interval stays at its default, and the rows rely on that being 4 s, or 240 frames. A row's
// sine is sin(2 pi (firstTimePosition + scaled seconds / 4)): half a period plus 60 frames gives
// 0.5 + 0.25 = 0.75, hence -1.
const std::vector<PhaseRow> kPhaseRows{
    // A quarter period in: at the peak from the first frame (a 1/240 period later).
    {"QuarterStartsAtThePeak", 0.25f, 1.0f, 1, 1.0f},
    {"QuarterThenOneSecond", 0.25f, 1.0f, 60, 0.0f},
    {"QuarterThenTwoSeconds", 0.25f, 1.0f, 120, -1.0f},
    {"QuarterThenAWholePeriod", 0.25f, 1.0f, 240, 1.0f},
    {"NoPhaseThenOneSecond", 0.0f, 1.0f, 60, 1.0f},
    {"HalfThenOneSecond", 0.5f, 1.0f, 60, -1.0f},
    {"ThreeQuartersThenOneSecond", 0.75f, 1.0f, 60, 0.0f},
    // Scaled time: two seconds at half speed are one second of swing.
    {"HalfTimeScale", 0.0f, 0.5f, 120, 1.0f},
};
INSTANTIATE_TEST_SUITE_P(AutoMove_Pendulum, PendulumPhaseTest,
                         ::testing::ValuesIn(For(kMove, kPhaseRows)), RowName<PhaseRow>);
INSTANTIATE_TEST_SUITE_P(AutoRotate_Pendulum, PendulumPhaseTest,
                         ::testing::ValuesIn(For(kRotate, kPhaseRows)), RowName<PhaseRow>);
INSTANTIATE_TEST_SUITE_P(AutoScale_Pendulum, PendulumPhaseTest,
                         ::testing::ValuesIn(For(kScale, kPhaseRows)), RowName<PhaseRow>);

// --- Others moving the same value ---------------------------------------------------------

struct FollowRow {
  const char* name;
  bool canMoveByOther;
};

using PendulumFollowTest = PendulumTest<FollowRow>;

// A script ahead of the oscillator adds the kind's nudge (on x) every frame; the
// swing is on y. Following, the centre travels with the script's moves; not
// following, every frame snaps the value back onto the swing.
TEST_P(PendulumFollowTest, TheCentreTravelsWithOthersMovesOnlyWhenItFollowsThem) {
  const Kind& k = kind();
  AutoPendulumBase* p = Spawn(
      [&](AutoPendulumBase& q) { q.canMoveByOther = row().canMoveByOther; },
      [&](engine::SceneObject& o) {
        // The script captures k by value, so it carries its own copy of the function pointers and
        // the nudge into the later frames.
        o.AddComponent<toolkit_test::Script>([k](Transform& tr) { k.write(tr, k.read(tr) + k.nudge); });
      });
  // Checked on every frame, because an error that cancels out by the end would otherwise pass. 120
  // frames are half a period, out to the peak and back.
  for (int frame = 1; frame <= 120; ++frame) {
    t.Step();
    // One second is a quarter of the 4 s period, hence pi / 2 per second: frame 60 gives 1 and
    // frame 120 gives 0.
    const float s = std::sin(static_cast<float>(frame) / 60.0f * engine::Mathf::PI * 0.5f);
    // For the position at frame 60 the centre is (61, 2, 3) and the value (61, 2.5, 3) when
    // following; when not, the value is (1, 2.5, 3).
    const Vector3 centre = k.start + (row().canMoveByOther ? k.nudge * static_cast<float>(frame)
                                                           : Vector3{0.0f});
    ASSERT_TRUE(ValueIs(*p, centre + k.defaultAmplitude * s, Tolerance())) << "frame " << frame;
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
}

const std::vector<FollowRow> kFollowRows{{"Follows", true}, {"SnapsBack", false}};
INSTANTIATE_TEST_SUITE_P(AutoMove_Pendulum, PendulumFollowTest,
                         ::testing::ValuesIn(For(kMove, kFollowRows)), RowName<FollowRow>);
INSTANTIATE_TEST_SUITE_P(AutoRotate_Pendulum, PendulumFollowTest,
                         ::testing::ValuesIn(For(kRotate, kFollowRows)), RowName<FollowRow>);
INSTANTIATE_TEST_SUITE_P(AutoScale_Pendulum, PendulumFollowTest,
                         ::testing::ValuesIn(For(kScale, kFollowRows)), RowName<FollowRow>);

// --- Settings that cannot swing -----------------------------------------------------------

struct FaultRow {
  const char* name;
  float interval;
  float amplitudeY;
};

using PendulumFaultTest = PendulumTest<FaultRow>;

// Three rounds of 40 frames, each ended by switching the object off and on, still have to give one
// warning in total, so enabling it again must not repeat the report.
TEST_P(PendulumFaultTest, WarnsOnceAndLeavesTheValueAlone) {
  AutoPendulumBase* p = Spawn([&](AutoPendulumBase& q) {
    q.interval = row().interval;
    q.amplitude.y = row().amplitudeY;
    // A quarter period would put a working oscillator at its peak at once, so a swing that should
    // not happen shows up clearly.
    q.firstTimePosition = 0.25f;
    q.canMoveByOther = true;
  });
  // Read back rather than taken from kind().start, because angles that pass through a quaternion
  // need not return bit for bit and the check below is exact.
  const Vector3 before = kind().read(p->GetTransform());
  for (int i = 0; i < 3; ++i) {
    t.Step(40);
    p->GetSceneObject().SetActive(false);
    p->GetSceneObject().SetActive(true);
  }
  EXPECT_EQ(kind().read(p->GetTransform()), before);
  // The fault must not reach the centre either: a NaN added to it would stay there.
  EXPECT_TRUE(toolkit_test::IsFinite(p->originValue));
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 1);
  // With the total above also 1, the single warning is the one that names the class and the
  // object.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, std::string(kind().name) + " on 'mover'"), 1);
}

// Ordered comparisons with NaN are false, so a test such as interval <= 0 does not catch it. An
// infinite interval passes that test too, yet a finite lapse divided by it is 0 and the swing
// would stand still.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Each row breaks one setting and keeps the other usable, so a failure points at that setting.
const std::vector<FaultRow> kFaultRows{
    {"ZeroInterval", 0.0f, 1.0f},
    {"NegativeInterval", -4.0f, 1.0f},
    {"IntervalNotANumber", kNaN, 1.0f},
    {"EndlessInterval", kInf, 1.0f},
    {"AmplitudeNotANumber", 4.0f, kNaN},
};
INSTANTIATE_TEST_SUITE_P(AutoMove_Pendulum, PendulumFaultTest,
                         ::testing::ValuesIn(For(kMove, kFaultRows)), RowName<FaultRow>);
INSTANTIATE_TEST_SUITE_P(AutoRotate_Pendulum, PendulumFaultTest,
                         ::testing::ValuesIn(For(kRotate, kFaultRows)), RowName<FaultRow>);
INSTANTIATE_TEST_SUITE_P(AutoScale_Pendulum, PendulumFaultTest,
                         ::testing::ValuesIn(For(kScale, kFaultRows)), RowName<FaultRow>);

}  // namespace
