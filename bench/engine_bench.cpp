// BM_FrameStep/N: one frame over N objects, each with one per-frame component.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "engine/core/World.hpp"

namespace {

class Spinner final : public engine::Component {
 public:
  // Adds 90 per second of frame time, so a 1/60 s step advances the angle by 1.5.
  void Update() override { angle += engine::Time::DeltaTime() * 90.0f; }
  float angle = 0.0f;
};

void BM_FrameStep(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateObject("spinner")->AddComponent<Spinner>();
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);  // warm: starts run, lists settle

  // The baseline is read after setup and warm-up, so creating the objects does not count towards
  // the per-frame figure.
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) world.Step(1.0f / 60.0f);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / frames;
  // Rate plus invert gives measured time divided by frames * n, in seconds: 100 frames of 1000
  // objects in 0.01 s is 1e-7, shown as 100n.
  state.counters["ns_per_object"] = benchmark::Counter(
      frames * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
