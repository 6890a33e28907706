// Capture speed: the AdCapture_2 scene drawn offscreen at 540 x 960, each
// iteration one captured frame written out. "draw" is step, draw and read
// back only (the floor every output pays); "png" adds the numbered PNG;
// "video" pipes the frame to ffmpeg for H.264 (skipped without ffmpeg).
// items_per_second is frames per second written. The software renderer
// shares the machine's cores with the encoders: compare with LP_NUM_THREADS=2.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/capture/FrameCapture.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/World.hpp"
#include "game/scenes/AdCaptureScene.hpp"

namespace {

enum class Output { Draw, Png, Video };

void Capture(benchmark::State& state, Output output) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::SdlBackendOptions o;
  o.windowSize = {540, 960};
  o.hidden = true;
  std::string why;
  auto backend = engine::SdlBackend::Create(o, &why);
  if (!backend) {
    state.SkipWithError(("no GL context: " + why).c_str());
    return;
  }
  if (output == Output::Video && app::FrameCapture::FindFfmpeg().empty()) {
    state.SkipWithError("no ffmpeg on the PATH");
    return;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / "capture_bench").string();
  engine::World world;
  world.MakeCurrent();
  world.GetRandom().Seed(3);
  world.Service<engine::AudioSystem>().SetFrameClock(true);
  world.SetScreenSize(backend->SurfaceSize());
  game::AdCaptureScene::AddTo(world.GetScenes());
  world.GetScenes().LoadSceneNow(std::string(game::AdCaptureScene::kName2));
  for (int i = 0; i < 30; ++i) {  // uploads and glyph bakes out of the way
    world.Step(1.0f / 30.0f);
    backend->Present(world);
  }

  app::FrameCapture capture;
  app::FrameCapture::Options c;
  c.progress = false;
  if (output == Output::Png) c.pngDir = dir;
  if (output == Output::Video) c.videoPath = dir + ".mp4";
  std::string error;
  if (!capture.Open(c, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::RgbaImage image;
  double time = 0.0;
  for (auto _ : state) {
    world.Step(1.0f / 30.0f);
    backend->Present(world);
    time += 1.0 / 30.0;
    capture.OnFrame(time, [&](engine::RgbaImage& out) { return backend->ReadLastFrame(out); });
  }
  capture.Close();
  state.SetItemsProcessed(capture.Written());
  std::filesystem::remove_all(dir);
  std::filesystem::remove(dir + ".mp4");
}

void BM_CaptureDraw(benchmark::State& state) { Capture(state, Output::Draw); }
void BM_CapturePng(benchmark::State& state) { Capture(state, Output::Png); }
void BM_CaptureVideo(benchmark::State& state) { Capture(state, Output::Video); }

BENCHMARK(BM_CaptureDraw)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_CapturePng)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_CaptureVideo)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
