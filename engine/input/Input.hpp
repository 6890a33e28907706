#pragma once
// Player input for one frame. The backend (or a test, or a capture tool) feeds
// events between frames; BeginFrame turns them into this frame's state, so a
// press and release between two frames still shows as pressed and released.
//
// The primary pointer is the left mouse button or the first finger; positions
// are screen pixels, origin bottom-left, y up.
#include <bitset>

#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class InputState {
 public:
  // Feeding, between frames.
  void PointerPressed(const Vector2& position);
  void PointerMoved(const Vector2& position);
  void PointerReleased(const Vector2& position);
  void KeyPressed(KeyCode key);
  void KeyReleased(KeyCode key);
  void Scrolled(float delta);
  // Drops everything held (focus lost).
  void ReleaseAll();

  void BeginFrame();

  // Reading, during a frame.
  bool PointerDown() const { return pointerDown_; }
  bool PointerHeld() const { return pointerHeld_; }
  bool PointerUp() const { return pointerUp_; }
  const Vector2& PointerPosition() const { return pointerPosition_; }
  bool KeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
  bool KeyHeld(KeyCode key) const { return keysHeld_[Index(key)]; }
  bool KeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
  bool AnyKeyDown() const { return keysDown_.any(); }
  float ScrollDelta() const { return scroll_; }

 private:
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) & 0xFF; }

  // Pending, from events since the last frame.
  bool pendingPress_ = false;
  bool pendingRelease_ = false;
  bool rawHeld_ = false;
  Vector2 rawPosition_{0.0f};
  std::bitset<256> rawKeys_;
  std::bitset<256> pendingKeyDown_;
  std::bitset<256> pendingKeyUp_;
  float pendingScroll_ = 0.0f;

  // This frame.
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  Vector2 pointerPosition_{0.0f};
  std::bitset<256> keysDown_;
  std::bitset<256> keysHeld_;
  std::bitset<256> keysUp_;
  float scroll_ = 0.0f;
};

// Static accessors on the current world's input.
class Input {
 public:
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vector2 PointerPosition();
  static bool KeyDown(KeyCode key);
  static bool KeyHeld(KeyCode key);
  static bool KeyUp(KeyCode key);
  static float ScrollDelta();
  static InputState& State();
};

}  // namespace engine
