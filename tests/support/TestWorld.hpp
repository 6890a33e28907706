#pragma once
// The headless fixture every test builds on: a fresh world with a seeded random
// stream, stepped at a fixed 60 fps, with injected input and captured log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace testing_support {

struct LoggedLine {
  engine::LogLevel level;
  std::string text;
};

class TestWorld {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit TestWorld(std::uint64_t seed = 12345) {
    world.GetRandom().Seed(seed);
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      logs.push_back({level, std::string(text)});
    });
  }
  ~TestWorld() { engine::Log::SetSink(std::move(previousSink_)); }

  void Step(int frames = 1, float dt = kDt) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }
  // Steps until `seconds` of frame time have passed (rounded up to whole frames).
  void StepSeconds(float seconds, float dt = kDt) {
    const int frames = static_cast<int>(seconds / dt + 0.999f);
    Step(frames, dt);
  }

  // Pointer input, delivered at the next Step.
  void PointerDown(engine::Vector2 p) { world.GetInput().PointerPressed(p); }
  void PointerMove(engine::Vector2 p) { world.GetInput().PointerMoved(p); }
  void PointerUp(engine::Vector2 p) { world.GetInput().PointerReleased(p); }
  void Tap(engine::Vector2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
  }
  void KeyDown(engine::KeyCode k) { world.GetInput().KeyPressed(k); }
  void KeyUp(engine::KeyCode k) { world.GetInput().KeyReleased(k); }

  int CountLogs(engine::LogLevel level, std::string_view containing = {}) const {
    int n = 0;
    for (const auto& l : logs) {
      if (l.level == level && l.text.find(containing) != std::string::npos) ++n;
    }
    return n;
  }

  engine::World world;
  std::vector<LoggedLine> logs;

 private:
  engine::Log::Sink previousSink_;
};

}  // namespace testing_support
