/*
 * Drives tweens, sequences and their handles frame by frame in a test world, and checks the values
 * written, the callbacks fired and when a tween dies. A tween is created through Tweens, shaped by
 * chained setters, and then advanced by stepping the world, which runs the tween passes. Later
 * tests run the same tween twice, once plainly and once with an OnUpdate that keeps it out of the
 * tight loop, and demand identical writes from both. Exact comparisons mark the values a tween
 * must land on without rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

using testing_support::TestWorld;

// A float that tweens write, and how often they wrote it.
struct Value {
  float v = 0.0f;
  int writes = 0;
  // Both callables capture this, so a Value must keep its address for as long as its tween can
  // still be stepped.
  Tween To(float end, float duration) {
    return Tweens::To([this] { return v; },
                      [this](float x) {
                        v = x;
                        ++writes;
                      },
                      end, duration);
  }
};

class TweenManagerTest : public ::testing::Test {
 protected:
  // Members are initialised in the order declared: the world first, then the object it creates,
  // then the reference into that object.
  TestWorld t;
  SceneObject* object = t.world.CreateObject("mover");
  Transform& tr = object->GetTransform();
};

// --- Timing ----------------------------------------------------------------------------

struct EndCase {
  float duration;
  float dt;
  int frames;
};

class TweenEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(TweenEndTest, MoveLandsExactlyOnItsEndAtItsDuration) {
  const EndCase& c = GetParam();
  TestWorld t;
  Transform& tr = t.world.CreateObject("mover")->GetTransform();
  const Vector3 end{3.1f, -2.7f, 7.3f};
  Tween tween = Tweens::Move(tr, end, c.duration);
  // Runs all frames but the last, so that the single step below has to be the one that lands.
  t.Step(c.frames - 1, c.dt);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_NE(tr.Position(), end);
  t.Step(1, c.dt);
  EXPECT_EQ(tr.Position(), end);  // exact, not near
  EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Table, TweenEndTest,
                         ::testing::Values(EndCase{1.0f, 1.0f / 60.0f, 60},
                                           EndCase{0.25f, 1.0f / 60.0f, 15},
                                           EndCase{0.3f, 0.1f, 3},  // 3 x 0.1f falls short of 0.3f
                                           EndCase{0.7f, 0.1f, 7},
                                           EndCase{2.5f, 1.0f / 30.0f, 75}));

TEST_F(TweenManagerTest, DefaultEaseIsOutQuadAndATweenMovesInTheFrameItIsCreatedBefore) {
  Value value;
  value.To(1.0f, 1.0f);
  t.Step(1, 0.25f);
  // 1 - (1 - 0.25)^2 = 0.4375, reached in the very first step after creation.
  EXPECT_FLOAT_EQ(value.v, EvaluateEase(Ease::OutQuad, 0.25f));
}

TEST_F(TweenManagerTest, DelayHoldsTheStartAndFiresOnStartAfterIt) {
  Value value;
  int starts = 0;
  value.To(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  // 0.4 s of a 0.5 s delay: the setter has not been called even once.
  t.Step(4, 0.1f);
  EXPECT_EQ(value.writes, 0);
  EXPECT_EQ(starts, 0);
  t.Step(1, 0.1f);  // 0.5 s: the delay ends and the tween sits at its start
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(value.v, 0.0f, 1e-6f);
  t.Step(1, 0.25f);  // what is left of a frame after the delay plays
  EXPECT_FLOAT_EQ(value.v, 0.25f);
  // Runs 0.25 s past the end; the value stops at exactly 1.
  t.Step(4, 0.25f);
  EXPECT_EQ(value.v, 1.0f);
  EXPECT_EQ(starts, 1);
}

struct DelayCarryCase {
  float delay;
  float dt;
  int frames;
  // The time stepped minus the delay: two frames of 0.25 s after a delay of 0.3 s leave 0.2 s.
  float along;  // seconds into the 1 s linear tween after `frames` steps
};

class TweenDelayCarryTest : public ::testing::TestWithParam<DelayCarryCase> {};

TEST_P(TweenDelayCarryTest, ADelayEndingMidFrameHandsTheRestOfTheFrameToTheTween) {
  const DelayCarryCase& c = GetParam();
  TestWorld t;
  Value value;
  value.To(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(c.delay);
  t.Step(c.frames, c.dt);
  EXPECT_NEAR(value.v, c.along, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenDelayCarryTest,
                         ::testing::Values(DelayCarryCase{0.1f, 0.25f, 1, 0.15f},
                                           DelayCarryCase{0.3f, 0.25f, 2, 0.2f},
                                           DelayCarryCase{0.05f, 0.1f, 3, 0.25f}));

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
  Value value;
  // The relative end is added to the start read after the delay, 10 + 2 = 12. A start read at
  // creation would have ended at 2.
  value.To(2.0f, 0.5f).SetRelative().SetDelay(0.2f);
  t.Step(1, 0.1f);
  value.v = 10.0f;  // changed during the delay
  t.Step(10, 0.1f);
  EXPECT_EQ(value.v, 12.0f);
}

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> values;  // after each 0.25 s frame of a 1 s, 0 -> 1 linear tween
};

class TweenLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoopTest, LoopsPlayAsTheirTypeSays) {
  const LoopCase& c = GetParam();
  TestWorld t;
  Value value;
  int steps = 0;
  Tween tween = value.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  tween.OnStepComplete([&] { ++steps; });
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    t.Step(1, 0.25f);
    // On a loop boundary, Restart already shows the start of the next loop, 0, while Yoyo shows
    // the turning point, 1. Incremental carries on from the previous end, so its second loop runs
    // from 1 to 2.
    EXPECT_FLOAT_EQ(value.v, c.values[i]) << "frame " << i + 1;
  }
  // The last loop counts as a step too, and 0 loops play as one.
  EXPECT_EQ(steps, std::max(c.loops, 1));
  EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoopTest,
    ::testing::Values(
        LoopCase{LoopType::Restart,
                 3,
                 {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        LoopCase{LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        LoopCase{LoopType::Incremental, 2, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
        LoopCase{LoopType::Restart, 0, {0.25f, 0.5f, 0.75f, 1.0f}}));  // 0 plays once

TEST_F(TweenManagerTest, EndlessLoopsNeverCompleteAndIgnoreComplete) {
  Value value;
  Tween tween = value.To(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  t.Step(100, 0.1f);
  EXPECT_TRUE(tween.IsPlaying());
  // 100 frames of 0.1 s are 10 s, or 20 loops of 0.5 s.
  EXPECT_EQ(tween.CompletedLoops(), 20);
  // With endless loops there is no end to jump to, so the call leaves the tween playing.
  tween.Complete();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenManagerTest, RelativeEndIsAnOffsetFromTheStart) {
  tr.SetPosition({1.0f, 1.0f, 1.0f});
  Tweens::Move(tr, {0.0f, 2.0f, -1.0f}, 0.5f).SetRelative();
  // Starts at 5 with no writes counted; the relative end of -2 then gives 3.
  Value value{5.0f};
  value.To(-2.0f, 0.5f).SetRelative();
  t.StepSeconds(0.5f);
  EXPECT_EQ(tr.Position(), Vector3(1.0f, 3.0f, 0.0f));
  EXPECT_EQ(value.v, 3.0f);
}

TEST_F(TweenManagerTest, SpeedBasedDurationIsDistanceOverSpeed) {
  tr.SetLocalPosition({2.0f, 0.0f, 0.0f});
  // With SetSpeedBased the last argument is units per second, not seconds: a distance of 10 at
  // speed 5 takes 2 s. The duration is read after a first step, once the start value is known.
  Tween tween = Tweens::LocalMove(tr, {12.0f, 0.0f, 0.0f}, 5.0f).SetSpeedBased();
  t.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
  t.Step(18, 0.1f);
  EXPECT_TRUE(tween.IsActive());
  t.Step(1, 0.1f);
  EXPECT_EQ(tr.LocalPosition(), Vector3(12.0f, 0.0f, 0.0f));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsScaledTweensOnly) {
  Value scaled;
  Value unscaled;
  Tween a = scaled.To(1.0f, 0.5f);
  Tween b = unscaled.To(1.0f, 0.5f).SetUpdate(true);
  int scaledCalls = 0;
  int unscaledCalls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++unscaledCalls; });  // unscaled unless told otherwise
  Tweens::DelayedCall(
      0.5f, [&] { ++scaledCalls; }, false);
  // Set before the first step, so the scaled tween and the scaled call get no time at all during
  // the next second.
  Time::SetTimeScale(0.0f);
  t.StepSeconds(1.0f);
  EXPECT_EQ(scaled.v, 0.0f);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_EQ(unscaled.v, 1.0f);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(unscaledCalls, 1);
  EXPECT_EQ(scaledCalls, 0);
  Time::SetTimeScale(2.0f);
  // At a time scale of 2 this is 0.5 s of scaled time, just enough to finish both.
  t.StepSeconds(0.25f);
  EXPECT_EQ(scaled.v, 1.0f);
  EXPECT_EQ(scaledCalls, 1);
}

// Reads a value in Update and LateUpdate, to see which pass wrote it.
class Reader final : public Component {
 public:
  // Keeps a reference, so the float passed in must outlive the component.
  explicit Reader(const float& source) : source_(source) {}
  void Update() override { inUpdate = source_; }
  void LateUpdate() override { inLateUpdate = source_; }
  // A start of -1 tells a pass that never ran apart from one that read 0.
  float inUpdate = -1.0f;
  float inLateUpdate = -1.0f;

 private:
  const float& source_;
};

TEST_F(TweenManagerTest, NormalTweensRunBeforeLateUpdateAndLateTweensAfterIt) {
  Value normal;
  Value late;
  Reader* normalReader = t.world.CreateObject("r1")->AddComponent<Reader>(normal.v);
  Reader* lateReader = t.world.CreateObject("r2")->AddComponent<Reader>(late.v);
  t.Step();  // readers start
  normal.To(1.0f, 1.0f).SetEase(Ease::Linear);
  late.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
  t.Step(1, 0.25f);
  // The normal tween writes between Update and LateUpdate of the same frame, so the two readings
  // differ.
  EXPECT_EQ(normalReader->inUpdate, 0.0f);
  EXPECT_EQ(normalReader->inLateUpdate, 0.25f);
  EXPECT_EQ(lateReader->inUpdate, 0.0f);
  EXPECT_EQ(lateReader->inLateUpdate, 0.0f);
  EXPECT_EQ(late.v, 0.25f);
  t.Step(1, 0.25f);
  // The late tween writes after LateUpdate, so the reader trails by one frame: it sees 0.25 while
  // the value is already 0.5.
  EXPECT_EQ(lateReader->inLateUpdate, 0.25f);
  EXPECT_EQ(late.v, 0.5f);
}

// --- Sequences -----------------------------------------------------------------------------

class SequenceTest : public TweenManagerTest {
 protected:
  std::vector<std::string> log;
  int frame = 0;
  // Stamps the entry with the current frame, so one comparison checks both order and timing.
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }
  void StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
      // Raised before the step, so callbacks fired in the first step are logged as frame 1.
      ++frame;
      t.Step(1, dt);
    }
  }
};

TEST_F(SequenceTest, ChildrenIntervalsAndCallbacksRunInTimelineOrder) {
  Value x;
  Value y;
  // The timeline in seconds: a and a2 at 0, the first x tween from 0 to 0.5, c at 0.1, b at 0.75,
  // and the second x tween together with y from 0.75 to 1.0. At 0.05 s a frame, 0.1 s is frame 2
  // and 0.75 s is frame 15. Callbacks due at the same time fire in the order they were added.
  Tweens::Sequence()
      .AppendCallback([&] { Note("a"); })
      .Append(x.To(1.0f, 0.5f).OnComplete([&] { Note("x1"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { Note("b"); })
      .Append(x.To(2.0f, 0.25f).SetEase(Ease::Linear))  // starts from where the first left x
      .Join(y.To(4.0f, 0.25f))
      .Insert(0.1f, Tweens::DelayedCall(0.0f, [&] { Note("c"); }))
      .InsertCallback(0.0f, [&] { Note("a2"); })
      .OnComplete([&] { Note("done"); })
      .OnKill([&] { Note("kill"); });
  StepFrames(10, 0.05f);
  EXPECT_EQ(x.v, 1.0f);
  StepFrames(5, 0.05f);  // 0.75 s: the second x tween starts where the first left x
  EXPECT_FLOAT_EQ(x.v, 1.0f);
  StepFrames(1, 0.05f);
  // 0.05 s into a 0.25 s linear move from 1 to 2 is a fifth of the way.
  EXPECT_FLOAT_EQ(x.v, 1.2f);
  StepFrames(4, 0.05f);  // 1.0 s
  EXPECT_EQ(x.v, 2.0f);
  EXPECT_EQ(y.v, 4.0f);
  EXPECT_EQ(
      log, (std::vector<std::string>{"a@1", "a2@1", "c@2", "x1@10", "b@15", "done@20", "kill@20"}));
}

TEST_F(SequenceTest, DelaysOfChildrenBecomeGapsAndPrependShiftsEverything) {
  Value x;
  Tween seq = Tweens::Sequence()
                  .Append(x.To(1.0f, 0.5f).SetDelay(0.25f))
                  .PrependInterval(0.25f)
                  .Prepend(Tweens::DelayedCall(0.5f, [&] { Note("first"); }));
  // The delayed call takes 0.5 s, the interval 0.25 s, then the child's delay 0.25 s and its move
  // 0.5 s. The call was prepended last, so it comes first.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
  StepFrames(9, 0.1f);
  // At 0.9 s the move, which begins at 1.0 s, has not written yet.
  EXPECT_EQ(x.writes, 0);
  EXPECT_EQ(log, std::vector<std::string>{"first@5"});
  StepFrames(6, 0.1f);
  EXPECT_EQ(x.v, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindValues) {
  Value x;
  int calls = 0;
  Tweens::Sequence()
      .AppendCallback([&] { ++calls; })
      .Append(x.To(1.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(3);
  StepFrames(1, 0.25f);
  EXPECT_EQ(x.v, 0.5f);
  // 0.75 s in all is halfway through the second loop. The callback at the head of the timeline has
  // run once per loop begun, so twice.
  StepFrames(2, 0.25f);  // into the second loop
  EXPECT_EQ(x.v, 0.5f);
  EXPECT_EQ(calls, 2);
  StepFrames(3, 0.25f);
  EXPECT_EQ(x.v, 1.0f);
  EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Value x;
  Value y;
  Tween seq = Tweens::Sequence()
                  .Append(x.To(1.0f, 0.5f).SetEase(Ease::Linear))
                  .Append(y.To(1.0f, 0.5f).SetEase(Ease::Linear))
                  .SetLoops(2, LoopType::Yoyo);
  StepFrames(4, 0.25f);
  EXPECT_EQ(x.v, 1.0f);
  EXPECT_EQ(y.v, 1.0f);
  // 1.25 s is a quarter second into the way back, at timeline position 0.75: y is half undone,
  // while x still holds its end until y is back at its start.
  StepFrames(1, 0.25f);
  EXPECT_EQ(x.v, 1.0f);
  EXPECT_EQ(y.v, 0.5f);
  StepFrames(2, 0.25f);
  EXPECT_EQ(y.v, 0.0f);
  EXPECT_EQ(x.v, 0.5f);
  StepFrames(1, 0.25f);
  EXPECT_EQ(x.v, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

// A squash built once, paused, and replayed from its start on every hit.
TEST_F(SequenceTest, PausedNonAutoKilledSequenceReplaysOnRestartAndDiesWithItsLink) {
  SceneObject* body = t.world.CreateObject("body", &tr);
  Transform& main = body->GetTransform();
  int kills = 0;
  Tween squash = Tweens::Sequence()
                     .Append(Tweens::Scale(main, {0.85f, 1.15f, 0.85f}, 0.1f))
                     .Append(Tweens::Scale(main, {1.0f, 1.0f, 1.0f}, 0.1f))
                     .SetAutoKill(false)
                     .SetLink(object)
                     .OnKill([&] { ++kills; });
  // Paused before the first step, so the scale stays untouched until Restart.
  squash.Pause();
  t.Step(5, 0.05f);
  EXPECT_EQ(main.LocalScale(), Vector3(1.0f));
  squash.Restart();
  t.Step(1, 0.05f);
  const Vector3 firstFrame = main.LocalScale();
  EXPECT_LT(firstFrame.x, 1.0f);
  t.Step(1, 0.05f);
  EXPECT_EQ(main.LocalScale(), Vector3(0.85f, 1.15f, 0.85f));
  t.Step(2, 0.05f);
  EXPECT_EQ(main.LocalScale(), Vector3(1.0f));
  EXPECT_TRUE(squash.IsActive());
  EXPECT_TRUE(squash.IsComplete());
  EXPECT_FALSE(squash.IsPlaying());
  t.Step(1, 0.05f);
  squash.Restart();  // again, and again mid-way
  t.Step(2, 0.05f);
  squash.Restart();
  t.Step(1, 0.05f);
  // The restart came while the scale was squashed to 0.85. Matching the first replay shows that it
  // begins from the original scale again and not from the current one.
  EXPECT_EQ(main.LocalScale(), firstFrame);
  t.world.Destroy(object);
  t.Step();
  EXPECT_EQ(kills, 0);  // the object lived through that frame's pass
  t.Step();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(squash.IsActive());
}

TEST_F(SequenceTest, OnlyUnstartedTweensJoinAndOnlyUnstartedSequencesTakeThem) {
  Value x;
  Tween running = x.To(1.0f, 1.0f);
  t.Step();
  // A refused append leaves the sequence empty, which shows as a duration of 0.
  Tween seq = Tweens::Sequence().Append(running);  // refused: already playing
  EXPECT_EQ(seq.Duration(), 0.0f);
  Tween fresh = x.To(2.0f, 0.5f);
  seq.Append(fresh);
  Tween other = Tweens::Sequence().Append(fresh);  // refused: belongs to seq
  EXPECT_EQ(other.Duration(), 0.0f);
  seq.Append(seq);  // refused: itself
  t.Step();
  seq.AppendInterval(5.0f);  // refused: seq has started
  // Fresh alone makes up the duration: neither the sequence itself nor the 5 s interval was taken.
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  // A nested tween follows its sequence, not its own handle.
  fresh.Kill();
  fresh.Pause();
  EXPECT_TRUE(fresh.IsActive());
  // Ending the sequence ends its children, though a child's own Kill had no effect.
  seq.Kill();
  EXPECT_FALSE(fresh.IsActive());
}

// The scene transition: an unscaled sequence while the game is stopped, a
// camera shake, then a fade; the callbacks restart time and load the scene.
TEST_F(SequenceTest, IndependentSequenceWithShakeRunsWhileTimeIsStopped) {
  const Vector3 home{0.0f, 1.0f, -10.0f};
  tr.SetPosition(home);
  Value cover;
  std::vector<float> coverAtCallbacks;
  Time::SetTimeScale(0.0f);
  Tweens::Sequence()
      .SetUpdate(true)
      .Append(Tweens::ShakePosition(tr, 0.3f, 0.3f, 10, 90.0f, false, true))
      .AppendInterval(0.5f)
      .Append(cover.To(1.0f, 0.15f))
      .AppendCallback([&] {
        Time::SetTimeScale(1.0f);
        coverAtCallbacks.push_back(cover.v);
      })
      .Append(cover.To(0.0f, 0.4f))
      .OnKill([&] { coverAtCallbacks.push_back(cover.v); });
  t.StepSeconds(0.15f);
  EXPECT_NE(tr.Position(), home);
  t.StepSeconds(0.2f);
  // The shake ends at 0.3 s and must put the position back exactly, not just close.
  EXPECT_EQ(tr.Position(), home);
  t.StepSeconds(1.0f);
  // The cover is full at 0.95 s, when the callback runs, and is 0 again at 1.35 s, the total time
  // stepped, when the sequence ends and OnKill fires.
  EXPECT_EQ(coverAtCallbacks, (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// --- Control ------------------------------------------------------------------------------

TEST_F(TweenManagerTest, CompleteJumpsToTheEndAndFiresCompleteThenKill) {
  std::vector<std::string> log;
  Value value;
  Tween tween = value.To(3.0f, 1.0f)
                    .SetDelay(1.0f)
                    .OnStart([&] { log.push_back("start"); })
                    .OnComplete([&] { log.push_back("complete"); })
                    .OnKill([&] { log.push_back("kill"); });
  tween.Complete();  // before it ever ran, delay and all
  EXPECT_EQ(value.v, 3.0f);
  EXPECT_FALSE(tween.IsActive());
  // OnStart fires even though no frame ever ran, so code that pairs it with OnComplete sees both.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
  // The tween was killed on completion, so calls through the old handle do nothing and the log
  // stays at three entries.
  tween.Complete();
  tween.Restart();
  t.Step(10);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenManagerTest, KillFiresOnlyOnKillUnlessAskedToComplete) {
  Value a;
  Value b;
  std::vector<std::string> log;
  Tween ta = a.To(1.0f, 1.0f).OnComplete([&] { log.push_back("a complete"); }).OnKill([&] {
    log.push_back("a kill");
  });
  Tween tb = b.To(1.0f, 1.0f).OnComplete([&] { log.push_back("b complete"); }).OnKill([&] {
    log.push_back("b kill");
  });
  t.Step(10);
  ta.Kill();
  // Passing true jumps to the end first: b lands on 1 and fires OnComplete before OnKill, while a
  // stays where it was.
  tb.Kill(true);
  const float aAtKill = a.v;
  t.Step(10);
  EXPECT_EQ(a.v, aAtKill);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
}

TEST_F(TweenManagerTest, NonAutoKilledTweenStaysAtItsEndUntilRestarted) {
  Value value;
  int starts = 0;
  int completes = 0;
  Tween tween = value.To(1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetDelay(0.5f)
                    .SetAutoKill(false)
                    .OnStart([&] { ++starts; })
                    .OnComplete([&] { ++completes; });
  // 0.5 s of delay plus 0.5 s of play, exactly to the end.
  t.Step(10, 0.1f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();  // a completed tween does not play on by itself
  t.Step(1, 0.1f);
  EXPECT_EQ(value.v, 1.0f);
  tween.Restart();  // with the delay: back to the start at once, then wait
  EXPECT_EQ(value.v, 0.0f);
  t.Step(5, 0.1f);
  EXPECT_NEAR(value.v, 0.0f, 1e-6f);
  t.Step(1, 0.1f);
  // One frame of 0.1 s into a 0.5 s tween, after five frames used up the delay.
  EXPECT_FLOAT_EQ(value.v, 0.2f);
  tween.Restart(false);  // without it
  t.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(value.v, 0.2f);
  t.Step(4, 0.1f);
  // The restart at 0.2 cut one run short, so of the three runs just two completed.
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(starts, 1);  // OnStart is once per life
}

TEST_F(TweenManagerTest, PauseHoldsPlayResumesAndGotoJumps) {
  Value value;
  Tween tween = value.To(1.0f, 1.0f).SetEase(Ease::Linear);
  t.Step(2, 0.25f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  t.Step(4, 0.25f);
  EXPECT_EQ(value.v, 0.5f);
  tween.Play();
  t.Step(1, 0.25f);
  EXPECT_EQ(value.v, 0.75f);
  tween.Goto(0.25f);  // pauses there
  EXPECT_EQ(value.v, 0.25f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  t.Step(1, 0.25f);
  EXPECT_EQ(value.v, 0.25f);
  // Passing true plays on from the new position, so the next 0.25 s reaches 0.75.
  tween.Goto(0.5f, true);
  t.Step(1, 0.25f);
  EXPECT_EQ(value.v, 0.75f);
}

// --- Safety -----------------------------------------------------------------------------------

TEST_F(TweenManagerTest, LinkedObjectDestroyedMidTweenStopsTheWritesAndFiresOnKill) {
  Value value;
  int kills = 0;
  Tween tween = value.To(1.0f, 1.0f).SetLink(object).OnKill([&] { ++kills; });
  t.Step(10);
  t.world.Destroy(object);
  t.Step();  // still alive during this frame's pass
  // Taken after the frame in which the destruction was carried out; the count must not move from
  // here on.
  const int writes = value.writes;
  t.Step(10);
  EXPECT_EQ(value.writes, writes);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, TargetDestroyedMidTweenKillsItBeforeItWritesAgain) {
  SceneObject* other = t.world.CreateObject("other");
  int kills = 0;
  Tween move =
      Tweens::Move(other->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnKill([&] { ++kills; });
  // Created first, so it updates first, and destroys the target of the next tween
  // in the same pass: that one must not touch the freed transform.
  Value trigger;
  Tween destroyer = trigger.To(1.0f, 1.0f);
  destroyer.OnUpdate([&] {
    // Fires in the third step, while the pass is still under way and the victim's turn is yet to
    // come.
    if (trigger.writes == 3) t.world.DestroyImmediate(object);
  });
  Tween victim = Tweens::Move(tr, {1.0f, 2.0f, 3.0f}, 1.0f).OnKill([&] { ++kills; });
  t.Step(2);
  t.world.DestroyImmediate(other);
  t.Step(1);
  // One kill for the target destroyed between steps and one for the target destroyed within the
  // pass.
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_TRUE(destroyer.IsActive());
}

TEST_F(TweenManagerTest, NestedTweenWhoseTargetDiesKillsItsSequence) {
  SceneObject* other = t.world.CreateObject("other");
  int kills = 0;
  Value later;
  Tween seq = Tweens::Sequence()
                  .Append(Tweens::Move(other->GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f))
                  .Append(later.To(1.0f, 0.5f))
                  .OnKill([&] { ++kills; });
  t.Step(3);
  t.world.DestroyImmediate(other);
  t.Step(60);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
  // The sequence dies as a whole, so the second child never gets its turn although its own target
  // is fine.
  EXPECT_EQ(later.writes, 0);
}

TEST_F(TweenManagerTest, CallbackMayKillItsOwnTween) {
  Value value;
  int kills = 0;
  Tween tween = value.To(1.0f, 1.0f).OnKill([&] { ++kills; });
  tween.OnUpdate([&] {
    // The kill comes from inside the tween's own update, and no sixth write may follow.
    if (value.writes == 5) tween.Kill();
  });
  t.Step(20);
  EXPECT_EQ(value.writes, 5);
  EXPECT_EQ(kills, 1);
  // Its own OnComplete can kill and restart it too.
  Value other;
  Tween again = other.To(1.0f, 0.1f).SetAutoKill(false);
  int completes = 0;
  again.OnComplete([&] {
    // Completes once by itself and twice more after a restart. The third time it is left alone and
    // stays alive, because auto kill is off.
    if (++completes < 3) again.Restart();
  });
  t.StepSeconds(1.0f);
  EXPECT_EQ(completes, 3);
  EXPECT_TRUE(again.IsActive());
}

TEST_F(TweenManagerTest, CallbackMayCreateTweensThatStartInTheNextPass) {
  Value first;
  Value second;
  Tween created;
  first.To(1.0f, 0.5f).OnComplete([&] {
    created = second.To(1.0f, 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(created.IsActive());  // live at once, moving from the next pass
  });
  t.Step(5, 0.1f);
  EXPECT_EQ(first.v, 1.0f);
  EXPECT_EQ(second.writes, 0);
  t.Step(1, 0.1f);
  // The new tween gets nothing from the frame that created it; one frame of 0.1 s out of 0.5 s
  // gives 0.2.
  EXPECT_FLOAT_EQ(second.v, 0.2f);
  t.Step(4, 0.1f);
  EXPECT_EQ(second.v, 1.0f);
  EXPECT_FALSE(created.IsActive());
}

TEST_F(TweenManagerTest, CallbackKillingATweenLaterInThePassStopsItsWrite) {
  Value a;
  Value b;
  // Declared ahead and assigned later, so the callback can name a tween that is created after its
  // own and therefore runs after it in a pass.
  Tween tb;
  a.To(1.0f, 1.0f).OnUpdate([&] {
    if (a.writes == 2) tb.Kill();
  });
  tb = b.To(1.0f, 1.0f);
  t.Step(5);
  // b wrote in the first frame. In the second, a runs first and kills it before its turn.
  EXPECT_EQ(b.writes, 1);
  EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenManagerTest, HandleOfAKilledTweenStaysInertWhenItsSlotIsReused) {
  Value a;
  Value b;
  Value filler;
  Tween old = a.To(1.0f, 1.0f);
  // Fill the pool, so that the next tween can only get the killed one's slot.
  auto& manager = t.world.Service<TweenManager>();
  const std::size_t capacity = manager.Capacity();
  while (static_cast<std::size_t>(manager.ActiveCount()) < capacity) filler.To(1.0f, 10.0f);
  old.Kill();
  // Kill ends the tween at once, but its slot is free for reuse after the next step.
  t.Step();  // the slot goes back to the pool
  Tween reused = b.To(1.0f, 1.0f).SetEase(Ease::Linear);
  // The pool was full and has not grown, so the new tween must sit in the old one's slot. The
  // handles still differ, which keeps the old one from reaching the new tween.
  EXPECT_EQ(manager.Capacity(), capacity);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(reused.IsActive());
  EXPECT_NE(old, reused);
  old.Pause();
  old.Kill();
  old.Complete();
  // Setters on a dead handle can still be chained and have no effect on the slot's new owner.
  old.SetDelay(10.0f).SetLoops(3).OnComplete([] { FAIL() << "inert handle took a callback"; });
  t.Step(2, 0.25f);
  EXPECT_EQ(b.v, 0.5f);
  t.Step(2, 0.25f);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST(TweenHandleTest, HandleOutlivesItsWorld) {
  Tween kept;
  float v = 0.0f;
  {
    TestWorld first;
    // Auto kill is off, so the tween is still alive when its world goes away.
    kept = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetAutoKill(false);
    first.Step();
    EXPECT_TRUE(kept.IsActive());
  }
  TestWorld second;
  Tween fresh = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 1.0f);
  EXPECT_FALSE(kept.IsActive());
  // The second world may place its tween where the first had its own, so calls on the old handle
  // must not reach it.
  kept.Kill();
  kept.Restart();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenManagerTest, KillByTargetTakesTheTargetsTweensOnly) {
  SceneObject* other = t.world.CreateObject("other");
  Tween move = Tweens::Move(tr, {1.0f, 0.0f, 0.0f}, 1.0f);
  Tween scale = Tweens::Scale(tr, 2.0f, 1.0f);
  Tween elsewhere = Tweens::Move(other->GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  Value value;
  // A tween built from callables has no object of its own; SetTarget ties it to one, so killing by
  // the object's transform finds it.
  Tween tagged = value.To(1.0f, 1.0f).SetTarget(object);
  t.Step();
  EXPECT_TRUE(Tweens::IsTweening(*object));
  // Counts move, scale and tagged. Passing true also takes each to its end value, as checked
  // below.
  EXPECT_EQ(Tweens::Kill(tr, true), 3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(tagged.IsActive());
  EXPECT_EQ(tr.Position(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(tr.LocalScale(), Vector3(2.0f));
  EXPECT_EQ(value.v, 1.0f);
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(*object));
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(t.world.Service<TweenManager>().ActiveCount(), 0);
}

// --- Direct float target ----------------------------------------------------------------

struct DirectCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  Ease ease;
  int loops;
  LoopType loopType;
  float delay;
  bool relative;
};

class DirectFloatTest : public ::testing::TestWithParam<DirectCase> {};

// A tween that writes a float directly plays exactly as one through accessors.
TEST_P(DirectFloatTest, WritesWhatAnAccessorTweenWrites) {
  const DirectCase& c = GetParam();
  TestWorld t;
  Value viaAccessors{2.0f};
  float direct = 2.0f;
  auto shape = [&c](Tween tween) {
    return tween.SetEase(c.ease)
        .SetLoops(c.loops, c.loopType)
        .SetDelay(c.delay)
        .SetRelative(c.relative);
  };
  int completions = 0;
  Tween a = shape(viaAccessors.To(5.0f, 0.3f));
  Tween b = shape(Tweens::To(direct, 5.0f, 0.3f)).OnComplete([&completions] { ++completions; });
  // 80 frames of 0.023 s are 1.84 s, longer than the slowest finite case, three loops of 0.3 s.
  // The step does not divide 0.3, so loop ends fall inside frames.
  for (int frame = 0; frame < 80; ++frame) {
    t.Step(1, 0.023f);
    // Exact equality on floats: the two ways of writing must do the same arithmetic, not just come
    // close.
    ASSERT_EQ(direct, viaAccessors.v) << "frame " << frame;
    ASSERT_EQ(b.IsActive(), a.IsActive()) << "frame " << frame;
  }
  EXPECT_EQ(completions, c.loops < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DirectFloatTest,
    ::testing::Values(DirectCase{"Default", Ease::Unset, 1, LoopType::Restart, 0.0f, false},
                      DirectCase{"InOutSine", Ease::InOutSine, 1, LoopType::Restart, 0.1f, false},
                      DirectCase{"YoyoLoops", Ease::OutBack, 3, LoopType::Yoyo, 0.0f, false},
                      DirectCase{"Incremental", Ease::Linear, 2, LoopType::Incremental, 0.05f,
                                 true},
                      DirectCase{"Endless", Ease::OutQuad, -1, LoopType::Restart, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An OnUpdate keeps a tween off the tight loop that plain float tweens run in:
// both paths write the same values on the same frames.
TEST_P(DirectFloatTest, PlaysAsATweenKeptOnTheGeneralPath) {
  const DirectCase& c = GetParam();
  TestWorld t;
  Value plain{2.0f};
  Value general{2.0f};
  auto shape = [&c](Tween tween) {
    return tween.SetEase(c.ease)
        .SetLoops(c.loops, c.loopType)
        .SetDelay(c.delay)
        .SetRelative(c.relative);
  };
  int updates = 0;
  Tween a = shape(plain.To(5.0f, 0.3f));
  // The callback is the one difference between the two tweens, and it is what selects the general
  // path.
  Tween b = shape(general.To(5.0f, 0.3f)).OnUpdate([&updates] { ++updates; });
  for (int frame = 0; frame < 80; ++frame) {
    t.Step(1, 0.023f);
    ASSERT_EQ(plain.v, general.v) << "frame " << frame;
    ASSERT_EQ(plain.writes, general.writes) << "frame " << frame;
    ASSERT_EQ(a.IsActive(), b.IsActive()) << "frame " << frame;
  }
  // OnUpdate fires once for each write of the setter, so not while the delay is running.
  EXPECT_EQ(updates, general.writes);
}

TEST_F(TweenManagerTest, HandleCallsReachATweenRunningInTheTightLoop) {
  Value value;
  Tween tween = value.To(1.0f, 1.0f);
  t.Step(15);
  // 15 frames at the default step make 0.25 s. The elapsed time has to be right even while the
  // tight loop is the one advancing the tween.
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  tween.Pause();
  const float paused = value.v;
  const int writes = value.writes;
  t.Step(5);
  EXPECT_EQ(value.v, paused);
  EXPECT_EQ(value.writes, writes);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  tween.Play();
  // Takes effect on a running tween: at 0.5 s the new linear curve gives 0.5, with no trace of the
  // old one.
  tween.SetEase(Ease::Linear);
  t.Step(15);
  EXPECT_FLOAT_EQ(value.v, 0.5f);
  tween.Goto(0.75f, true);
  // Goto writes at once, without waiting for a step.
  EXPECT_FLOAT_EQ(value.v, 0.75f);
  t.Step(15);
  EXPECT_EQ(value.v, 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

// The setter runs user code in the middle of the tight loop.
TEST_F(TweenManagerTest, SetterKillingALaterTweenStopsItsWriteInTheSamePass) {
  float a = 0.0f;
  int aWrites = 0;
  Value b;
  Tween tb;
  Tweens::To([&a] { return a; },
             [&a, &aWrites, &tb](float x) {
               a = x;
               if (++aWrites == 3) tb.Kill();
             },
             1.0f, 1.0f);
  tb = b.To(1.0f, 1.0f);
  t.Step(6);
  EXPECT_EQ(aWrites, 6);
  // b wrote in frames 1 and 2. In frame 3 the setter of a kills it first, and a itself goes on to
  // six writes.
  EXPECT_EQ(b.writes, 2);
  EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenManagerTest, KilledTweenReleasesWhatItsCallablesCaptured) {
  auto held = std::make_shared<int>(0);
  float v = 0.0f;
  Tween tween = Tweens::To([held, &v] { return v; }, [held, &v](float x) { v = x; }, 1.0f, 1.0f)
                    .OnStart([held] {})
                    .OnUpdate([held] {})
                    .OnStepComplete([held] {})
                    .OnComplete([held] {})
                    .OnKill([held] {});
  // The local pointer, the getter, the setter and the five callbacks hold one reference each.
  EXPECT_EQ(held.use_count(), 8);
  t.Step();
  tween.Kill();
  // The captures are checked after this step, which clears the killed tween out.
  t.Step();
  EXPECT_EQ(held.use_count(), 1);
  Value reused;
  reused.To(1.0f, 0.1f);  // a recycled slot starts fresh: no callback of the old one fires
  t.Step(10);
  EXPECT_EQ(reused.v, 1.0f);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenManagerTest, DirectFloatTweenKilledNeverWritesAgain) {
  float value = 0.0f;
  Tween tween = Tweens::To(value, 1.0f, 1.0f);
  t.Step(2);
  const float atKill = value;
  // Makes sure the tween had moved, or the comparison after the kill would prove nothing.
  EXPECT_GT(atKill, 0.0f);
  tween.Kill();
  t.Step(5);
  EXPECT_EQ(value, atKill);
  EXPECT_FALSE(tween.IsActive());
}

// --- Where the tight loop hands over ---------------------------------------------------

// Frames that land next to a loop's end, frames longer than a loop, loop
// changes and ends that are no exact floats: a plain tween writes what a twin
// kept on the general path (by an OnUpdate) writes, on the same frames, and
// its setter sees the same loop count.
struct HandOverCase {
  const char* name;
  float start;
  float end;
  float duration;
  float dt;
  int loops;
  LoopType loopType;
  Ease ease;
  bool relative;
};

class TightLoopHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(TightLoopHandOverTest, WritesWhatTheGeneralPathWrites) {
  const HandOverCase& c = GetParam();
  TestWorld t;
  struct Probe {
    float v = 0.0f;
    // Records the loop count seen inside each write, so a path that updates the counter after
    // calling the setter would show.
    std::vector<int> loopsAtWrite;
    Tween tween;
  };
  // The callables hold the probe's address and read its tween handle, so a probe must stay in
  // place. The handle is set before the first step, and so before the first write.
  auto make = [&c](Probe& p) {
    p.v = c.start;
    p.tween = Tweens::To([&p] { return p.v; },
                         [&p](float x) {
                           p.v = x;
                           p.loopsAtWrite.push_back(p.tween.CompletedLoops());
                         },
                         c.end, c.duration)
                  .SetEase(c.ease)
                  .SetLoops(c.loops, c.loopType)
                  .SetRelative(c.relative);
  };
  Probe plain;
  Probe general;
  make(plain);
  make(general);
  general.tween.OnUpdate([] {});
  // Long enough for the finite cases to end: the slowest, three loops of 0.5 s at 60 frames a
  // second, needs 90 frames.
  for (int frame = 0; frame < 120; ++frame) {
    t.Step(1, c.dt);
    ASSERT_EQ(plain.v, general.v) << "frame " << frame;
    // Comparing the whole lists also compares how many writes there were.
    ASSERT_EQ(plain.loopsAtWrite, general.loopsAtWrite) << "frame " << frame;
    ASSERT_EQ(plain.tween.IsActive(), general.tween.IsActive()) << "frame " << frame;
  }
}

// The cases press on rounding. A step of 0.1 does not add up exactly to 0.3, and a 0.25 s frame
// crosses two and a half loops of 0.1 s. Near 16777216, which is 2^24, neighbouring floats start
// to lie more than 1 apart.
INSTANTIATE_TEST_SUITE_P(
    Table, TightLoopHandOverTest,
    ::testing::Values(HandOverCase{"ThirdsOfALoop", 0.0f, 1.0f, 0.3f, 0.1f, 5, LoopType::Restart,
                                   Ease::OutQuad, false},
                      HandOverCase{"SixtiethsYoyo", -2.0f, 3.0f, 0.5f, 1.0f / 60.0f, 3,
                                   LoopType::Yoyo, Ease::InOutSine, false},
                      HandOverCase{"EndlessSevenths", 1.0f, 0.0f, 0.3f, 0.3f / 7.0f, -1,
                                   LoopType::Restart, Ease::Linear, false},
                      HandOverCase{"FramesLongerThanALoop", 0.0f, 4.0f, 0.1f, 0.25f, 30,
                                   LoopType::Yoyo, Ease::OutBack, false},
                      HandOverCase{"IncrementalLoops", 0.5f, 1.5f, 0.2f, 0.03f, 4,
                                   LoopType::Incremental, Ease::OutQuad, false},
                      HandOverCase{"EndsNoFloatHolds", 0.1f, 0.2f, 0.25f, 0.02f, 3, LoopType::Yoyo,
                                   Ease::OutQuad, true},
                      HandOverCase{"LargeValues", 16777216.0f, -1.0e7f, 0.4f, 0.05f, -1,
                                   LoopType::Yoyo, Ease::InQuad, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A loop change with a step callback goes the general way: the callback fires
// once per loop crossed, in the frame it is crossed.
TEST_F(TweenManagerTest, StepCallbacksOfARunningTweenFireAtEveryLoopChange) {
  Value value;
  std::vector<int> frames;
  int frame = 0;
  value.To(1.0f, 0.25f).SetLoops(-1).OnStepComplete([&] { frames.push_back(frame); });
  // Advances the outer variable that the callback reads. Frame 0 ends at 0.1 s, so the loop ends
  // at 0.25, 0.5, 0.75 and 1.0 s fall in frames 2, 4, 7 and 9.
  for (frame = 0; frame < 12; ++frame) t.Step(1, 0.1f);
  EXPECT_EQ(frames, (std::vector<int>{2, 4, 7, 9}));
}

// A paused or completed tween waits outside the slots yet still dies with its
// link or target, and all of them fire OnKill in creation order.
TEST_F(TweenManagerTest, WaitingTweensDieWithTheirLinkOrTargetInCreationOrder) {
  Value a;
  Value b;
  std::vector<char> kills;
  Tween paused = a.To(1.0f, 1.0f).SetLink(object).OnKill([&] { kills.push_back('p'); });
  Tween completed =
      Tweens::Scale(tr, 2.0f, 0.1f).SetAutoKill(false).OnKill([&] { kills.push_back('c'); });
  Tween playing = b.To(1.0f, 1.0f).SetLink(object).OnKill([&] { kills.push_back('r'); });
  paused.Pause();
  // Ten default frames outlast the 0.1 s scale tween, so by now one tween is paused, one completed
  // and one playing.
  t.Step(10);
  ASSERT_TRUE(completed.IsComplete());
  t.world.Destroy(object);
  // Two steps, because the object survives the first one's tween pass and its tweens die in the
  // second.
  t.Step(2);
  EXPECT_EQ(kills, (std::vector<char>{'p', 'c', 'r'}));
  EXPECT_FALSE(paused.IsActive() || completed.IsActive() || playing.IsActive());
}

// Kills anywhere in the list: the rest keep writing in creation order, before
// the tweens created after the kills.
struct KillPatternCase {
  const char* name;
  std::vector<int> killed;  // of six tweens, by creation order
};

class TweenKillPatternTest : public ::testing::TestWithParam<KillPatternCase> {};

TEST_P(TweenKillPatternTest, SurvivorsKeepCreationOrder) {
  const KillPatternCase& c = GetParam();
  TestWorld t;
  std::vector<int> order;
  float sink = 0.0f;
  auto make = [&](int id) {
    // The setter logs its id and leaves the sink alone, so the log shows purely who wrote and in
    // what order.
    return Tweens::To([&sink] { return sink; }, [&order, id](float) { order.push_back(id); }, 1.0f,
                      1.0f)
        .SetLoops(-1);
  };
  std::vector<Tween> tweens;
  for (int id = 0; id < 6; ++id) tweens.push_back(make(id));
  t.Step(2);
  for (const int k : c.killed) tweens[static_cast<std::size_t>(k)].Kill();
  // Lets the manager clear out the killed tweens before new ones are added behind the survivors.
  t.Step();
  make(6);
  make(7);
  // Drops the writes made so far, so the log holds just the two steps that follow.
  order.clear();
  t.Step(2);
  std::vector<int> survivors;
  for (int id = 0; id < 8; ++id) {
    if (std::find(c.killed.begin(), c.killed.end(), id) == c.killed.end()) survivors.push_back(id);
  }
  std::vector<int> expected = survivors;
  // One round of writes per step. For the Middle case that is 0, 1, 4, 5, 6, 7 and then the same
  // again.
  expected.insert(expected.end(), survivors.begin(), survivors.end());
  EXPECT_EQ(order, expected);
  // The count must agree with the list, or killed tweens would still be counted as active.
  EXPECT_EQ(t.world.Service<TweenManager>().ActiveCount(), static_cast<int>(survivors.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, TweenKillPatternTest,
                         ::testing::Values(KillPatternCase{"First", {0}},
                                           KillPatternCase{"Middle", {2, 3}},
                                           KillPatternCase{"Last", {5}},
                                           KillPatternCase{"Scattered", {1, 3, 5}},
                                           KillPatternCase{"All", {0, 1, 2, 3, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
