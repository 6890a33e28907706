// BM_TweenUpdate/N: one frame of N playing float value tweens.
// BM_TweenUpdateFloat/N: one 1/60 s frame of N float tweens (OutQuad, 1 s,
//   looping so the run stays steady); counter ns_per_tween.
// BM_TweenUpdateFloatDirect/N: the same, the tweens writing their floats directly.
// BM_FloatArrayFloor/N: the floor under it, a plain loop easing N floats with
//   OutQuad; counter ns_per_item.
// BM_TweenCreate: create, start and kill one tween in a warm pool.
// BM_TweenCreateBatch, BM_TweenDropBatch: creating, and killing and releasing,
//   float tweens in batches in a warm pool; counters ns_per_create, ns_per_drop.
// BM_SequenceCreate: the same for a two-tween sequence with a callback.
// BM_TweenGeneralMix/N: one 1/60 s frame of the general path as the game uses
//   it: N linked objects each keep a paused sequence for later (waiting), and
//   every fourth plays a looping two-scale sequence; counter ns_per_object.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

engine::Tween FloatTween(float* value, float end) {
  return engine::Tweens::To([value] { return *value; }, [value](float x) { *value = x; }, end,
                            1.0f);
}

void ReportAllocs(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) /
                             static_cast<double>(state.iterations());
}

void BM_TweenUpdate(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) FloatTween(&values[static_cast<std::size_t>(i)], 1.0f).SetLoops(-1);
  for (int i = 0; i < 3; ++i) world.Step(kDt);  // every tween has started

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    world.Step(kDt);
    benchmark::DoNotOptimize(values.data());
  }
  ReportAllocs(state, before);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_TweenUpdateFloat(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    FloatTween(&values[static_cast<std::size_t>(i)], 1.0f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1);
  }
  for (int i = 0; i < 3; ++i) world.Step(kDt);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    world.Service<engine::TweenManager>().Advance(engine::UpdateType::Normal, kDt, kDt);
    benchmark::DoNotOptimize(values.data());
  }
  ReportAllocs(state, before);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdateFloat)->Arg(1000)->Arg(10000)->Arg(64000);

// The same tweens writing their floats directly (Tweens::To(float&, ...)).
void BM_TweenUpdateFloatDirect(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
  for (float& value : values) {
    engine::Tweens::To(value, 1.0f, 1.0f).SetEase(engine::Ease::OutQuad).SetLoops(-1);
  }
  for (int i = 0; i < 3; ++i) world.Step(kDt);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    world.Service<engine::TweenManager>().Advance(engine::UpdateType::Normal, kDt, kDt);
    benchmark::DoNotOptimize(values.data());
  }
  ReportAllocs(state, before);
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdateFloatDirect)->Arg(1000)->Arg(10000)->Arg(64000);

void BM_FloatArrayFloor(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(n, 0.0f);
  std::vector<float> elapsed(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) elapsed[i] = static_cast<float>(i % 60) * kDt;
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      float t = elapsed[i] + kDt;
      if (t >= 1.0f) t -= 1.0f;
      elapsed[i] = t;
      values[i] = t * (2.0f - t);  // OutQuad from 0 to 1 over 1 s
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloatArrayFloor)->Arg(64000);

void BM_TweenCreate(benchmark::State& state) {
  engine::World world;
  engine::TweenManager& manager = world.Service<engine::TweenManager>();
  float value = 0.0f;
  int completions = 0;
  auto once = [&] {
    engine::Tween tween =
        FloatTween(&value, 1.0f).SetEase(engine::Ease::OutBack).OnComplete([&completions] {
          ++completions;
        });
    manager.Advance(engine::UpdateType::Normal, kDt, kDt);  // starts and moves it
    tween.Kill();  // its slot returns to the pool at the next pass
  };
  for (int i = 0; i < 1000; ++i) once();

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) once();
  ReportAllocs(state, before);
  benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_TweenCreate);

// Creation and drop apart, over batches of kBatch float tweens in a warm pool:
// the other half of each round runs with the timer paused.
constexpr int kBatch = 1000;

void CreateBatch(std::vector<engine::Tween>& tweens, std::vector<float>& values) {
  for (int i = 0; i < kBatch; ++i) {
    tweens[static_cast<std::size_t>(i)] = FloatTween(&values[static_cast<std::size_t>(i)], 1.0f);
  }
}

void DropBatch(engine::TweenManager& manager, std::vector<engine::Tween>& tweens) {
  for (const engine::Tween& tween : tweens) tween.Kill();
  manager.Advance(engine::UpdateType::Normal, kDt, kDt);  // the slots go back to the pool
}

void PerTween(benchmark::State& state, const char* name) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweenCreateBatch(benchmark::State& state) {
  engine::World world;
  engine::TweenManager& manager = world.Service<engine::TweenManager>();
  std::vector<engine::Tween> tweens(kBatch);
  std::vector<float> values(kBatch, 0.0f);
  CreateBatch(tweens, values);
  DropBatch(manager, tweens);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    CreateBatch(tweens, values);
    state.PauseTiming();
    DropBatch(manager, tweens);
    state.ResumeTiming();
  }
  ReportAllocs(state, before);
  PerTween(state, "ns_per_create");
}
BENCHMARK(BM_TweenCreateBatch);

void BM_TweenDropBatch(benchmark::State& state) {
  engine::World world;
  engine::TweenManager& manager = world.Service<engine::TweenManager>();
  std::vector<engine::Tween> tweens(kBatch);
  std::vector<float> values(kBatch, 0.0f);
  CreateBatch(tweens, values);
  DropBatch(manager, tweens);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    CreateBatch(tweens, values);
    state.ResumeTiming();
    DropBatch(manager, tweens);
  }
  ReportAllocs(state, before);
  PerTween(state, "ns_per_drop");
}
BENCHMARK(BM_TweenDropBatch);

void BM_SequenceCreate(benchmark::State& state) {
  engine::World world;
  engine::TweenManager& manager = world.Service<engine::TweenManager>();
  float a = 0.0f;
  float b = 0.0f;
  int calls = 0;
  auto once = [&] {
    engine::Tween seq = engine::Tweens::Sequence()
                            .Append(FloatTween(&a, 1.0f))
                            .AppendInterval(0.1f)
                            .AppendCallback([&calls] { ++calls; })
                            .Join(FloatTween(&b, 2.0f));
    manager.Advance(engine::UpdateType::Normal, kDt, kDt);
    seq.Kill();
  };
  for (int i = 0; i < 1000; ++i) once();

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) once();
  ReportAllocs(state, before);
  benchmark::DoNotOptimize(a);
}
BENCHMARK(BM_SequenceCreate);

void BM_TweenGeneralMix(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* object = world.CreateObject("block");
    engine::Transform& t = object->GetTransform();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, 1.2f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.1f))
        .SetAutoKill(false)
        .SetLink(object)
        .Pause();
    if (i % 4 != 0) continue;
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, 0.5f, 0.4f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.6f))
        .SetLoops(-1)
        .SetLink(object);
  }
  for (int i = 0; i < 3; ++i) world.Step(kDt);

  engine::TweenManager& manager = world.Service<engine::TweenManager>();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) manager.Advance(engine::UpdateType::Normal, kDt, kDt);
  ReportAllocs(state, before);
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenGeneralMix)->Arg(100)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
