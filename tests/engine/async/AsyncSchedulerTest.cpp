#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "engine/async/AsyncScheduler.hpp"
#include "tests/engine/async/AsyncTestSupport.hpp"

namespace {

using async_test::At;
using async_test::Frame;
using async_test::Guard;
using async_test::Owner;
using async_test::Probe;
using async_test::Trace;
using engine::DelayTime;
using engine::FramePoint;
using engine::Task;
using engine::Async::Delay;
using engine::Async::DelayFrame;
using engine::Async::Yield;

Task Mark(Trace* trace, engine::AsyncWait wait) {
  co_await std::move(wait);
  trace->push_back(At("R", Frame()));
}

// A world with one Probe tracing Update and LateUpdate, so that a resume can be
// placed within its frame.
class AsyncSchedulerTest : public ::testing::Test {
 protected:
  AsyncSchedulerTest() {
    probe = t.world.CreateObject("probe")->AddComponent<Probe>();
    probe->trace = &trace;
  }
  // Where the first resume landed: its frame, checked to sit between that
  // frame's Update and LateUpdate (the Update point). -1: never.
  int ResumedFrame() const {
    const auto at =
        std::find_if(trace.begin(), trace.end(), [](const std::string& s) { return s[0] == 'R'; });
    if (at == trace.end()) return -1;
    const int frame = std::stoi(at->substr(1));
    EXPECT_NE(at, trace.begin());
    EXPECT_EQ(*(at - 1), At("U", frame));
    EXPECT_EQ(*(at + 1), At("L", frame));
    return frame;
  }

  testing_support::TestWorld t;
  Trace trace;
  Probe* probe = nullptr;
};

struct DelayCase {
  const char* name;
  int milliseconds;
  DelayTime time;
  float timeScale;
  float dt;
  int frames;  // frames after the one it was awaited in; -1: not within 300 frames
};

class DelayTiming : public AsyncSchedulerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTiming, ResumesAtTheUpdatePointOfTheFirstFrameItIsDue) {
  const DelayCase& c = GetParam();
  t.Step(2);
  engine::Time::SetTimeScale(c.timeScale);
  Mark(&trace, Delay(c.milliseconds, c.time)).Forget();  // awaited "in" frame 2
  t.Step(300, c.dt);
  EXPECT_EQ(ResumedFrame(), c.frames < 0 ? -1 : 2 + c.frames);
}

constexpr float k60 = 1.0f / 60.0f;
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayTiming,
    ::testing::Values(
        DelayCase{"Exact250", 250, DelayTime::Scaled, 1.0f, k60, 15},
        DelayCase{"JustUnderOneFrame", 16, DelayTime::Scaled, 1.0f, k60, 1},
        DelayCase{"JustOverOneFrame", 17, DelayTime::Scaled, 1.0f, k60, 2},
        DelayCase{"ZeroWaitsOneFrame", 0, DelayTime::Scaled, 1.0f, k60, 1},
        DelayCase{"NegativeWaitsOneFrame", -40, DelayTime::Unscaled, 1.0f, k60, 1},
        DelayCase{"HalfSpeed", 1000, DelayTime::Scaled, 0.5f, k60, 120},
        DelayCase{"DoubleSpeed", 250, DelayTime::Scaled, 2.0f, k60, 8},
        DelayCase{"ScaleZeroStopsScaled", 250, DelayTime::Scaled, 0.0f, k60, -1},
        DelayCase{"ScaleZeroLeavesUnscaled", 250, DelayTime::Unscaled, 0.0f, k60, 15},
        DelayCase{"UnscaledIgnoresDoubleSpeed", 250, DelayTime::Unscaled, 2.0f, k60, 15},
        // A long frame counts at most a third of a second of scaled time, in full unscaled.
        DelayCase{"ScaledLongFramesClamped", 1000, DelayTime::Scaled, 1.0f, 0.5f, 3},
        DelayCase{"UnscaledLongFrames", 1000, DelayTime::Unscaled, 1.0f, 0.5f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsyncSchedulerTest, ScaledDelayAccumulatesOnlyWhileTimeRuns) {
  Mark(&trace, Delay(1000)).Forget();
  t.Step(30);  // 500 ms
  engine::Time::SetTimeScale(0.0f);
  t.Step(100);
  engine::Time::SetTimeScale(1.0f);
  t.Step(40);
  EXPECT_EQ(ResumedFrame(), 160);
}

TEST_F(AsyncSchedulerTest, DelayAwaitedInsideAFrameCountsFromThatFrame) {
  // Awaited from Update of frame 3, before that frame's Update point.
  probe->onUpdate = [this] {
    if (Frame() == 3) Mark(&trace, Delay(250)).Forget();
  };
  t.Step(40);
  EXPECT_EQ(ResumedFrame(), 18);
}

struct FrameWaitCase {
  const char* name;
  bool fromLateUpdate;  // else from Update, before the Update point
  int frames;
  int expected;  // awaited in frame 3
};

class DelayFrameTiming : public AsyncSchedulerTest,
                         public ::testing::WithParamInterface<FrameWaitCase> {};

TEST_P(DelayFrameTiming, ResumesAtTheUpdatePointFramesLater) {
  const FrameWaitCase& c = GetParam();
  auto start = [this, &c] {
    if (Frame() == 3) Mark(&trace, DelayFrame(c.frames)).Forget();
  };
  (c.fromLateUpdate ? probe->onLateUpdate : probe->onUpdate) = start;
  t.Step(10);
  EXPECT_EQ(ResumedFrame(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayFrameTiming,
                         ::testing::Values(FrameWaitCase{"OneFromUpdate", false, 1, 4},
                                           FrameWaitCase{"OneFromLateUpdate", true, 1, 4},
                                           FrameWaitCase{"ThreeFromUpdate", false, 3, 6},
                                           FrameWaitCase{"ZeroIsThisUpdatePoint", false, 0, 3},
                                           FrameWaitCase{"ZeroAfterItIsTheNext", true, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

Task YieldEveryPoint(Trace* trace, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    co_await Yield(FramePoint::EarlyUpdate);
    trace->push_back(At("yE", Frame()));
    co_await Yield(FramePoint::Update);
    trace->push_back(At("yU", Frame()));
    co_await Yield(FramePoint::LateUpdate);
    trace->push_back(At("yL", Frame()));
    co_await Yield(FramePoint::PostLateUpdate);
    trace->push_back(At("yP", Frame()));
  }
}

TEST_F(AsyncSchedulerTest, YieldResumesAtEachPointInFrameOrder) {
  YieldEveryPoint(&trace, 2).Forget();
  t.Step(3);
  const Trace expected{"yE1", "U1",  "yU1", "L1",  "yL1", "yP1", "yE2",
                       "U2",  "yU2", "L2",  "yL2", "yP2", "U3",  "L3"};
  EXPECT_EQ(trace, expected);
}

Task YieldTwice(Trace* trace, FramePoint point) {
  co_await Yield(point);
  trace->push_back(At("a", Frame()));
  co_await Yield(point);  // from inside that point: the next frame's
  trace->push_back(At("b", Frame()));
}

TEST_F(AsyncSchedulerTest, YieldFromInsideAPointWaitsForTheNextFrame) {
  YieldTwice(&trace, FramePoint::Update).Forget();
  YieldTwice(&trace, FramePoint::PostLateUpdate).Forget();
  t.Step(2);
  const Trace expected{"U1", "a1", "L1", "a1", "U2", "b2", "L2", "b2"};
  EXPECT_EQ(trace, expected);
}

Task MarkAs(Trace* trace, const char* label, engine::AsyncWait wait) {
  co_await std::move(wait);
  trace->push_back(At(label, Frame()));
}

TEST_F(AsyncSchedulerTest, WaitsDueInTheSameFrameResumeByKindThenDueTimeThenStartOrder) {
  probe->trace = nullptr;
  MarkAs(&trace, "a", Delay(250)).Forget();  // due at 0.250 s
  MarkAs(&trace, "b", Delay(240)).Forget();  // due earlier, in the same frame
  MarkAs(&trace, "c", Delay(250)).Forget();  // as a, begun later
  MarkAs(&trace, "u", Delay(250, DelayTime::Unscaled)).Forget();
  MarkAs(&trace, "f", DelayFrame(15)).Forget();
  MarkAs(&trace, "y", Yield(FramePoint::Update)).Forget();
  t.Step(14);
  MarkAs(&trace, "z", Yield(FramePoint::Update)).Forget();
  t.Step(1);
  const Trace expected{"y1", "z15", "f15", "b15", "a15", "c15", "u15"};
  EXPECT_EQ(trace, expected);
}

// Many delays and frame waits over both clocks, a third cancelled on random
// frames: each lands exactly where the arithmetic says, which exercises the
// heaps' ordering and their removal from the middle.
Task Timed(Trace* trace, int index, engine::AsyncWait wait) {
  const bool cancelled = co_await std::move(wait).SuppressCancellationThrow();
  trace->push_back(std::to_string(index) + (cancelled ? "c" : "r") + std::to_string(Frame()));
}

TEST_F(AsyncSchedulerTest, ManyWaitsLandOnTheirFramesWhenSomeAreCancelled) {
  probe->trace = nullptr;
  std::mt19937 rng(7);
  constexpr int kCount = 300;
  std::vector<std::unique_ptr<engine::CancellationTokenSource>> sources;
  std::vector<int> cancelFrame(kCount, 0);
  Trace expected;
  for (int i = 0; i < kCount; ++i) {
    const int kind = static_cast<int>(rng() % 3);
    const int amount = 1 + static_cast<int>(rng() % (kind == 2 ? 120 : 2000));
    // Frames after the start until due at 60 fps: ceil(ms * 60 / 1000).
    const int due = kind == 2 ? amount : (amount * 60 + 999) / 1000;
    sources.push_back(std::make_unique<engine::CancellationTokenSource>());
    engine::CancellationToken token;
    if (rng() % 3 == 0) {
      token = sources.back()->Token();
      cancelFrame[i] = 1 + static_cast<int>(rng() % 130);
    }
    engine::AsyncWait wait =
        kind == 2 ? DelayFrame(amount, token)
                  : Delay(amount, kind == 0 ? DelayTime::Scaled : DelayTime::Unscaled, token);
    Timed(&trace, i, std::move(wait)).Forget();
    // Cancelled in Update of its frame: seen at that frame's Update point.
    const bool cancelled = cancelFrame[i] != 0 && cancelFrame[i] <= due;
    expected.push_back(std::to_string(i) + (cancelled ? "c" : "r") +
                       std::to_string(cancelled ? cancelFrame[i] : due));
  }
  probe->onUpdate = [&] {
    for (int i = 0; i < kCount; ++i) {
      if (cancelFrame[i] == Frame()) sources[i]->Cancel();
    }
  };
  t.Step(130);
  std::sort(trace.begin(), trace.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(async_test::Scheduler(t.world).WaitCount(), 0u);
  EXPECT_EQ(async_test::Scheduler(t.world).RoutineCount(), 0u);
}

// --- Routines bound to an owner --------------------------------------------------------

Task Guarded(int* destroyed, bool* resumed, engine::AsyncWait wait) {
  Guard guard(destroyed);
  co_await std::move(wait);
  *resumed = true;
}

Task GuardedChild(int* destroyed, bool* resumed) {
  Guard guard(destroyed);
  while (true) co_await Yield(FramePoint::PostLateUpdate);
  *resumed = true;
}

Task GuardedParent(int* destroyed, bool* resumed) {
  Guard guard(destroyed);
  co_await GuardedChild(destroyed, resumed);
  *resumed = true;
}

TEST_F(AsyncSchedulerTest, DestroyedOwnerDestroysItsRoutineWithoutResumingIt) {
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  engine::SceneObject* object = t.world.CreateObject("object");
  int destroyed = 0;
  bool resumed = false;
  Guarded(&destroyed, &resumed, Delay(1000)).Forget(*owner);
  engine::Async::Run(*owner, GuardedParent(&destroyed, &resumed));
  Guarded(&destroyed, &resumed, DelayFrame(5)).Forget(*object);
  t.Step(2);
  t.world.Destroy(owner);  // deferred to the end of frame 3
  t.world.Destroy(object);
  t.Step(1);
  EXPECT_EQ(destroyed, 0);
  t.Step(1);  // freed at the next EarlyUpdate, frames and locals with them
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(async_test::Scheduler(t.world).RoutineCount(), 0u);
  EXPECT_EQ(async_test::Scheduler(t.world).WaitCount(), 0u);
  t.Step(100);
  EXPECT_FALSE(resumed);
}

TEST_F(AsyncSchedulerTest, OwnerDestroyedInTheFrameItsWaitIsDueNeverResumes) {
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  int destroyed = 0;
  bool resumed = false;
  Guarded(&destroyed, &resumed, DelayFrame(1)).Forget(*owner);
  // Gone in frame 1's Update, before the Update point where the wait is due.
  probe->onUpdate = [&] { t.world.DestroyImmediate(&owner->GetSceneObject()); };
  t.Step(1);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(AsyncSchedulerTest, LiveOwnerKeepsItsRoutineRunning) {
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  Mark(&trace, Delay(100)).Forget(*owner);
  t.Step(10);
  EXPECT_EQ(ResumedFrame(), 6);
}

// A component whose member coroutines touch it after their waits.
class Worker final : public engine::Component {
 public:
  Task Work(int* destroyed, engine::AsyncWait wait) {
    Guard guard(destroyed);
    co_await std::move(wait);
    ++steps;  // would write into a destroyed component if it resumed
  }
  // Bound itself, waiting through a child that is not.
  Task Outer(int* destroyed, bool* resumed) {
    co_await Guarded(destroyed, resumed, DelayFrame(1));
    ++steps;
  }
  int steps = 0;
};

Task CallsWorker(Worker* worker, int* destroyed, bool* resumed, int frames) {
  Guard guard(destroyed);
  co_await worker->Work(destroyed, DelayFrame(frames));
  *resumed = true;
}

Task UsesWorker(Worker& worker, int* destroyed, bool* resumed) {
  Guard guard(destroyed);
  co_await Delay(1000);
  *resumed = worker.steps >= 0;
}

TEST_F(AsyncSchedulerTest, MemberCoroutinesAreBoundToTheirObjectWithoutAsking) {
  Worker* worker = t.world.CreateObject("worker")->AddComponent<Worker>();
  int destroyed = 0;
  bool resumed = false;
  worker->Work(&destroyed, Delay(1000)).Forget();           // a member: bound
  CallsWorker(worker, &destroyed, &resumed, 100).Forget();  // awaits a member
  UsesWorker(*worker, &destroyed, &resumed).Forget();       // first parameter
  Mark(&trace, Delay(100)).Forget();                        // not bound
  t.Step(2);
  t.world.Destroy(worker);
  t.Step(2);
  EXPECT_EQ(destroyed, 4);  // every frame of the three chains, the caller's included
  t.Step(100);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(ResumedFrame(), 6);  // the unbound routine went on
}

TEST_F(AsyncSchedulerTest, AwaitedMemberWhoseObjectGoesInTheDueFrameEndsTheChain) {
  Worker* worker = t.world.CreateObject("worker")->AddComponent<Worker>();
  int destroyed = 0;
  bool resumed = false;
  CallsWorker(worker, &destroyed, &resumed, 1).Forget();
  worker->Outer(&destroyed, &resumed).Forget();
  probe->onUpdate = [&] { t.world.DestroyImmediate(worker); };  // before the Update point
  t.Step(1);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(async_test::Scheduler(t.world).RoutineCount(), 0u);
}

// --- World teardown -------------------------------------------------------------------------

TEST(AsyncSchedulerTeardown, DestroyingTheWorldDestroysPendingRoutinesWithoutResuming) {
  auto t = std::make_unique<testing_support::TestWorld>();
  Owner* owner = t->world.CreateObject("owner")->AddComponent<Owner>();
  engine::CancellationTokenSource source;
  int destroyed = 0;
  bool resumed = false;
  Guarded(&destroyed, &resumed, Delay(5000)).Forget();
  Guarded(&destroyed, &resumed, Delay(5000, DelayTime::Unscaled, source.Token())).Forget();
  Guarded(&destroyed, &resumed, DelayFrame(500)).Forget();
  Guarded(&destroyed, &resumed, Yield(FramePoint::PostLateUpdate)).Forget();
  Guarded(&destroyed, &resumed, Delay(5000)).Forget(*owner);
  GuardedParent(&destroyed, &resumed).Forget();
  t->Step(1);
  EXPECT_EQ(destroyed, 1);  // the yield ran to its end
  EXPECT_TRUE(resumed);
  resumed = false;
  t.reset();
  EXPECT_EQ(destroyed, 7);
  EXPECT_FALSE(resumed);
}

}  // namespace

namespace {

// The first routine of a world may well start from another service's frame-point
// callback (a tween's completion): the scheduler then joins the frame loop while
// it runs, which must neither repeat nor skip that callback.
TEST(AsyncSchedulerStartup, FirstRoutineStartedFromAFramePointCallback) {
  testing_support::TestWorld t;
  Trace trace;
  int tweenCalls = 0;
  int laterCalls = 0;
  engine::FrameLoop& loop = t.world.GetFrameLoop();
  loop.Subscribe(FramePoint::Update, engine::frame_order::kTween, [&] {
    if (tweenCalls == 0) Mark(&trace, DelayFrame(1)).Forget();
    ++tweenCalls;  // after the scheduler subscribed: this callback must still be intact
  });
  loop.Subscribe(FramePoint::Update, engine::frame_order::kParticles, [&] { ++laterCalls; });
  t.Step(3);
  EXPECT_EQ(tweenCalls, 3);
  EXPECT_EQ(laterCalls, 3);
  const Trace expected{"R2"};
  EXPECT_EQ(trace, expected);
}

}  // namespace

namespace {

Task WaitOn(engine::AsyncWait wait) { co_await std::move(wait); }

engine::AsyncWait WaitOfKind(int kind, engine::CancellationToken token) {
  switch (kind) {
    case 0:
      return Delay(100, std::move(token));
    case 1:
      return Delay(100, DelayTime::Unscaled, std::move(token));
    case 2:
      return DelayFrame(3, std::move(token));
    default:
      return Yield(FramePoint::LateUpdate, std::move(token));
  }
}

// Many waits of each kind at once, on an owner's routines with a cancellable
// token, stay within what Reserve laid in.
TEST(AsyncSchedulerReserveTest, ReservedListsDoNotGrow) {
  testing_support::TestWorld t;
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  engine::AsyncScheduler& scheduler = async_test::Scheduler(t.world);
  constexpr std::size_t kWaits = 64;
  scheduler.Reserve(kWaits);
  const std::size_t reserved = scheduler.Capacity();
  ASSERT_GE(reserved, kWaits);
  engine::CancellationTokenSource cts;
  for (int kind = 0; kind < 4; ++kind) {
    for (std::size_t i = 0; i < kWaits; ++i) {
      engine::Async::Run(*owner, WaitOn(WaitOfKind(kind, cts.Token())));
    }
    EXPECT_EQ(scheduler.WaitCount(), kWaits);
    t.Step(10);
    EXPECT_EQ(scheduler.WaitCount(), 0u);
  }
  EXPECT_EQ(scheduler.Capacity(), reserved);
}

}  // namespace
