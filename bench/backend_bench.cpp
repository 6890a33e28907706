// Frames through the SDL / OpenGL ES backend on the offscreen driver: the demo
// scene at the default window size, and instanced cubes by count. Each
// iteration steps the world, draws, and waits for the GPU, so the time is a
// whole frame. On llvmpipe the thread count matters: compare with
// LP_NUM_THREADS=2, what a small CI machine has.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/DemoScene.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace {

std::unique_ptr<engine::SdlBackend> Open(engine::Vector2Int size, benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlBackendOptions o;
  o.windowSize = size;
  o.hidden = true;
  o.samples = static_cast<int>(state.range(0));
  std::string why;
  auto backend = engine::SdlBackend::Create(o, &why);
  if (!backend) state.SkipWithError(("no GL context: " + why).c_str());
  return backend;
}

void Run(engine::World& world, engine::SdlBackend& backend, benchmark::State& state) {
  world.SetScreenSize(backend.SurfaceSize());
  for (int i = 0; i < 30; ++i) {  // first uploads and glyph bakes out of the way
    world.Step(1.0f / 60.0f);
    backend.Present(world);
  }
  backend.Renderer().Finish();
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    backend.Present(world);
    backend.Renderer().Finish();
  }
  state.counters["draw_calls"] = backend.LastFrameStats().drawCalls;
  state.counters["triangles"] = backend.LastFrameStats().triangles;
}

// Argument: multisampling (0 or 4).
void BM_DemoFrame540x960(benchmark::State& state) {
  auto backend = Open({540, 960}, state);
  if (!backend) return;
  engine::World world;
  world.GetRandom().Seed(7);
  world.GetScenes().AddScene("Demo", &app::BuildDemoScene);
  world.GetScenes().LoadSceneNow("Demo");
  Run(world, *backend, state);
}
BENCHMARK(BM_DemoFrame540x960)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Arguments: multisampling, cube count. One mesh and material: one draw call at any count.
void BM_InstancedCubes720x1280(benchmark::State& state) {
  auto backend = Open({720, 1280}, state);
  if (!backend) return;
  engine::World world;
  auto* eye = world.CreateObject("camera");
  eye->GetTransform().SetPosition({0.0f, 42.0f, -42.0f});  // every cube in view
  eye->GetTransform().LookAt(engine::Vector3(0.0f));
  eye->AddComponent<engine::Camera>();
  world.CreateObject("sun")->AddComponent<engine::Light>();
  auto mesh = engine::Mesh::Cube();
  auto material = engine::Material::Create("Lit");
  const int n = static_cast<int>(state.range(1));
  for (int i = 0; i < n; ++i) {
    auto* o = world.CreateObject("cube");
    o->GetTransform().SetPosition(
        {static_cast<float>(i % 32) - 16.0f, 0.0f, static_cast<float>(i / 32) - 16.0f});
    o->GetTransform().SetLocalScale(engine::Vector3(0.8f));
    o->AddComponent<engine::MeshRenderer>(mesh, material);
  }
  Run(world, *backend, state);
}
BENCHMARK(BM_InstancedCubes720x1280)
    ->Args({0, 10})
    ->Args({0, 1000})
    ->Args({4, 1000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
