// Looking up a component by type on an object with eight others:
//   BM_GetComponentMiss   GetComponent<T> of a type it does not have (the
//                         common case of UI and event walks), through the
//                         per-type cast cache
//   BM_DynamicCastMiss    the same walk with a plain dynamic_cast per component
#include <benchmark/benchmark.h>

#include "engine/core/World.hpp"

namespace {

struct Wanted : engine::Component {};
template <int I>
struct Other : engine::Component {};

engine::SceneObject* Crowded(engine::World& world) {
  engine::SceneObject* o = world.CreateObject("crowded");
  o->AddComponent<Other<0>>();
  o->AddComponent<Other<1>>();
  o->AddComponent<Other<2>>();
  o->AddComponent<Other<3>>();
  o->AddComponent<Other<4>>();
  o->AddComponent<Other<5>>();
  o->AddComponent<Other<6>>();
  o->AddComponent<Other<7>>();
  return o;
}

void BM_GetComponentMiss(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* o = Crowded(world);
  for (auto _ : state) benchmark::DoNotOptimize(o->GetComponent<Wanted>());
}
BENCHMARK(BM_GetComponentMiss);

void BM_DynamicCastMiss(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* o = Crowded(world);
  for (auto _ : state) {
    Wanted* found = nullptr;
    for (const auto& c : o->Components()) {
      if (auto* w = dynamic_cast<Wanted*>(c.get())) {
        found = w;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_DynamicCastMiss);

}  // namespace
