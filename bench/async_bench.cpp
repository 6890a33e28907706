// The async scheduler's per-frame cost.
//   BM_DelayPending/N          one frame with N routines waiting on delays that are not due:
//                              the heaps only look at their tops, so N should not matter.
//   BM_DelayPendingWatched/N   the same waits with a cancellable token and an owner: those are
//                              checked once per frame, so this one grows with N.
//   BM_DelayResume             start a routine, step a frame, it resumes from a one-frame
//                              delay and ends: pooled frames keep this allocation-free.
// "allocs" is heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kNever = 1'000'000'000;  // ms: about eleven days

class Owner final : public engine::Component {};

engine::Task WaitLong(engine::CancellationToken token) {
  co_await engine::Async::Delay(kNever, engine::DelayTime::Scaled, token);
}

engine::Task WaitOneFrame(int* resumed) {
  co_await engine::Async::DelayFrame(1);
  ++*resumed;
}

void ReportAllocs(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) /
                             static_cast<double>(state.iterations());
}

void BM_DelayPending(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) WaitLong({}).Forget();
  for (int i = 0; i < 3; ++i) world.Step(kDt);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) world.Step(kDt);
  ReportAllocs(state, before);
}
BENCHMARK(BM_DelayPending)->Arg(10)->Arg(10000);

void BM_DelayPendingWatched(benchmark::State& state) {
  engine::World world;
  Owner* owner = world.CreateObject("owner")->AddComponent<Owner>();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) WaitLong(engine::CancellationToken::OnDestroy(*owner)).Forget(*owner);
  for (int i = 0; i < 3; ++i) world.Step(kDt);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) world.Step(kDt);
  ReportAllocs(state, before);
}
BENCHMARK(BM_DelayPendingWatched)->Arg(10)->Arg(10000);

void BM_DelayResume(benchmark::State& state) {
  engine::World world;
  int resumed = 0;
  for (int i = 0; i < 3; ++i) {  // warm: the scheduler exists, the pool holds a frame
    WaitOneFrame(&resumed).Forget();
    world.Step(kDt);
  }

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    WaitOneFrame(&resumed).Forget();
    world.Step(kDt);
  }
  ReportAllocs(state, before);
  if (resumed != static_cast<int>(state.iterations()) + 3)
    state.SkipWithError("a routine did not resume");
}
BENCHMARK(BM_DelayResume);

}  // namespace

BENCHMARK_MAIN();
