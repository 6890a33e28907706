// BM_CollectRenderList/N: one frame's render list over N mesh renderers (a few
// materials, some with property blocks, a tenth transparent), after a warm-up
// frame. BM_ParticleFrame/N: one frame of N particle systems emitting steadily.
// "allocs" counts heap allocations per collected frame: the steady state wants 0.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderList.hpp"

namespace {

void BM_CollectRenderList(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  auto cube = engine::Mesh::Cube();
  std::shared_ptr<engine::Material> materials[4] = {
      engine::Material::Create("Lit"), engine::Material::Create("Lit"),
      engine::Material::Create("Unlit"), engine::Material::Create("UnlitAdditive")};
  engine::MaterialPropertyBlock crack;
  crack.SetFloat("_GlowTightness", 6.0f);
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* o = world.CreateObject("block");
    // Rows of 100 in the XY plane: i = 250 lands at (50, 2, 0).
    o->GetTransform().SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f});
    // Multiples of 10 take slot 3, the additive material; the rest cycle through slots 0 to 2, so
    // i = 11 gets slot 2 and i = 30 gets slot 3 rather than 0. Slots 0 and 1 are separate material
    // objects built from the same "Lit" name.
    const auto& material = materials[i % 10 == 0 ? 3 : i % 3];
    auto* r = o->AddComponent<engine::MeshRenderer>(cube, material);
    // Every fourth renderer gets the same block values. This overlaps the material choice, so i =
    // 0, 20, 40 have both the additive material and a block.
    if (i % 4 == 0) r->SetPropertyBlock(crack);
  }
  engine::RenderList list;
  engine::RenderView view;
  // Only the position is set, centred on the full 100 by 100 grid of the largest run; the other
  // view fields keep their defaults.
  view.position = {50.0f, 50.0f, -30.0f};
  // The timed loop must reuse this same list, since a new one would have to grow its storage again
  // and that would show up in allocs.
  engine::RenderList::Collect(world, view, list);  // warm: the list sizes itself

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine::RenderList::Collect(world, view, list);
    benchmark::DoNotOptimize(list.Instances().data());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) / frames;
  // Read from the last collect; it stands for every iteration because nothing in the scene changes
  // between them.
  state.counters["batches"] =
      static_cast<double>(list.OpaqueBatches().size() + list.TransparentBatches().size());
  state.counters["ns_per_renderer"] =
      benchmark::Counter(frames * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CollectRenderList)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ParticleFrame(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* ps = world.CreateObject("fx")->AddComponent<engine::ParticleSystem>();
    // A lifetime of 1 s at 60 particles per second settles near 60 live per system, under the cap
    // of 100, so the cap does not limit emission.
    ps->Main().startLifetime = 1.0f;
    ps->Emission().rateOverTime = 60.0f;
    ps->Main().maxParticles = 100;
  }
  // 120 steps are 2 s, twice the lifetime, so expiries already balance births when timing starts.
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // warm: reach the steady count
  engine::RenderList list;
  engine::RenderList::Collect(world, {}, list);

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // The step is timed along with the collect, so both the time and allocs cover simulation as
    // well as list building.
    world.Step(1.0f / 60.0f);
    engine::RenderList::Collect(world, {}, list);
    benchmark::DoNotOptimize(list.ParticleVertices().data());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) / frames;
  // Size of the vertex array after the final frame, summed over the systems collected, not an
  // average over the run.
  state.counters["particles"] = static_cast<double>(list.ParticleVertices().size());
}
BENCHMARK(BM_ParticleFrame)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
