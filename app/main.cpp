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
#include <string_view>

#include "app/DemoScene.hpp"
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

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool fixedStep = false;
  bool autoplay = false;
  bool openUpgrade = false;
  bool dev = false;
  bool fresh = false;
  bool noSave = false;
  bool save = false;
  bool help = false;
  int frames = -1;
  double seconds = -1.0;
  double pauseAt = -1.0;
  double resumeAt = -1.0;
  engine::Vector2Int size{540, 960};
  int msaa = 4;
  int param = 0;
  bool hasSeed = false;
  std::uint64_t seed = 0;
  std::string screenshot;
  std::string trace;
  std::string frameTrace;
  std::string scene = game::GameScenes::kFirstScene;
  app::CaptureOptions capture;
  std::string assets;
  engine::ScreenInsets safeArea;
};

void Usage() {
  std::fprintf(
      stderr,
      "usage: deepvein [options]\n"
      "  --scene NAME       start in this scene of the build list (default Mine_00001)\n"
      "  --param N          game parameter record N of SO_DebugGameParam (default 0)\n"
      "  --seed N           seed the game's randomness (default: a new one each run)\n"
      "  --autoplay         let the built-in finger play\n"
      "  --open-upgrade     start with the upgrade panel open\n"
      "  --dev              development run: the level debug keys R N C K act (always on\n"
      "                     in debug builds)\n"
      "  --fresh            start a new game, ignoring the saved one (it is written over)\n"
      "  --no-save          neither read nor write the saved game\n"
      "  --save             keep the saved game in a headless run too\n"
      "  --assets DIR       read the data assets from DIR instead of the built-in folder\n"
      "                     (in a window, edits to its tuning assets come into force live)\n"
      "  --safe-area T,B    keep T pixels at the top and B at the bottom clear, as a\n"
      "                     phone's notch and home bar do\n"
      "  --trace FILE       write every game event to FILE, one JSON object a line\n"
      "  --headless         run without a window or sound, 1/60 s steps as fast as possible\n"
      "  --offscreen        draw without showing a window (no display needed)\n"
      "  --size WxH         window size in points (default 540x960)\n"
      "  --frames N         stop after N frames\n"
      "  --seconds S        stop after S seconds (of game time when headless)\n"
      "  --fixed-step       advance 1/60 s per frame instead of the clock\n"
      "  --pause-at S       send the game to the background after S seconds (of game time)\n"
      "  --resume-at S      bring it back after S seconds (needs --pause-at, later)\n"
      "  --screenshot FILE  write the last frame as a PNG when the run ends\n"
      "  --msaa N           multisampling of the frame, 0 to 8 (default 4)\n"
      "  --frame-trace FILE write per-frame times and draw counts as CSV, then a summary\n"
      "%s"
      "  --help             show this\n",
      app::CaptureOptions::Usage());
}

bool ParseInt(const char* s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || v < 0 || v > 1'000'000'000) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseSeed(const char* s, std::uint64_t& out) {
  if (*s == '-') return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s, &end, 10);
  if (end == s || *end != '\0') return false;
  out = v;
  return true;
}

bool ParseInsets(const char* s, engine::ScreenInsets& out) {
  int top = 0, bottom = 0;
  char comma = 0, extra = 0;
  if (std::sscanf(s, "%d%c%d%c", &top, &comma, &bottom, &extra) != 3 || comma != ',') return false;
  if (top < 0 || bottom < 0 || top > 16384 || bottom > 16384) return false;
  out.top = static_cast<float>(top);
  out.bottom = static_cast<float>(bottom);
  return true;
}

bool ParseSize(const char* s, engine::Vector2Int& out) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(s, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

// False with a message for anything it does not understand.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const char* value = nullptr;
    auto needValue = [&]() {
      value = i + 1 < argc ? argv[++i] : nullptr;
      if (value == nullptr) engine::Log::Error(a, " needs a value");
      return value != nullptr;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--open-upgrade") {
      o.openUpgrade = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--fresh") {
      o.fresh = true;
    } else if (a == "--no-save") {
      o.noSave = true;
    } else if (a == "--save") {
      o.save = true;
    } else if (a == "--frames") {
      if (!needValue()) return false;
      if (!ParseInt(value, o.frames)) {
        engine::Log::Error("--frames wants a whole number, not ", value);
        return false;
      }
    } else if (a == "--seconds") {
      if (!needValue()) return false;
      char* end = nullptr;
      o.seconds = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(o.seconds >= 0.0) || !std::isfinite(o.seconds)) {
        engine::Log::Error("--seconds wants a positive number, not ", value);
        return false;
      }
    } else if (a == "--pause-at" || a == "--resume-at") {
      if (!needValue()) return false;
      double& at = a == "--pause-at" ? o.pauseAt : o.resumeAt;
      char* end = nullptr;
      at = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(at >= 0.0) || !std::isfinite(at)) {
        engine::Log::Error(a, " wants a number of seconds, not ", value);
        return false;
      }
    } else if (a == "--size") {
      if (!needValue()) return false;
      if (!ParseSize(value, o.size)) {
        engine::Log::Error("--size wants WIDTHxHEIGHT such as 540x960, not ", value);
        return false;
      }
    } else if (a == "--msaa") {
      if (!needValue()) return false;
      if (!ParseInt(value, o.msaa) || o.msaa > 8) {
        engine::Log::Error("--msaa wants 0 to 8, not ", value);
        return false;
      }
    } else if (a == "--param") {
      if (!needValue()) return false;
      if (!ParseInt(value, o.param)) {
        engine::Log::Error("--param wants a record index (a whole number), not ", value);
        return false;
      }
    } else if (a == "--seed") {
      if (!needValue()) return false;
      if (!ParseSeed(value, o.seed)) {
        engine::Log::Error("--seed wants a whole number, not ", value);
        return false;
      }
      o.hasSeed = true;
    } else if (a == "--screenshot") {
      if (!needValue()) return false;
      o.screenshot = value;
    } else if (a == "--trace") {
      if (!needValue()) return false;
      o.trace = value;
    } else if (a == "--frame-trace") {
      if (!needValue()) return false;
      o.frameTrace = value;
    } else if (a == "--assets") {
      if (!needValue()) return false;
      o.assets = value;
    } else if (a == "--safe-area") {
      if (!needValue()) return false;
      if (!ParseInsets(value, o.safeArea)) {
        engine::Log::Error("--safe-area wants TOP,BOTTOM in pixels such as 90,60, not ", value);
        return false;
      }
    } else if (a == "--scene") {
      if (!needValue()) return false;
      o.scene = value;
    } else if (app::CaptureOptions::Takes(a)) {
      if (!needValue() || !o.capture.Set(a, value)) return false;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
      return false;
    } else {
      engine::Log::Error("unknown option ", a);
      return false;
    }
  }
  if (o.resumeAt >= 0.0 && !(o.pauseAt >= 0.0 && o.resumeAt > o.pauseAt)) {
    engine::Log::Error("--resume-at needs a --pause-at before it");
    return false;
  }
  if (o.save && o.noSave) {
    engine::Log::Error("--save and --no-save contradict each other");
    return false;
  }
  if (o.headless && !o.screenshot.empty()) {
    engine::Log::Error("--screenshot needs drawing: use --offscreen instead of --headless");
    return false;
  }
  return true;
}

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
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return options.help ? 0 : 2;
  }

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
    engine::Log::Error("no scene named ", options.scene);
    Usage();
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
  game::GameTrace::Close();
  const double played = world.GetTime().unscaledTime;
  engine::Log::Info("ran ", frames, " frames: ", played, " s of game in ", wall, " s (",
                    wall > 0.0 ? played / wall : 0.0, "x real time)");
  if (!options.frameTrace.empty()) {
    const engine::FrameTrace::Summary s = frameTrace.Summarize();
    engine::Log::Info("frame time over ", s.frames, " frames: median ", s.medianMs, " ms, p90 ",
                      s.p90Ms, " ms, max ", s.maxMs, " ms; last frame ", s.drawCalls,
                      " draw calls, ", s.triangles, " triangles");
  }

  if (!options.screenshot.empty()) {
    if (!backend->SaveScreenshot(options.screenshot)) {
      engine::Log::Error("no screenshot written to ", options.screenshot);
      return 1;
    }
    engine::Log::Info("screenshot written to ", options.screenshot);
  }
  return captured ? 0 : 1;
}
