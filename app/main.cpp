// Deepvein: command line, backend choice and the scene build list.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/backend/headless/HeadlessBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace {

struct Options {
  bool headless = false;
  int frames = -1;
  double seconds = -1.0;
};

void Usage() {
  std::fprintf(stderr,
               "usage: deepvein [--headless] [--frames N] [--seconds S]\n"
               "  --headless   run without a window\n"
               "  --frames N   stop after N frames\n"
               "  --seconds S  stop after S seconds\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const char* v = next();
      if (v == nullptr) return false;
      o.frames = std::atoi(v);
    } else if (a == "--seconds") {
      const char* v = next();
      if (v == nullptr) return false;
      o.seconds = std::atof(v);
    } else if (a == "--help" || a == "-h") {
      return false;
    } else {
      engine::Log::Error("unknown option ", a);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  engine::World world;
  world.GetScenes().AddScene("Empty", [](engine::World&) {});
  world.GetScenes().LoadSceneNow(0);

  engine::HeadlessBackend backend;
  engine::Application app(world, backend);
  engine::RunLimits limits;
  limits.maxFrames = options.frames;
  limits.maxSeconds = options.seconds;
  if (options.headless && limits.maxFrames < 0 && limits.maxSeconds < 0) limits.maxFrames = 600;
  const int frames = app.Run(limits);
  engine::Log::Info("ran ", frames, " frames");
  return 0;
}
