// Deepvein: command line, backend choice and the scene build list.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/AppOptions.hpp"
#include "app/DemoScene.hpp"
#include "app/MonkeyBackend.hpp"
#include "app/PauseSchedule.hpp"
#include "app/capture/CaptureSession.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/FrameTrace.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/DevelopmentRun.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StartupHooks.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameAssets.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/SO_DebugGameParam.hpp"
#include "game/save/SaveFile.hpp"
#include "game/scenes/AdCaptureScene.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/scenes/StageScene.hpp"
#include "zubkit/scenes/ZubkitFingerScene.hpp"
#include "zubkit/scenes/ZubkitGalleryScene.hpp"
#include "zubkit/scenes/ZubkitToolkitScene.hpp"
#include "zubkit/toolkit/SingletonPersistent.hpp"
#if DEEPVEIN_HAS_SDL
#include "engine/backend/sdl/SdlBackend.hpp"
#endif
#if DEEPVEIN_HAS_WEB
#include "engine/backend/web/WebBackend.hpp"
#include "engine/backend/web/WebLoop.hpp"
#endif
#if DEEPVEIN_HAS_NET
#include "game/services/net/HttpServices.hpp"
#endif

namespace {

// Headless runs step the game at this rate, as fast as the machine goes.
constexpr float kHeadlessStep = 1.0f / 60.0f;

// The levels first: build index 0 is Stage_00001, where the level flow starts
// over after the last level. Then the mine, the demo and the galleries.
void AddScenes(engine::SceneManager& scenes, const game::SceneOptions& options) {
  game::StageScene::AddTo(scenes, options);
  game::GameScenes::AddTo(scenes, options);
  game::AdCaptureScene::AddTo(scenes, options);
  scenes.AddScene("Demo", &app::BuildDemoScene);
  Zubkit::RegisterGalleryScene(scenes);
  Zubkit::RegisterToolkitScene(scenes);
  Zubkit::RegisterFingerScene(scenes);
}

// A record the parameter asset does not hold would leave the field on
// defaults nobody chose: refuse to start instead.
bool CheckParamRecord(int index) {
  // Every table is read and cross-checked here, before a window opens.
  const game::SO_DebugGameParam params = game::GameAssets::LoadTablesOrExit().params;
  if (params.GetDebugGameParam(index) != nullptr) return true;
  std::string have;
  for (const game::DebugGameParam& p : params.debugGameParam) {
    have += (have.empty() ? "" : ", ") + std::to_string(p.index);
  }
  engine::Log::Error("--param ", index,
                     ": SO_DebugGameParam has no record with that index (it has ",
                     have.empty() ? "none" : have, ")");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  app::AppOptions::Parsed parsed = app::AppOptions::Parse(argc, argv);
  if (!parsed.error.empty()) engine::Log::Error(parsed.error);
  if (!parsed.error.empty() || parsed.options.help) {
    std::fputs(app::AppOptions::Usage().c_str(), stderr);
    return parsed.error.empty() ? 0 : 2;
  }
  app::AppOptions& options = parsed.options;

  // Debug builds are development runs already; --dev makes a release build one.
  if (options.dev) engine::DevelopmentRun::SetActive(true);
  // Chosen here so that a recording can name it.
  if (!options.hasSeed) options.seed = std::random_device{}();
  options.hasSeed = true;
  app::CaptureSession capture(options.capture);
  app::RunSetup run{options.scene,    options.param,       options.seed,     options.size,
                    options.autoplay, options.openUpgrade, options.headless, options.offscreen,
                    options.frames,   options.seconds};
  if (!capture.Prepare(run)) return capture.PrepareStatus();

  if (!options.assets.empty()) {
    if (const std::string problem = game::GameAssets::CheckFolder(options.assets);
        !problem.empty()) {
      engine::Log::Error(problem);
      return 1;
    }
    engine::Assets::SetRoot(options.assets);
  }

#if DEEPVEIN_HAS_WEB
  engine::World& world = *new engine::World;
#else
  engine::World world;
#endif
  world.MakeCurrent();
  world.SetSafeAreaInsets(options.safeArea);
  // A player's window keeps the game; headless runs are tools and leave it alone.
  // Recording, replaying and capturing start from nothing saved, so that a
  // replay meets the game its recording met.
  const bool keepGame = !capture.Active() && (options.headless ? options.save : !options.noSave);
  // Live tuning needs someone at the keyboard: only windowed runs watch the
  // files, and never a recording or replay, which must stay exact.
  const bool liveReload = !options.headless && !options.offscreen && !capture.Active();
  AddScenes(world.GetScenes(),
            {.paramIndex = options.param,
             .autoplay = options.autoplay,
             .openUpgrade = options.openUpgrade,
             .saveDirectory = keepGame ? game::SaveFile::DefaultDirectory().string() : "",
             .freshStart = options.fresh,
             .liveReload = liveReload});
  if (!world.GetScenes().CanLoad(options.scene)) {
    const engine::SceneManager& scenes = world.GetScenes();
    std::string known;
    for (int i = 0; i < scenes.SceneCount(); ++i) known += (i > 0 ? ", " : "") + scenes.NameAt(i);
    engine::Log::Error("no scene named ", options.scene, "; the scenes are ", known);
    std::fputs(app::AppOptions::Usage().c_str(), stderr);
    return 2;
  }
  if (!CheckParamRecord(options.param)) return 1;
  // Without a seed every run plays differently; with one it replays exactly.
  world.GetRandom().Seed(options.hasSeed ? options.seed : std::random_device{}());

  std::unique_ptr<engine::Backend> backend;
#if DEEPVEIN_HAS_WEB
  // In the browser the page's query is the command line (see build-web's index.html).
  engine::WebBackend* web = nullptr;
  {
    std::string error;
    auto created = engine::WebBackend::Create({.samples = options.msaa}, &error);
    if (!created) {
      engine::Log::Error("cannot start drawing: ", error);
      return 1;
    }
    web = created.get();
    backend = std::move(created);
  }
#endif
#if DEEPVEIN_HAS_SDL
  if (!options.headless) {
    // The offscreen driver draws through EGL without any display server.
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlBackendOptions sdl;
    sdl.windowSize = options.size;
    sdl.hidden = options.offscreen;
    sdl.samples = options.msaa;
    std::string error;
    backend = engine::SdlBackend::Create(sdl, &error);
    if (!backend) {
      engine::Log::Error("cannot start the window: ", error, " (try --headless)");
      return 1;
    }
  }
#endif
  if (!backend) {
    backend = std::make_unique<engine::HeadlessBackend>(capture.HeadlessSize({1080, 1920}));
  }
#if DEEPVEIN_HAS_WEB
  // The page hands its backend to the browser's loop, which a wrapper would hide.
  if (options.monkey) {
    engine::Log::Error("--monkey runs in the native builds only");
    return 2;
  }
#else
  if (options.monkey) {
    // Logged so that a soak that finds something can be run again.
    engine::Log::Info("monkey: seed ", options.seed);
    backend = std::make_unique<app::MonkeyBackend>(std::move(backend), options.seed);
  }
#endif
  world.SetScreenSize(backend->SurfaceSize());

  // The device pulls the mix on its own thread; the mixer is safe for that.
  std::shared_ptr<engine::AudioMixer> mixer = world.Service<engine::AudioSystem>().SharedMixer();
  // Capture runs keep sound on the frame clock, silent: a device pulling the
  // mix at its own pace would make a replay's sounds end at other frames.
  if (const int rate = capture.Active() ? 0 : backend->StartAudio([mixer](float* out, int frames) {
        mixer->Render(out, frames);
      });
      rate > 0) {
    mixer->SetSampleRate(rate);
  } else {
    // No device: sounds still play out with the frames, so effects end and free their sources.
    world.Service<engine::AudioSystem>().SetFrameClock(true);
  }

  if (!options.trace.empty() && !game::GameTrace::Open(options.trace)) {
    engine::Log::Error("cannot write the game trace to ", options.trace);
    return 1;
  }
  // Application load: the hooks run once, before the first scene is built.
  engine::StartupHooks::Register(&Zubkit::SingletonPersistent::OnApplicationLoad);
  engine::StartupHooks::Run(world);
#if DEEPVEIN_HAS_NET
  // Off unless the environment or the settings file names an endpoint.
  game::HttpServices::Install(world, game::ServiceSettings::Load());
#endif
  world.GetScenes().LoadSceneNow(options.scene);

#if DEEPVEIN_HAS_WEB
  // The browser calls every frame after main has returned: the world and the
  // backend stay for the page's life.
  engine::WebLoopOptions loop;
  loop.maxFrames = options.frames;
  if (options.fixedStep) loop.fixedDelta = kHeadlessStep;
  loop.onStop = [](int frames) {
    game::GameTrace::Close();
    engine::Log::Info("ran ", frames, " frames");
  };
  backend.release();
  engine::WebLoop::Run(world, *web, std::move(loop));
  return 0;
#endif

  engine::Application app(world, *backend);
  engine::FrameTrace frameTrace;
  if (!options.frameTrace.empty() && !frameTrace.Open(options.frameTrace)) {
    engine::Log::Error("cannot write the frame trace to ", options.frameTrace);
    return 1;
  }
  app::PauseSchedule pauses{options.pauseAt, options.resumeAt};
  app.onFrame = [&](engine::World& w) {
    if (!options.frameTrace.empty()) frameTrace.OnFrame(backend->LastFrameStats());
    pauses.OnFrame(w);
  };
  engine::RunLimits limits;
  limits.maxFrames = options.frames;
  if (options.headless) {
    // Game time, not wall time: a headless run of S seconds is S seconds of play.
    limits.fixedDelta = kHeadlessStep;
    if (options.seconds >= 0.0) {
      const int steps = static_cast<int>(std::ceil(options.seconds / kHeadlessStep - 1e-6));
      limits.maxFrames = limits.maxFrames >= 0 ? std::min(limits.maxFrames, steps) : steps;
    }
    if (limits.maxFrames < 0) limits.maxFrames = 600;
  } else {
    limits.maxSeconds = options.seconds;
    if (options.fixedStep) limits.fixedDelta = kHeadlessStep;
  }
  const auto started = std::chrono::steady_clock::now();
  if (capture.Active() && !capture.Begin(run, *backend)) return 1;
  const int frames =
      capture.Active() ? capture.Run(world, *backend, limits, app.onFrame) : app.Run(limits);
  const bool captured = !capture.Active() || capture.End();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  bool ok = captured;
  if (!game::GameTrace::Close()) {
    engine::Log::Error("the game trace ", options.trace, " was not fully written");
    ok = false;
  }
  const double played = world.GetTime().unscaledTime;
  engine::Log::Info("ran ", frames, " frames: ", played, " s of game in ", wall, " s (",
                    wall > 0.0 ? played / wall : 0.0, "x real time)");
  if (!options.frameTrace.empty()) {
    const engine::FrameTrace::Summary s = frameTrace.Summarize();
    engine::Log::Info("frame time over ", s.frames, " frames: median ", s.medianMs, " ms, p90 ",
                      s.p90Ms, " ms, max ", s.maxMs, " ms; last frame ", s.drawCalls,
                      " draw calls, ", s.triangles, " triangles");
    if (!frameTrace.Close()) {
      engine::Log::Error("the frame trace ", options.frameTrace, " was not fully written");
      ok = false;
    }
  }

  if (!options.screenshot.empty()) {
    if (!backend->SaveScreenshot(options.screenshot)) {
      engine::Log::Error("no screenshot written to ", options.screenshot);
      return 1;
    }
    engine::Log::Info("screenshot written to ", options.screenshot);
  }
  return ok ? 0 : 1;
}
