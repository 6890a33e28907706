// The shipped mine, headless, one frame at a time.
//   BM_MineFrame  one 1/60 s frame of Mine_00001 with 300 live blocks and the
//                 built-in finger held down over them: field ray, strikes,
//                 pickaxe swings, bursts, flying icons, counters, spawning,
//                 particles, tweens and the audio frame clock all run.
// Counters: allocs_per_frame (heap allocations inside the timed frames) and
// live_blocks (living blocks at the end of the run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "bench/AllocCounter.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/field/BlockManager.hpp"
#include "game/scenes/GameScenes.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kLiveBlocks = 300;
// Frames between top-ups of the field, done outside the timed part.
constexpr int kTopUpEvery = 30;

int LiveBlocks() {
  int live = 0;
  for (const auto& h : game::BlockManager::Inst()->list_block) {
    const game::BlockCont* b = h.Get();
    if (b != nullptr && b->isAlive() && b->GetSceneObject().ActiveSelf()) ++live;
  }
  return live;
}

void TopUp() {
  const int live = LiveBlocks();
  if (live < kLiveBlocks) game::BlockManager::Inst()->CreateBlock(kLiveBlocks - live);
}

void BM_MineFrame(benchmark::State& state) {
  // The run is the measurement; nothing it logs is of interest here.
  engine::Log::Sink previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::World world;
  world.MakeCurrent();
  world.GetRandom().Seed(20261229);
  world.Service<engine::AudioSystem>().SetFrameClock(true);
  game::GameScenes::AddTo(world.GetScenes(), {.paramIndex = 0, .autoplay = true});
  world.GetScenes().LoadSceneNow(game::GameScenes::kFirstScene);
  // The finger never lifts: every frame is a held frame.
  auto* finger = world.FindObjectOfType<game::AutoplayFinger>();
  finger->holdMin = finger->holdMax = 1.0e9f;
  finger->restMin = finger->restMax = 0.0f;
  world.Step(kDt);
  TopUp();
  // Warm up: pools, particle buffers and caches reach their working size.
  for (int i = 0; i < 600; ++i) {
    world.Step(kDt);
    if (i % kTopUpEvery == 0) TopUp();
  }

  std::uint64_t allocs = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    world.Step(kDt);
    allocs += bench::AllocationCount() - before;
    if (++frames % kTopUpEvery == 0) {
      state.PauseTiming();
      TopUp();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
  state.counters["live_blocks"] = benchmark::Counter(LiveBlocks());
  engine::Log::SetSink(std::move(previous));
}
BENCHMARK(BM_MineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
