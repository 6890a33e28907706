// The shipped mine, headless, one frame at a time.
//   BM_MineFrame/N    one 1/60 s frame of Mine_00001 with N live blocks and the
//                     built-in finger held down over them: field ray, strikes,
//                     pickaxe swings, bursts, flying icons, counters, spawning,
//                     particles, tweens and the audio frame clock all run.
//   BM_MineCollect/N  the main camera's render list (RenderList::Collect) of the
//                     same running scene with N live blocks; needs no GL.
//   BM_ParticleBursts/N  one 1/60 s frame of a world holding N of the mine's
//                     block-hit effects (one-shot bursts, world space), each
//                     played once a second as on a busy field: the particle
//                     simulation alone, live and waiting systems alike.
// Counters of BM_MineFrame: allocs_per_frame (heap allocations per timed frame
// in steady state), pool_growth_frames (timed frames in which a block or a
// flying loot icon had to be instantiated because no pooled one was free, or
// the tween pool took a new chunk: those pools only grow, ever more rarely;
// their allocations go to pool_growth_allocs, not to allocs_per_frame) and
// live_blocks (living blocks at the end of the run).
// Counters of BM_MineCollect, per frame: batches (mesh batches; the GL backend
// draws each with one instanced call), draw_calls (RenderList::DrawCallCount:
// batches plus sprites and particle batches), mesh_instances, mesh_renderers
// (registered, drawn or not) and live_blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/content/MineParticles.hpp"
#include "game/field/BlockManager.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/ui/UI_PoolManager.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Frames between top-ups of the field, done outside the timed part.
constexpr int kTopUpEvery = 30;
// Pools, particle buffers, scheduler lists and caches reach their working size.
constexpr int kWarmUpFrames = 3000;

int LiveBlocks() {
  int live = 0;
  for (const auto& h : game::BlockManager::Inst()->list_block) {
    const game::BlockCont* b = h.Get();
    if (b != nullptr && b->isAlive() && b->GetSceneObject().ActiveSelf()) ++live;
  }
  return live;
}

void TopUpField(int target) {
  // Blocks asked for earlier may still be queued (a frame makes only so many).
  game::BlockManager* blocks = game::BlockManager::Inst();
  const int missing = target - LiveBlocks() - blocks->PendingCount();
  if (missing > 0) blocks->CreateBlock(missing);
}

// Blocks and flying icons ever made, and tween slots: these pools grow on
// demand and never shrink.
std::size_t Pooled(engine::World& world) {
  return game::BlockManager::Inst()->list_block.size() +
         game::UI_PoolManager::Inst()->pool_moveItemCont.size() +
         world.Service<engine::TweenManager>().Capacity();
}

// Loads the mine with the finger held down for good, and warms it up with
// `liveBlocks` kept on the field.
class MineRun {
 public:
  explicit MineRun(int liveBlocks) : liveBlocks_(liveBlocks) {
    // The run is the measurement; nothing it logs is of interest here.
    previous_ = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    world_.MakeCurrent();
    world_.GetRandom().Seed(20261229);
    world_.Service<engine::AudioSystem>().SetFrameClock(true);
    game::GameScenes::AddTo(world_.GetScenes(), {.paramIndex = 0, .autoplay = true});
    world_.GetScenes().LoadSceneNow(game::GameScenes::kFirstScene);
    auto* finger = world_.FindObjectOfType<game::AutoplayFinger>();
    finger->holdMin = finger->holdMax = 1.0e9f;
    finger->restMin = finger->restMax = 0.0f;
    world_.Step(kDt);
    TopUpField(liveBlocks_);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      world_.Step(kDt);
      if (i % kTopUpEvery == 0) TopUpField(liveBlocks_);
    }
  }
  ~MineRun() { engine::Log::SetSink(std::move(previous_)); }
  MineRun(const MineRun&) = delete;
  MineRun& operator=(const MineRun&) = delete;

  engine::World& World() { return world_; }
  // Counts a frame; true every kTopUpEvery frames, when TopUp is due.
  bool CountFrame() { return ++frames_ % kTopUpEvery == 0; }
  void TopUp() { TopUpField(liveBlocks_); }

 private:
  engine::Log::Sink previous_;
  engine::World world_;
  int liveBlocks_;
  std::int64_t frames_ = 0;
};

void BM_MineFrame(benchmark::State& state) {
  MineRun run(static_cast<int>(state.range(0)));
  engine::World& world = run.World();
  std::uint64_t steadyAllocs = 0;
  std::int64_t steadyFrames = 0;
  std::uint64_t growthAllocs = 0;
  std::int64_t growthFrames = 0;
  for (auto _ : state) {
    const std::size_t pooled = Pooled(world);
    const std::uint64_t before = bench::AllocationCount();
    world.Step(kDt);
    const std::uint64_t made = bench::AllocationCount() - before;
    if (Pooled(world) == pooled) {
      steadyAllocs += made;
      ++steadyFrames;
    } else {
      growthAllocs += made;
      ++growthFrames;
    }
    if (run.CountFrame()) {
      state.PauseTiming();
      run.TopUp();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(steadyAllocs) /
                         static_cast<double>(std::max<std::int64_t>(1, steadyFrames)));
  state.counters["pool_growth_frames"] = benchmark::Counter(static_cast<double>(growthFrames));
  state.counters["pool_growth_allocs"] = benchmark::Counter(static_cast<double>(growthAllocs));
  state.counters["live_blocks"] = benchmark::Counter(LiveBlocks());
}
BENCHMARK(BM_MineFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The main camera's view, as the GL backend builds it.
engine::RenderView MainView() {
  engine::RenderView view;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    view.position = camera->GetTransform().Position();
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.cullingMask = camera->CullingMask();
    view.frustumCull = true;
  }
  return view;
}

// Argument: live blocks. Times Collect only, by hand (PauseTiming and
// ResumeTiming around the frames between cost more than a small Collect and
// would be counted with it); the time is wall-clock.
void BM_MineCollect(benchmark::State& state) {
  MineRun run(static_cast<int>(state.range(0)));
  engine::World& world = run.World();
  engine::RenderList list;
  double batches = 0.0;
  double drawCalls = 0.0;
  double instances = 0.0;
  double live = 0.0;
  double renderers = 0.0;
  for (auto _ : state) {
    const engine::RenderView view = MainView();
    const auto start = std::chrono::steady_clock::now();
    engine::RenderList::Collect(world, view, list);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    renderers +=
        static_cast<double>(world.Service<engine::RenderRegistry>().MeshRenderers().size());
    batches += static_cast<double>(list.OpaqueBatches().size() + list.TransparentBatches().size());
    drawCalls += static_cast<double>(list.DrawCallCount());
    instances += static_cast<double>(list.MeshInstanceCount());
    live += LiveBlocks();
    world.Step(kDt);
    if (run.CountFrame()) run.TopUp();
  }
  state.counters["batches"] = benchmark::Counter(batches, benchmark::Counter::kAvgIterations);
  state.counters["draw_calls"] = benchmark::Counter(drawCalls, benchmark::Counter::kAvgIterations);
  state.counters["mesh_instances"] =
      benchmark::Counter(instances, benchmark::Counter::kAvgIterations);
  state.counters["live_blocks"] = benchmark::Counter(live, benchmark::Counter::kAvgIterations);
  state.counters["mesh_renderers"] =
      benchmark::Counter(renderers, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MineCollect)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Argument: effects, 10 to a row. One in 60 is played each frame.
void BM_ParticleBursts(benchmark::State& state) {
  constexpr std::size_t kReplayFrames = 60;
  engine::World world;
  world.MakeCurrent();
  world.GetRandom().Seed(20261229);
  std::vector<engine::ParticleSystem*> effects;
  for (int i = 0; i < state.range(0); ++i) {
    engine::SceneObject* block = world.CreateObject("block");
    block->GetTransform().SetLocalPosition(
        {static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
    effects.push_back(
        game::MineParticles::AddDamage(*block, engine::Color::Gray(), engine::Color::Yellow()));
  }
  std::size_t frame = 0;
  for (auto _ : state) {
    for (std::size_t i = frame % kReplayFrames; i < effects.size(); i += kReplayFrames) {
      effects[i]->Play();
    }
    world.Step(kDt);
    ++frame;
  }
}
BENCHMARK(BM_ParticleBursts)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
