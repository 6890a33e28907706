/*
 * Checks how a cancel travels from a source to its tokens, and from a token into the wait a
 * routine is suspended on. The first tests ask tokens directly; those on CancelWaitTest start
 * routines with Forget(), step a TestWorld and cancel inside a frame, between frames or before the
 * first one. The probe and the routines can write to the same trace, so one comparison covers both
 * the frame and the place within it. Guard counts show that a routine's locals were destroyed, and
 * the scheduler's counts show that nothing is left waiting.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "tests/engine/async/AsyncTestSupport.hpp"

namespace {

using async_test::At;
using async_test::Frame;
using async_test::Guard;
using async_test::Owner;
using async_test::Probe;
using async_test::Trace;
using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

// --- Tokens on their own ----------------------------------------------------------------

TEST(CancellationTokenTest, DefaultTokenIsNeverCancelled) {
  const CancellationToken token;
  EXPECT_FALSE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
}

TEST(CancellationTokenTest, CopiesSeeTheirSourceCancelOnceAndForAll) {
  CancellationTokenSource source;
  const CancellationToken token = source.Token();
  CancellationToken copy = token;
  EXPECT_TRUE(copy.CanBeCanceled());
  EXPECT_FALSE(copy.IsCancellationRequested());
  source.Cancel();
  // A second Cancel() must be harmless: the state is already final and stays cancelled.
  source.Cancel();
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(copy.IsCancellationRequested());
  EXPECT_THROW(copy.ThrowIfCancellationRequested(), engine::OperationCanceled);
}

TEST(CancellationTokenTest, ASourceThatGoesAwayCancelsItsTokens) {
  // The token outlives the source in the block below, so its answer cannot depend on the source
  // object still existing.
  CancellationToken token;
  {
    CancellationTokenSource source;
    token = source.Token();
  }
  EXPECT_TRUE(token.IsCancellationRequested());

  CancellationTokenSource replaced;
  const CancellationToken old = replaced.Token();
  replaced = CancellationTokenSource();  // replacing a source ends the old one's waits
  EXPECT_TRUE(old.IsCancellationRequested());
  EXPECT_FALSE(replaced.Token().IsCancellationRequested());
}

TEST(CancellationTokenTest, MovedFromSourceHandsOutTokensThatNeverCancel) {
  CancellationTokenSource source;
  // This token follows the cancellation state into the new owner: the move itself does not cancel
  // it, but a later Cancel() on the new owner does.
  const CancellationToken before = source.Token();
  CancellationTokenSource taken = std::move(source);
  EXPECT_FALSE(before.IsCancellationRequested());
  EXPECT_FALSE(source.Token().CanBeCanceled());  // NOLINT(bugprone-use-after-move)
  taken.Cancel();
  EXPECT_TRUE(before.IsCancellationRequested());
}

TEST(CancellationTokenTest, OnDestroyIsCancelledOnceTheObjectIsGone) {
  testing_support::TestWorld t;
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  engine::SceneObject* object = t.world.CreateObject("object");
  const CancellationToken byComponent = CancellationToken::OnDestroy(*owner);
  const CancellationToken byObject = CancellationToken::OnDestroy(*object);
  t.world.Destroy(&owner->GetSceneObject());
  EXPECT_FALSE(byComponent.IsCancellationRequested());  // deferred: still there this frame
  t.Step(1);
  EXPECT_TRUE(byComponent.IsCancellationRequested());
  EXPECT_FALSE(byObject.IsCancellationRequested());
  // Unlike Destroy() above, this takes effect within the call, so the token is checked without
  // another step.
  t.world.DestroyImmediate(object);
  EXPECT_TRUE(byObject.IsCancellationRequested());
}

TEST(CancellationTokenTest, LinkedSourceCancelsWithAnyOfItsTokens) {
  testing_support::TestWorld t;
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  CancellationTokenSource a;
  CancellationTokenSource b;
  // Only one of the two parents is cancelled below, which must be enough; the other has to stay
  // untouched.
  CancellationTokenSource byA = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
  CancellationTokenSource byOwner =
      CancellationTokenSource::CreateLinked({CancellationToken::OnDestroy(*owner)});
  CancellationTokenSource byItself = CancellationTokenSource::CreateLinked({a.Token()});
  byItself.Cancel();  // cancelling a linked source leaves its parents alone
  EXPECT_FALSE(a.IsCancellationRequested());
  EXPECT_FALSE(byA.IsCancellationRequested());
  a.Cancel();
  EXPECT_TRUE(byA.Token().IsCancellationRequested());
  EXPECT_FALSE(b.IsCancellationRequested());
  EXPECT_FALSE(byOwner.IsCancellationRequested());
  // The component itself is passed here, not its object, and byOwner must follow it through the
  // OnDestroy token it was linked to.
  t.world.DestroyImmediate(owner);
  EXPECT_TRUE(byOwner.Token().IsCancellationRequested());
}

// --- Cancelling waits ------------------------------------------------------------------------

class CancelWaitTest : public ::testing::Test {
 protected:
  CancelWaitTest() {
    probe = t.world.CreateObject("probe")->AddComponent<Probe>();
    probe->trace = &trace;
  }
  testing_support::TestWorld t;
  Trace trace;
  Probe* probe = nullptr;
};

// The guard lives inside the try block, so unwinding destroys it before the handler writes its
// entry. The frame number in that entry is the one in which the exception reached the routine, not
// the one in which Cancel() was called. The delay is long enough that "done" never shows up in the
// expected traces.
Task WaitOrCatch(Trace* trace, int* destroyed, CancellationToken token) {
  try {
    Guard guard(destroyed);
    co_await engine::Async::Delay(1000, token);
    trace->push_back("done");
  } catch (const engine::OperationCanceled&) {
    trace->push_back(At("c", Frame()));
  }
}

TEST_F(CancelWaitTest, CancelledWaitThrowsAtTheNextFramePoint) {
  CancellationTokenSource fromUpdate;
  CancellationTokenSource fromLate;
  CancellationTokenSource between;
  int destroyed = 0;
  WaitOrCatch(&trace, &destroyed, fromUpdate.Token()).Forget();
  WaitOrCatch(&trace, &destroyed, fromLate.Token()).Forget();
  WaitOrCatch(&trace, &destroyed, between.Token()).Forget();
  // Probe writes its own entry before it calls the hook, so "U2" comes ahead of anything the
  // cancel causes.
  probe->onUpdate = [&] {
    if (Frame() == 2) fromUpdate.Cancel();  // seen at frame 2's Update point
  };
  probe->onLateUpdate = [&] {
    if (Frame() == 3) fromLate.Cancel();  // seen at frame 3's PostLateUpdate point
  };
  t.Step(3);
  between.Cancel();  // seen at frame 4's EarlyUpdate
  t.Step(1);
  // The cancel from Update in frame 2 gives "c2" between "U2" and "L2". The one from LateUpdate in
  // frame 3 gives "c3" after "L3". The one made between steps gives "c4" ahead of "U4".
  const Trace expected{"U1", "L1", "U2", "c2", "L2", "U3", "L3", "c3", "c4", "U4", "L4"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(async_test::Scheduler(t.world).WaitCount(), 0u);
}

// Writes "c" if the wait was cancelled and "r" if it ran to its end, each with the frame. The wait
// is a named parameter, so it has to be moved to be consumed by the await.
Task SuppressedWait(Trace* trace, engine::AsyncWait wait) {
  const bool cancelled = co_await std::move(wait).SuppressCancellationThrow();
  trace->push_back(At(cancelled ? "c" : "r", Frame()));
}

TEST_F(CancelWaitTest, SuppressedWaitReportsCancellationInsteadOfThrowing) {
  probe->trace = nullptr;
  CancellationTokenSource source;
  // All three start in frame 0. The one-frame delay and the yield are over in frame 1, giving two
  // "r1" entries, and the later cancel cannot change them. The five-frame delay is still pending
  // when the source is cancelled after frame 2, so it reports "c3".
  SuppressedWait(&trace, engine::Async::DelayFrame(5, source.Token())).Forget();
  SuppressedWait(&trace, engine::Async::DelayFrame(1, source.Token())).Forget();
  SuppressedWait(&trace, engine::Async::Yield(engine::FramePoint::PostLateUpdate, source.Token()))
      .Forget();
  t.Step(2);
  source.Cancel();
  t.Step(1);
  const Trace expected{"r1", "r1", "c3"};
  EXPECT_EQ(trace, expected);
}

TEST_F(CancelWaitTest, AlreadyCancelledTokenEndsTheWaitWithoutSuspending) {
  probe->trace = nullptr;
  CancellationTokenSource source;
  source.Cancel();
  // Forget() runs the routine at once up to its first real suspension. With a cancelled token
  // there is none, so both routines finish inside Forget() and write frame 0 although Step() is
  // never called.
  SuppressedWait(&trace, engine::Async::Delay(100, source.Token())).Forget();
  int destroyed = 0;
  WaitOrCatch(&trace, &destroyed, source.Token()).Forget();
  const Trace expected{"c0", "c0"};  // before any frame ran
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(async_test::Scheduler(t.world).WaitCount(), 0u);
}

// Nothing here catches the cancellation, so it leaves the routine and destroys the guard on its
// way out. The flag is set only if the wait ends normally.
Task GuardedWait(int* destroyed, bool* resumed, CancellationToken token) {
  Guard guard(destroyed);
  co_await engine::Async::Delay(10000, engine::DelayTime::Unscaled, token);
  *resumed = true;
}

// A component that runs a routine on its own source: when the component goes,
// so does the source, and with it the routine.
class Spawner final : public engine::Component {
 public:
  // Reads both pointers when it runs, so they must be set before then; the test fills them in
  // after AddComponent and before its first Step().
  void Start() override { GuardedWait(destroyed, resumed, source_.Token()).Forget(); }
  int* destroyed = nullptr;
  bool* resumed = nullptr;

 private:
  CancellationTokenSource source_;
};

TEST_F(CancelWaitTest, ComponentDestructionEndsWaitsOnItsTokens) {
  Owner* owner = t.world.CreateObject("owner")->AddComponent<Owner>();
  Spawner* spawner = t.world.CreateObject("spawner")->AddComponent<Spawner>();
  int destroyed = 0;
  bool resumed = false;
  spawner->destroyed = &destroyed;
  spawner->resumed = &resumed;
  GuardedWait(&destroyed, &resumed, CancellationToken::OnDestroy(*owner)).Forget();
  t.Step(2);
  t.world.Destroy(owner);
  t.world.Destroy(spawner);
  t.Step(1);  // both go at the end of frame 3
  // The tokens are cancelled at the end of frame 3, after its last frame point, so both routines
  // are still suspended here. They unwind in frame 4.
  EXPECT_EQ(destroyed, 0);
  t.Step(1);
  EXPECT_EQ(destroyed, 2);
  t.Step(10);
  EXPECT_FALSE(resumed);
  // A cancellation that escapes a forgotten routine is a normal ending and must not be logged as
  // an error.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
  EXPECT_EQ(async_test::Scheduler(t.world).RoutineCount(), 0u);
}

}  // namespace
