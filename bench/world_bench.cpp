// Scene-query benchmarks over a field of blocks: N box colliders on a square
// grid in the XZ plane, as the mining field lays them out.
//   BM_OverlapSphere/N  a small sphere overlap at a point of the field
//   BM_Raycast/N        a camera-like slanted ray onto the field
//   BM_SyncTransforms/N re-reading every collider's pose (once per frame)
// Each reports allocations per iteration ("allocs").
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"

namespace {

constexpr float kSpacing = 1.1f;

// Lays out n unit blocks and returns points spread over the field.
std::vector<engine::Vector3> BuildField(engine::World& world, int n) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  for (int i = 0; i < n; ++i) {
    auto* obj = world.CreateObject("block");
    obj->GetTransform().SetPosition(
        {static_cast<float>(i % side) * kSpacing, 0.0f, static_cast<float>(i / side) * kSpacing});
    obj->AddComponent<engine::BoxCollider>();
  }
  std::vector<engine::Vector3> points;
  engine::RandomStream rng(7);
  const float extent = static_cast<float>(side) * kSpacing;
  for (int i = 0; i < 256; ++i)
    points.push_back({rng.Range(0.0f, extent), 0.3f, rng.Range(0.0f, extent)});
  world.Step(1.0f / 60.0f);
  return points;
}

void ReportAllocs(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) /
                             static_cast<double>(state.iterations());
}

void BM_OverlapSphere(benchmark::State& state) {
  engine::World world;
  const auto points = BuildField(world, static_cast<int>(state.range(0)));
  std::array<engine::Collider*, 64> results{};
  engine::Physics::OverlapSphereNonAlloc(points[0], 0.6f, results);  // warm the scratch lists
  std::size_t i = 0;
  int found = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    found += engine::Physics::OverlapSphereNonAlloc(points[i++ & 255], 0.6f, results);
    benchmark::DoNotOptimize(found);
  }
  ReportAllocs(state, before);
  state.counters["hits"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Raycast(benchmark::State& state) {
  engine::World world;
  const auto points = BuildField(world, static_cast<int>(state.range(0)));
  std::size_t i = 0;
  int hits = 0;
  engine::RaycastHit hit;
  engine::Physics::Raycast(engine::Ray(points[0], {0, -1, 0}), hit);  // warm the grid
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    const engine::Vector3& target = points[i++ & 255];
    const engine::Vector3 origin = target + engine::Vector3{0.0f, 12.0f, -9.0f};
    hits += engine::Physics::Raycast(engine::Ray(origin, target - origin), hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  ReportAllocs(state, before);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000)->Arg(10000);

// Re-reading every collider's pose, which the first query of each frame does.
void BM_SyncTransforms(benchmark::State& state) {
  engine::World world;
  BuildField(world, static_cast<int>(state.range(0)));
  engine::Physics::SyncTransforms();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) engine::Physics::SyncTransforms();
  ReportAllocs(state, before);
}
BENCHMARK(BM_SyncTransforms)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

// Further world benchmarks go above this line.
BENCHMARK_MAIN();
