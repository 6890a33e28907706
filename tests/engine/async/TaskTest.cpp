/*
 * Checks how tasks run, nest and end: values and exceptions pass from an awaited task to its
 * awaiter, and whatever escapes a forgotten routine goes to the log unless it is a cancellation.
 * Small routines play parent and child, Forget() starts the outermost one, and Step() moves the
 * frames on. In tests that keep the probe's trace, its "U" and "L" entries show where in a frame a
 * routine resumed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/async/Task.hpp"
#include "tests/engine/async/AsyncTestSupport.hpp"

namespace {

using async_test::At;
using async_test::Frame;
using async_test::Guard;
using async_test::Probe;
using async_test::Trace;
using engine::Task;
using engine::TaskOf;
using engine::Async::DelayFrame;

class TaskTest : public ::testing::Test {
 protected:
  TaskTest() {
    probe = t.world.CreateObject("probe")->AddComponent<Probe>();
    probe->trace = &trace;
  }
  testing_support::TestWorld t;
  Trace trace;
  Probe* probe = nullptr;
};

TaskOf<int> Later(int frames, int value) {
  co_await DelayFrame(frames);
  co_return value;
}

TaskOf<int> AtOnce(int value) { co_return value; }

// Started in frame 0, the first child ends in frame 2 after the probe's Update, so "a2" falls
// between "U2" and "L2". The second child ends without suspending, which puts "b2" in the same
// place.
Task SumOf(Trace* trace) {
  const int a = co_await Later(2, 40);
  trace->push_back(At("a", Frame()));
  const int b = co_await AtOnce(2);  // never suspends: no frame passes
  trace->push_back(At("b", Frame()));
  trace->push_back("=" + std::to_string(a + b));
}

TEST_F(TaskTest, AwaitingATaskResumesWhenItEndsWithItsValue) {
  SumOf(&trace).Forget();
  t.Step(3);
  const Trace expected{"U1", "L1", "U2", "a2", "b2", "=42", "L2", "U3", "L3"};
  EXPECT_EQ(trace, expected);
}

// The result is move-only, so it has to reach the awaiter without a copy. The guard tells when
// this routine's locals are destroyed.
TaskOf<std::unique_ptr<int>> MakeLater(int* destroyed) {
  Guard guard(destroyed);
  co_await DelayFrame(1);
  co_return std::make_unique<int>(7);
}

Task AwaitStored(Trace* trace, int* destroyed) {
  TaskOf<std::unique_ptr<int>> task = MakeLater(destroyed);  // made now, run when awaited
  trace->push_back(task.Valid() ? "valid" : "?");
  std::unique_ptr<int> value = co_await std::move(task);
  // Valid() is asked on purpose after the move: awaiting took the task, so the variable must now
  // be empty.
  trace->push_back(std::to_string(*value) + (task.Valid() ? "?" : " taken"));
  trace->push_back(std::to_string(*destroyed));  // its frame went with the await
}

TEST_F(TaskTest, AStoredTaskIsHandedOverToItsAwaiter) {
  probe->trace = nullptr;
  int destroyed = 0;
  AwaitStored(&trace, &destroyed).Forget();
  t.Step(2);
  const Trace expected{"valid", "7 taken", "1"};
  EXPECT_EQ(trace, expected);
}

Task SumMany(long* sum, int count) {
  for (int i = 0; i < count; ++i) *sum += co_await AtOnce(i);
}

// Each task ends before its awaiter would suspend; the awaiter must carry on in
// place rather than stack one resume on another (which overflows the stack in
// an unoptimised build long before this count).
TEST_F(TaskTest, LoopOverTasksThatEndAtOnceRunsFlat) {
  long sum = 0;
  SumMany(&sum, 100000).Forget();
  // 0 + 1 + ... + 99999 = 99999 * 100000 / 2. No Step() is needed because the whole loop finishes
  // inside Forget().
  EXPECT_EQ(sum, 4999950000L);
}

// With 0 frames it throws before any suspension, so the exception arises while the caller is still
// inside Forget(); otherwise it arises in the frame in which the wait ends.
TaskOf<int> Fails(int frames) {
  if (frames > 0) co_await DelayFrame(frames);
  throw std::runtime_error("boom");
}

Task CatchesChild(Trace* trace, int* destroyed) {
  try {
    Guard guard(destroyed);
    co_await Fails(1);
    trace->push_back("not here");
  } catch (const std::runtime_error& e) {
    trace->push_back(At(e.what(), Frame()));
  }
}

TEST_F(TaskTest, ExceptionOfAnAwaitedTaskReachesTheAwaiter) {
  probe->trace = nullptr;
  int destroyed = 0;
  CatchesChild(&trace, &destroyed).Forget();
  t.Step(2);
  const Trace expected{"boom1"};
  EXPECT_EQ(trace, expected);
  // The guard sits in the awaiter's try block, so this shows that the awaiter's own locals are
  // unwound too. No error is logged because the exception was caught.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
}

Task FailsDirectly(int frames) { co_await Fails(frames); }
Task FailsThroughParent(int frames) {
  co_await FailsDirectly(frames);  // not caught on the way up: still reported once
}

struct UnobservedCase {
  const char* name;
  Task (*routine)(int);
  int frames;
};

class Unobserved : public TaskTest, public ::testing::WithParamInterface<UnobservedCase> {};

TEST_P(Unobserved, EscapingExceptionIsLoggedOnceAndTheFrameGoesOn) {
  const UnobservedCase& c = GetParam();
  c.routine(c.frames).Forget();
  t.Step(3);
  // One error in total and one match for each text together mean that a single entry holds both
  // "unobserved" and the exception's message.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 1);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error, "unobserved"), 1);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error, "boom"), 1);
  // The frame it escaped in went on to its late phase, and later frames ran.
  const Trace expected{"U1", "L1", "U2", "L2", "U3", "L3"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(async_test::Scheduler(t.world).RoutineCount(), 0u);
}

// The last argument names each case after its first field, so these names must be unique and fit
// for a test name.
INSTANTIATE_TEST_SUITE_P(Cases, Unobserved,
                         ::testing::Values(UnobservedCase{"AfterAWait", FailsDirectly, 1},
                                           UnobservedCase{"BeforeAnyWait", FailsDirectly, 0},
                                           UnobservedCase{"ThroughAParent", FailsThroughParent, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

Task Cancelled(engine::CancellationToken token, int* destroyed, bool* resumed) {
  Guard guard(destroyed);
  co_await engine::Async::Delay(1000, token);
  *resumed = true;
}

TEST_F(TaskTest, CancellationEscapingAFireAndForgetRoutineIsNotAnError) {
  engine::CancellationTokenSource source;
  int destroyed = 0;
  bool resumed = false;
  Cancelled(source.Token(), &destroyed, &resumed).Forget();
  // Lets the routine wait through frame 1, so the cancel meets a suspended wait; the next step
  // delivers it.
  t.Step(1);
  source.Cancel();
  t.Step(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
}

// The caller passes an empty token, so the wait always completes and the exception comes from the
// throw itself, not from a cancelled wait.
Task Throws(engine::CancellationToken token, bool cancel) {
  co_await DelayFrame(1, token);
  if (cancel) throw engine::OperationCanceled();
  throw std::runtime_error("boom");
}

// Only OperationCanceled is turned into a result. With cancel false the runtime_error passes
// through the await, the entry is never written, and the log receives "boom".
Task SuppressesChild(Trace* trace, bool cancel) {
  const bool cancelled = co_await Throws({}, cancel).SuppressCancellationThrow();
  trace->push_back(cancelled ? "cancelled" : "?");
}

Task CompletesQuietly(Trace* trace) {
  const bool cancelled =
      co_await []() -> Task { co_await DelayFrame(1); }().SuppressCancellationThrow();
  trace->push_back(cancelled ? "?" : "completed");
}

TEST_F(TaskTest, SuppressingCancellationOfAnAwaitedTaskReportsIt) {
  probe->trace = nullptr;
  SuppressesChild(&trace, true).Forget();
  CompletesQuietly(&trace).Forget();
  SuppressesChild(&trace, false).Forget();  // other exceptions still propagate
  t.Step(2);
  const Trace expected{"cancelled", "completed"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error, "boom"), 1);
}

// The guard is built only once the body runs, so a count of 0 together with an unset flag shows
// that the body was never entered.
Task NeverStarted(int* destroyed, bool* ran) {
  Guard guard(destroyed);
  *ran = true;
  co_return;
}

Task TakesGuard(std::shared_ptr<int> held, bool* ran) {
  *ran = *held > 0;
  co_return;
}

TEST_F(TaskTest, ATaskThatIsNeitherAwaitedNorForgottenNeverRuns) {
  int destroyed = 0;
  bool ran = false;
  { Task task = NeverStarted(&destroyed, &ran); }
  // The call copies the pointer into the task's frame before any of the body runs, so the count
  // falls back to 1 only if dropping the task frees that frame and its parameters.
  auto held = std::make_shared<int>(1);
  { Task task = TakesGuard(held, &ran); }
  t.Step(1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(held.use_count(), 1);  // its parameters went with its frame
}

}  // namespace
