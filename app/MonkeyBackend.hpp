#pragma once
// --monkey: a backend around the real one that adds a seeded stream of
// player-like input to what the device gives, for soak runs. Each poll is one
// frame of a 60 Hz schedule, so a seed gives the same input at the same
// frames whatever the clock does:
//
//   idle a moment (now and then a long while), then one of
//   - a tap: down and up a few frames later, nearly in place;
//   - a press held for up to a few seconds, dragged from target to target;
//   - a key (Escape, the phone's Back, the debug and ad keys, a few others)
//     held for a few frames;
//   - a focus change: everything let go, the game sent to the background
//     through the pause listener and brought back some seconds later.
//
// Points fall anywhere on the surface, with a share in the bands at the top
// and the bottom where the counters and the panel buttons sit, so the UI is
// pressed as often as the field. What it does goes to the run's trace.
#include <cstdint>
#include <memory>
#include <random>

#include "engine/backend/Backend.hpp"
#include "engine/input/KeyCode.hpp"

namespace app {

class MonkeyBackend final : public engine::Backend {
 public:
  MonkeyBackend(std::unique_ptr<engine::Backend> device, std::uint64_t seed);
  ~MonkeyBackend() override;

  bool PollEvents(engine::InputState& input) override;
  engine::Vector2Int SurfaceSize() const override { return device_->SurfaceSize(); }
  void Present(engine::World& world) override { device_->Present(world); }
  bool SetVSync(int count) override { return device_->SetVSync(count); }
  bool SaveScreenshot(const std::string& path) override { return device_->SaveScreenshot(path); }
  bool ReadLastFrame(engine::RgbaImage& out) override { return device_->ReadLastFrame(out); }
  engine::RenderStats LastFrameStats() const override { return device_->LastFrameStats(); }
  int StartAudio(engine::AudioRenderFn render) override {
    return device_->StartAudio(std::move(render));
  }

  engine::Backend& Device() { return *device_; }

 private:
  enum class Doing { Idle, Tap, Drag, Key, Away };

  void Start(engine::InputState& input);
  void Continue(engine::InputState& input);
  engine::Vector2 RandomPoint();
  int Frames(double fromSeconds, double toSeconds);
  double Uniform();  // [0, 1)

  std::unique_ptr<engine::Backend> device_;
  std::mt19937_64 random_;
  Doing doing_ = Doing::Idle;
  int framesLeft_ = 0;
  engine::Vector2 position_{0.0f};
  engine::Vector2 target_{0.0f};
  float speed_ = 0.0f;  // pixels a frame while dragging
  engine::KeyCode key_ = engine::KeyCode::None;
};

}  // namespace app
