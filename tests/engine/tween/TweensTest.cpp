/*
 * Checks the tween shortcuts by starting each one in a small test world, stepping that world by
 * known amounts of time and comparing what was written to the transform, graphic or variable. End
 * values are mostly compared exactly, so a tween has to land on its target and not merely near it.
 * Punches and shakes have no single path to compare, so their tests run table cases and bound how
 * far the value strays before it returns to the start. Nothing moves between steps, so each
 * expectation belongs to the time stepped so far.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

using testing_support::TestWorld;

class TweensTest : public ::testing::Test {
 protected:
  // Order matters: members initialise from top to bottom, object is created from t, and tr refers
  // into object.
  TestWorld t;
  SceneObject* object = t.world.CreateObject("thing");
  Transform& tr = object->GetTransform();
};

TEST_F(TweensTest, MoveIsWorldSpaceAndLocalMoveIsParentSpace) {
  Transform& parent = t.world.CreateObject("parent")->GetTransform();
  parent.SetPosition({10.0f, 0.0f, 0.0f});
  parent.SetLocalScale(Vector3{2.0f});
  tr.SetParent(&parent, false);
  Tweens::Move(tr, {0.0f, 5.0f, 0.0f}, 0.5f);
  t.StepSeconds(0.5f);
  // With the parent at x 10 and scale 2, world (0, 5, 0) is local (-5, 2.5, 0), so a tween that
  // wrote local values would miss by far.
  EXPECT_NEAR(glm::length(tr.Position() - Vector3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-5f);
  Tweens::LocalMove(tr, {1.0f, 2.0f, 3.0f}, 0.5f);
  t.StepSeconds(0.5f);
  EXPECT_EQ(tr.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
  // The same parent maps local (1, 2, 3) to world (10 + 2 * 1, 2 * 2, 2 * 3) = (12, 4, 6).
  EXPECT_EQ(tr.Position(), Vector3(12.0f, 4.0f, 6.0f));
}

TEST_F(TweensTest, ScaleTakesAUniformFloatOrAVector) {
  // OutBack overshoots its target before settling, so this also shows that the last write is the
  // exact end value and not an eased one that is slightly off.
  Tweens::Scale(tr, 3.0f, 0.25f).SetEase(Ease::OutBack);
  t.StepSeconds(0.25f);
  EXPECT_EQ(tr.LocalScale(), Vector3(3.0f));
  Tweens::Scale(tr, {1.0f, 2.0f, 0.5f}, 0.25f);
  t.StepSeconds(0.25f);
  EXPECT_EQ(tr.LocalScale(), Vector3(1.0f, 2.0f, 0.5f));
}

// Compares rotations instead of Euler numbers, so a yaw of 360 counts as equal to 0 and the tests
// below need no wrapping of their own.
float DegreesBetween(const Quaternion& a, const Vector3& euler) { return Angle(a, Euler(euler)); }

TEST_F(TweensTest, LocalRotateTakesTheShortWayRound) {
  tr.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
  // From 350 to 10 the short way is +20 degrees: a quarter of it gives 355, half gives 360, which
  // is 0, and the whole gives 10. Plain interpolation of the numbers would pass through 265 and
  // 180 instead.
  Tweens::LocalRotate(tr, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  t.Step(1, 0.25f);
  EXPECT_LT(DegreesBetween(tr.LocalRotation(), {0.0f, 355.0f, 0.0f}), 0.01f);
  t.Step(1, 0.25f);
  EXPECT_LT(DegreesBetween(tr.LocalRotation(), {0.0f, 0.0f, 0.0f}), 0.01f);
  t.Step(2, 0.25f);
  EXPECT_LT(DegreesBetween(tr.LocalRotation(), {0.0f, 10.0f, 0.0f}), 0.01f);
}

TEST_F(TweensTest, FastBeyond360TurnsAsFarAsAsked) {
  Tweens::LocalRotate(tr, {0.0f, 720.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  // 720 degrees in one second is 180 per quarter step: 180, 360, 540 and 720, written here modulo
  // 360.
  const float expected[] = {180.0f, 0.0f, 180.0f, 0.0f};
  for (float yaw : expected) {
    t.Step(1, 0.25f);
    EXPECT_LT(DegreesBetween(tr.LocalRotation(), {0.0f, yaw, 0.0f}), 0.01f);
  }
  // The short way round, 720 degrees is no turn at all.
  tr.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  Tweens::LocalRotate(tr, {0.0f, 720.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  t.Step(1, 0.25f);
  // Checked a quarter of the way in, because at the end a double turn and no turn look the same. A
  // full turn would stand at 180 here.
  EXPECT_LT(DegreesBetween(tr.LocalRotation(), {0.0f, 0.0f, 0.0f}), 0.01f);
}

// --- Punch --------------------------------------------------------------------------------

struct PunchCase {
  Vector3 punch;
  float duration;
  int vibrato;
  float elasticity;
};

class PunchScaleTest : public ::testing::TestWithParam<PunchCase> {};

TEST_P(PunchScaleTest, SwingsAroundTheStartAndEndsExactlyOnIt) {
  const PunchCase& c = GetParam();
  TestWorld t;
  Transform& tr = t.world.CreateObject("icon")->GetTransform();
  const Vector3 start{1.0f, 0.9f, 1.1f};
  tr.SetLocalScale(start);
  Tween punch = Tweens::PunchScale(tr, c.punch, c.duration, c.vibrato, c.elasticity);
  const float strength = glm::length(c.punch);
  // Needs a punch that is not zero, since its length is the divisor.
  const Vector3 direction = c.punch / strength;
  float furthest = 0.0f;
  float backmost = 0.0f;  // along the punch, negative means past the start the other way
  // Steps this fine sample close to the peak of a swing, which the 0.9 * strength check below
  // relies on.
  const float dt = 1.0f / 240.0f;
  while (punch.IsActive()) {
    t.Step(1, dt);
    const Vector3 offset = tr.LocalScale() - start;
    furthest = std::max(furthest, glm::length(offset));
    backmost = std::min(backmost, glm::dot(offset, direction));
  }
  EXPECT_EQ(tr.LocalScale(), start);
  EXPECT_LE(furthest, strength + 1e-5f);
  EXPECT_GT(furthest, 0.9f * strength);
  // Zero elasticity must never swing past the start. Otherwise a back swing is demanded only when
  // vibrato * duration is at least 3: 10 * 0.5 = 5 is checked, while 1 * 0.4 = 0.4 is too few
  // swings to promise one.
  if (c.elasticity == 0.0f) {
    EXPECT_GE(backmost, -1e-6f);
  } else if (c.vibrato * c.duration >= 3) {
    EXPECT_LT(backmost, -0.1f * strength * c.elasticity);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PunchScaleTest,
                         ::testing::Values(PunchCase{Vector3{0.2f}, 0.2f, 1, 1.0f},
                                           PunchCase{Vector3{0.3f}, 0.4f, 1, 1.0f},
                                           PunchCase{{0.5f, 0.0f, 0.0f}, 1.0f, 10, 1.0f},
                                           PunchCase{Vector3{0.5f}, 0.5f, 10, 0.3f},
                                           PunchCase{{0.0f, 0.4f, 0.0f}, 1.0f, 8, 0.0f}));

TEST_F(TweensTest, PunchPositionAndRotationReturnToTheStart) {
  tr.SetLocalPosition({3.0f, -1.0f, 2.0f});
  tr.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  const Quaternion startRotation = tr.LocalRotation();
  Tweens::PunchPosition(tr, {0.0f, 1.0f, 0.0f}, 0.5f);
  Tweens::PunchRotation(tr, {0.0f, 0.0f, 20.0f}, 0.5f);
  t.StepSeconds(0.25f);
  // The checks halfway through keep the test from passing on punches that do nothing, as the start
  // and end poses are the same.
  EXPECT_NE(tr.LocalPosition(), Vector3(3.0f, -1.0f, 2.0f));
  EXPECT_GT(Angle(tr.LocalRotation(), startRotation), 0.1f);
  t.StepSeconds(0.25f);
  EXPECT_EQ(tr.LocalPosition(), Vector3(3.0f, -1.0f, 2.0f));
  EXPECT_LT(Angle(tr.LocalRotation(), startRotation), 0.1f);  // Angle itself is that coarse near 0
}

// --- Shake --------------------------------------------------------------------------------

struct ShakeCase {
  bool perAxis;
  Vector3 strength;  // x only when not per axis
  float duration;
  int vibrato;
  float randomness;
  bool fadeOut;
  ShakeRandomness mode;
};

// Returns the offset from the start after each step until the shake ends, so the last entry is the
// resting offset. Every call builds its own world from the seed, which lets two recordings be
// compared without sharing random state.
std::vector<Vector3> RecordShake(std::uint64_t seed, const ShakeCase& c, bool snapping = false) {
  TestWorld t(seed);
  Transform& tr = t.world.CreateObject("camera")->GetTransform();
  const Vector3 start{0.0f, 1.0f, -10.0f};
  tr.SetLocalPosition(start);
  // The two calls pick different overloads: one takes a strength for each axis, the other a single
  // float, for which only strength.x is read.
  Tween shake = c.perAxis ? Tweens::ShakePosition(tr, c.duration, c.strength, c.vibrato,
                                                  c.randomness, snapping, c.fadeOut, c.mode)
                          : Tweens::ShakePosition(tr, c.duration, c.strength.x, c.vibrato,
                                                  c.randomness, snapping, c.fadeOut, c.mode);
  std::vector<Vector3> offsets;
  while (shake.IsActive()) {
    t.Step();
    offsets.push_back(tr.LocalPosition() - start);
  }
  return offsets;
}

class ShakePositionTest : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(ShakePositionTest, StaysWithinItsStrengthAndEndsExactlyOnTheStart) {
  const ShakeCase& c = GetParam();
  const std::vector<Vector3> offsets = RecordShake(7, c);
  // Has to be an ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(offsets.empty());
  EXPECT_EQ(offsets.back(), Vector3(0.0f));
  float furthest = 0.0f;
  for (const Vector3& o : offsets) {
    furthest = std::max(furthest, glm::length(o));
    // An axis with strength 0 must stay still within the tolerance, as z does in both per-axis
    // cases.
    if (c.perAxis) {
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(std::fabs(o[axis]), c.strength[axis] + 1e-5f) << "axis " << axis;
      }
    }
  }
  // For a single strength the limit is x alone. Vector3{0.3f} fills all three components and has
  // length of about 0.52, which would be too loose a bound.
  EXPECT_LE(furthest, glm::length(c.perAxis ? c.strength : Vector3{c.strength.x, 0, 0}) + 1e-5f);
  EXPECT_GT(furthest, 0.2f * (c.perAxis ? glm::length(c.strength) : c.strength.x));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShakePositionTest,
    ::testing::Values(
        ShakeCase{false, Vector3{0.3f}, 0.3f, 10, 90.0f, true, ShakeRandomness::Full},
        ShakeCase{false, Vector3{1.0f}, 1.0f, 10, 90.0f, false, ShakeRandomness::Full},
        ShakeCase{false, Vector3{0.5f}, 0.8f, 20, 45.0f, true, ShakeRandomness::Harmonic},
        ShakeCase{true, {1.0f, 0.0f, 0.0f}, 0.5f, 10, 90.0f, true, ShakeRandomness::Full},
        ShakeCase{true, {0.5f, 0.2f, 0.0f}, 0.5f, 10, 180.0f, false, ShakeRandomness::Full}));

TEST(ShakeTest, SameSeedSamePathAndSnappingWritesWholeUnits) {
  const ShakeCase c{false, Vector3{3.0f}, 0.5f, 10, 90.0f, true, ShakeRandomness::Full};
  EXPECT_EQ(RecordShake(42, c), RecordShake(42, c));
  // Guards the line above: a shake that ignored the seed would also repeat itself.
  EXPECT_NE(RecordShake(42, c), RecordShake(43, c));
  for (const Vector3& o : RecordShake(42, c, true)) {
    // The start position is made of whole numbers, so snapped positions leave whole offsets too.
    EXPECT_EQ(o, glm::round(o));
  }
}

// --- Values and graphics ---------------------------------------------------------------------

TEST_F(TweensTest, ValueTweensOfEveryTypeLandOnTheirEnd) {
  // The lambdas below capture these locals by reference, so the tweens must not be stepped after
  // the test body returns.
  int count = 0;
  Vector2 v2{0.0f};
  Vector3 v3{1.0f};
  Color color = Color::Black();
  std::vector<int> counts;
  // OnUpdate has to run after the setter, or the list would begin with 0 instead of the first
  // tweened value.
  Tweens::To([&] { return count; }, [&](int x) { count = x; }, 10, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { counts.push_back(count); });
  Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{0.3f, -7.1f}, 1.0f);
  Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{0.1f, 0.2f, 0.7f}, 1.0f);
  Tweens::To([&] { return color; }, [&](Color x) { color = x; }, Color{0.2f, 0.4f, 0.6f, 0.1f},
             1.0f);
  // 0.25 is exact in binary, so four steps add up to exactly 1 second with no rounding left over.
  t.Step(4, 0.25f);
  // The linear values are 2.5, 5, 7.5 and 10. Rounding halves to even would give 2 first, and
  // truncating would give 2 and 7.
  EXPECT_EQ(counts, (std::vector<int>{3, 5, 8, 10}));  // rounded, halves away from zero
  EXPECT_EQ(v2, Vector2(0.3f, -7.1f));
  EXPECT_EQ(v3, Vector3(0.1f, 0.2f, 0.7f));
  EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.1f}));
}

TEST_F(TweensTest, ColourAndFadeOfAGraphic) {
  auto* image = object->AddComponent<Graphic>();
  image->SetColor(Color::Black());
  Tweens::Color(*image, {1.0f, 0.5f, 0.25f, 0.5f}, 0.5f);
  t.StepSeconds(0.5f);
  EXPECT_EQ(image->GetColor(), (Color{1.0f, 0.5f, 0.25f, 0.5f}));
  Tweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
  t.StepSeconds(0.25f);
  // The colour tween left alpha at 0.5, so half of a linear fade to 0 is 0.25.
  EXPECT_NEAR(image->GetColor().a, 0.25f, 1e-5f);
  image->SetColor({0.0f, 1.0f, 0.0f, image->GetColor().a});  // someone else tints it meanwhile
  t.StepSeconds(0.25f);
  // The green set halfway survives because the fade writes alpha only. Writing a whole colour
  // remembered from its start would bring back the old red and blue.
  EXPECT_EQ(image->GetColor(), (Color{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(TweensTest, GraphicTweenDiesWithItsGraphicAndIsKilledByTheGraphicNotTheTransform) {
  auto* image = object->AddComponent<Graphic>();
  Tween fade = Tweens::Fade(*image, 0.0f, 1.0f);
  Tween move = Tweens::Move(tr, {1.0f, 0.0f, 0.0f}, 1.0f);
  t.Step(5);
  // Both tweens concern the same object, yet the count is 1: the fade is registered under the
  // graphic, so killing by transform leaves it running.
  EXPECT_EQ(Tweens::Kill(tr), 1);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  t.world.DestroyImmediate(image);
  // The fade is checked after a further step, so the test does not require it to end inside the
  // destroy call itself. image dangles from here on and must not be used.
  t.Step();
  EXPECT_FALSE(fade.IsActive());

  auto* other = object->AddComponent<Graphic>();
  Tween tint = Tweens::Color(*other, Color::Red(), 1.0f);
  EXPECT_EQ(Tweens::Kill(*other), 1);
  EXPECT_FALSE(tint.IsActive());
}

}  // namespace
}  // namespace engine
