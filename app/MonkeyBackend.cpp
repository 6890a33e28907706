/*
 * Wraps another backend and mixes random taps, drags, key presses and spells in the background
 * into its input. PollEvents drives it once per call: a rest counts down, Start picks a gesture,
 * Continue moves it along, and when its frames run out it is let go and a new rest begins. All
 * choices draw on one seeded generator and lengths are counted in frames, so the order and number
 * of draws must stay put for a seed to repeat its run.
 */
#include "app/MonkeyBackend.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/TraceSink.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/KeyCodeNames.hpp"

namespace app {
namespace {

// Turns seconds into frames at a nominal rate, whatever the real one is.
constexpr double kFrameRate = 60.0;

// Back and Escape close panels, so they come up most; then the level debug
// keys, the ad-capture keys and a few that nothing reads.
constexpr std::array kKeys = {
    engine::KeyCode::Escape, engine::KeyCode::Back,      engine::KeyCode::Escape,
    engine::KeyCode::Back,   engine::KeyCode::R,         engine::KeyCode::N,
    engine::KeyCode::C,      engine::KeyCode::K,         engine::KeyCode::Q,
    engine::KeyCode::W,      engine::KeyCode::E,         engine::KeyCode::T,
    engine::KeyCode::Space,  engine::KeyCode::Return,    engine::KeyCode::Alpha1,
    engine::KeyCode::F1,     engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow,
};

}  // namespace

MonkeyBackend::MonkeyBackend(std::unique_ptr<engine::Backend> device, std::uint64_t seed)
    : device_(std::move(device)), random_(seed) {
  // The device's own focus changes still reach the frame loop.
  device_->SetPauseListener([this](bool paused) { NotifyApplicationPause(paused); });
  framesLeft_ = Frames(0.2, 1.0);
}

// The listener captures this, so it is taken off before the object goes.
MonkeyBackend::~MonkeyBackend() { device_->SetPauseListener({}); }

double MonkeyBackend::Uniform() {
  // Keeps the top 53 bits of a 64-bit draw and scales by 2^-53, so the result is at least 0 and
  // always below 1.
  return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
}

int MonkeyBackend::Frames(double fromSeconds, double toSeconds) {
  const double seconds = fromSeconds + (toSeconds - fromSeconds) * Uniform();
  // Never less than one frame: 0.03 s is 1.8 frames and becomes 1.
  return std::max(1, static_cast<int>(seconds * kFrameRate));
}

engine::Vector2 MonkeyBackend::RandomPoint() {
  const engine::Vector2 size(device_->SurfaceSize());
  // Decides the height: 15% of points fall in the top 12% of the screen, 20% in the bottom fifth,
  // the rest anywhere.
  const double band = Uniform();
  // Screen y is up: the counters are in the top band, the panel buttons in the bottom one.
  double y = Uniform();
  if (band < 0.15) {
    y = 0.88 + 0.12 * y;
  } else if (band < 0.35) {
    y = 0.2 * y;
  }
  return {static_cast<float>(Uniform() * size.x), static_cast<float>(y * size.y)};
}

bool MonkeyBackend::PollEvents(engine::InputState& input) {
  if (!device_->PollEvents(input)) return false;
  // A gesture lasts at least one frame, so its release comes in a later poll than its press.
  if (--framesLeft_ > 0) {
    Continue(input);
  } else if (doing_ == Doing::Idle) {
    Start(input);
  } else {
    // The gesture is over: let go, then rest.
    if (doing_ == Doing::Tap || doing_ == Doing::Drag) input.PointerReleased(position_);
    if (doing_ == Doing::Key) input.KeyReleased(key_);
    if (doing_ == Doing::Away) {
      engine::TraceSink::Emit("monkey", {{"action", "resume"}});
      NotifyApplicationPause(false);
    }
    doing_ = Doing::Idle;
    // One rest in twenty is a long one.
    framesLeft_ = Uniform() < 0.05 ? Frames(2.0, 8.0) : Frames(0.05, 1.0);
  }
  return true;
}

void MonkeyBackend::Start(engine::InputState& input) {
  // Shares are 38% taps, 38% drags, 22% keys and 2% switching away.
  const double pick = Uniform();
  if (pick < 0.38) {
    doing_ = Doing::Tap;
    position_ = RandomPoint();
    framesLeft_ = Frames(0.03, 0.15);
    input.PointerPressed(position_);
    engine::TraceSink::Emit("monkey", {{"action", "tap"}, {"x", position_.x}, {"y", position_.y}});
  } else if (pick < 0.76) {
    doing_ = Doing::Drag;
    position_ = RandomPoint();
    target_ = RandomPoint();
    // Pixels per frame: 200 to 2500 a second is about 3.3 to 41.7.
    speed_ = static_cast<float>((200.0 + 2300.0 * Uniform()) / kFrameRate);
    framesLeft_ = Frames(0.3, 4.0);
    input.PointerPressed(position_);
    engine::TraceSink::Emit("monkey", {{"action", "drag"}, {"x", position_.x}, {"y", position_.y}});
  } else if (pick < 0.98) {
    doing_ = Doing::Key;
    // Uniform stays below 1, so the index never reaches the size.
    key_ = kKeys[static_cast<std::size_t>(Uniform() * kKeys.size())];
    framesLeft_ = Frames(0.03, 0.1);
    input.KeyPressed(key_);
    engine::TraceSink::Emit("monkey", {{"action", "key"}, {"key", engine::KeyCodeName(key_)}});
  } else {
    doing_ = Doing::Away;
    framesLeft_ = Frames(0.5, 10.0);
    // A platform lets go of everything when the app loses focus.
    input.ReleaseAll();
    engine::TraceSink::Emit("monkey", {{"action", "pause"}});
    NotifyApplicationPause(true);
  }
}

void MonkeyBackend::Continue(engine::InputState& input) {
  if (doing_ == Doing::Tap) {
    // A finger is never quite still.
    position_ += engine::Vector2(static_cast<float>(Uniform() * 2.0 - 1.0),
                                 static_cast<float>(Uniform() * 2.0 - 1.0));
    input.PointerMoved(position_);
  } else if (doing_ == Doing::Drag) {
    const engine::Vector2 to = target_ - position_;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    // Within one step of the target the drag lands on it and heads for a new one. This also keeps
    // a zero distance out of the division below.
    if (distance <= speed_) {
      position_ = target_;
      target_ = RandomPoint();
    } else {
      position_ += to * (speed_ / distance);
    }
    input.PointerMoved(position_);
  }
}

}  // namespace app
