// Frames through the SDL / OpenGL ES backend on the offscreen driver: the demo
// scene at the default window size, instanced cubes by count, and particles of
// several kinds with a small transparent mesh among them. Each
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
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Texture.hpp"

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

// Arguments: multisampling, world atlas (0 off, 1 on). Twelve systems of three
// kinds (alpha-blended chips, additive dots, additive repeating streaks) around
// an alpha-blended square: with the atlas one draw for all, without one a kind
// between the square's draw and the next.
void BM_ParticleKinds540x960(benchmark::State& state) {
  auto backend = Open({540, 960}, state);
  if (!backend) return;
  backend->Renderer().SetUiAtlas(state.range(1) != 0);
  engine::World world;
  world.GetRandom().Seed(7);
  auto* eye = world.CreateObject("camera");
  eye->GetTransform().SetPosition({0.0f, 6.0f, -6.0f});
  eye->GetTransform().LookAt(engine::Vector3(0.0f));
  eye->AddComponent<engine::Camera>();
  world.CreateObject("sun")->AddComponent<engine::Light>();
  auto chip = engine::ProceduralTexture::SoftDot(16, 0.8f);
  auto dot = engine::ProceduralTexture::SoftDot(32, 0.3f);
  auto beam = engine::ProceduralTexture::LaserBeam(128, 32, engine::Color::White(),
                                                   engine::Color(0.3f, 0.6f, 1.0f), 4);
  std::shared_ptr<engine::Material> kinds[3] = {engine::Material::Create("Sprite"),
                                                engine::Material::Create("UnlitAdditive"),
                                                engine::Material::Create("UnlitAdditive")};
  kinds[0]->SetMainTexture(chip);
  kinds[1]->SetMainTexture(dot);
  kinds[2]->SetMainTexture(beam);
  kinds[2]->SetTextureScale("_MainTex", {3.0f, 1.0f});
  for (int i = 0; i < 12; ++i) {
    auto* o = world.CreateObject("fx");
    o->GetTransform().SetPosition(
        {static_cast<float>(i % 4) - 1.5f, 0.0f, static_cast<float>(i / 4) - 1.0f});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->SetSharedMaterial(kinds[i % 3]);
    ps->Main().startLifetime = 0.8f;
    ps->Main().startSpeed = 2.0f;
    ps->Main().startSize = 0.2f;
    ps->Main().maxParticles = 64;
    ps->Emission().rateOverTime = 60.0f;
  }
  auto area = engine::Material::Create("Unlit");
  area->SetBlendMode(engine::BlendMode::Transparent);
  area->SetMainColor(engine::Color(0.45f, 0.95f, 1.0f, 0.55f));
  auto* square = world.CreateObject("area");
  square->GetTransform().SetLocalScale(engine::Vector3(2.0f));
  square->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  square->AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(), area);
  Run(world, *backend, state);
}
BENCHMARK(BM_ParticleKinds540x960)
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
