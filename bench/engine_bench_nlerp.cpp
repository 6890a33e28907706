// BM_Nlerp / BM_Slerp: one smoothing step towards a target rotation, the
// per-frame work of the finger overlay's tilt, by each interpolation.
#include <benchmark/benchmark.h>

#include "engine/math/Quaternion.hpp"

namespace {

template <engine::Quaternion (*Interpolate)(const engine::Quaternion&, const engine::Quaternion&,
                                            float)>
void BM_Blend(benchmark::State& state) {
  const engine::Quaternion target = engine::AngleAxis(30.0f, engine::vec3::forward);
  engine::Quaternion q = engine::quat::identity;
  int frame = 0;
  for (auto _ : state) {
    // Back to the start now and then, so the blend never settles on its target.
    if (++frame == 64) {
      frame = 0;
      q = engine::quat::identity;
    }
    q = Interpolate(q, target, 0.2f);
    benchmark::DoNotOptimize(q);
  }
}

void BM_Nlerp(benchmark::State& state) { BM_Blend<&engine::Nlerp>(state); }
void BM_Slerp(benchmark::State& state) { BM_Blend<&engine::Slerp>(state); }
BENCHMARK(BM_Nlerp);
BENCHMARK(BM_Slerp);

}  // namespace
