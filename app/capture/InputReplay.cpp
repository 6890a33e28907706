#include "app/capture/InputReplay.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace app {
namespace {

// The events between two frames that make one button read (down, held, up)
// given whether it was held before: a release of the old hold, the press,
// the release of a press that did not last, and whatever is left to match
// the held state.
template <class Press, class Release>
void FeedButton(bool wasHeld, bool down, bool held, bool up, Press press, Release release) {
  bool now = wasHeld;
  bool released = false;
  if (up && now) {
    release();
    now = false;
    released = true;
  }
  if (down) {
    press();
    now = true;
  }
  if (up && !released) {
    release();
    now = false;
  }
  if (held != now) {
    if (held) {
      press();
    } else {
      release();
    }
  }
}

bool Has(const std::vector<engine::KeyCode>& keys, engine::KeyCode key) {
  return std::binary_search(keys.begin(), keys.end(), key);
}

}  // namespace

void InputReplay::Feed(engine::World& world) {
  if (Done()) return;
  const RecordedFrame& f = recording_.frames[static_cast<std::size_t>(next_++)];
  // Pausing drops what is held, as a focus loss does; the frame's own flags
  // below then read as recorded.
  if (world.ApplicationPaused() == f.focus) world.SetApplicationPaused(!f.focus);
  engine::InputState& in = world.GetInput();
  const engine::Vector2 p = f.pointer;
  FeedButton(
      held_, f.down, f.held, f.up, [&] { in.PointerPressed(p); }, [&] { in.PointerReleased(p); });
  in.PointerMoved(p);
  held_ = f.held;
  FeedKeys(f, in);
  if (f.scroll != 0.0f) in.Scrolled(f.scroll);
}

void InputReplay::FeedKeys(const RecordedFrame& f, engine::InputState& in) {
  std::vector<engine::KeyCode> keys = keysHeld_;
  keys.insert(keys.end(), f.keysDown.begin(), f.keysDown.end());
  keys.insert(keys.end(), f.keysHeld.begin(), f.keysHeld.end());
  keys.insert(keys.end(), f.keysUp.begin(), f.keysUp.end());
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (engine::KeyCode key : keys) {
    FeedButton(
        Has(keysHeld_, key), Has(f.keysDown, key), Has(f.keysHeld, key), Has(f.keysUp, key),
        [&] { in.KeyPressed(key); }, [&] { in.KeyReleased(key); });
  }
  keysHeld_ = f.keysHeld;
}

}  // namespace app
