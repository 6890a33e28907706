/*
 * Turns input events into a state that holds still for one frame. Events change the raw state and
 * pending edges at once; BeginFrame copies both to the fields that readers see, then clears the
 * edges. World::Step calls it first, so an event fed during a frame shows in the next one. Edges
 * are flags, not counts: two clicks between frames read as one.
 */
#include "engine/input/Input.hpp"

#include "engine/core/World.hpp"

namespace engine {

void InputState::PointerPressed(const Vector2& position) {
  rawPosition_ = position;
  if (!rawHeld_) pendingPress_ = true;
  rawHeld_ = true;
}

void InputState::PointerMoved(const Vector2& position) { rawPosition_ = position; }

void InputState::PointerReleased(const Vector2& position) {
  rawPosition_ = position;
  if (rawHeld_) pendingRelease_ = true;
  rawHeld_ = false;
}

void InputState::KeyPressed(KeyCode key) {
  const std::size_t i = Index(key);
  // A repeated press of a held key, as from keyboard auto-repeat, makes no new edge.
  if (!rawKeys_[i]) pendingKeyDown_[i] = true;
  rawKeys_[i] = true;
}

void InputState::KeyReleased(KeyCode key) {
  const std::size_t i = Index(key);
  if (rawKeys_[i]) pendingKeyUp_[i] = true;
  rawKeys_[i] = false;
}

void InputState::Scrolled(float delta) { pendingScroll_ += delta; }

// Goes through the pending edges, so the next frame reports the pointer and each held key as up.
void InputState::ReleaseAll() {
  if (rawHeld_) PointerReleased(rawPosition_);
  pendingKeyUp_ |= rawKeys_;
  rawKeys_.reset();
}

void InputState::BeginFrame() {
  pointerDown_ = pendingPress_;
  pointerUp_ = pendingRelease_;
  // A press that was also released before this frame reads as down and up, not held.
  pointerHeld_ = rawHeld_;
  pointerPosition_ = rawPosition_;
  keysDown_ = pendingKeyDown_;
  keysUp_ = pendingKeyUp_;
  keysHeld_ = rawKeys_;
  scroll_ = pendingScroll_;
  pendingPress_ = pendingRelease_ = false;
  pendingKeyDown_.reset();
  pendingKeyUp_.reset();
  pendingScroll_ = 0.0f;
}

InputState& Input::State() { return World::Current().GetInput(); }
bool Input::PointerDown() { return State().PointerDown(); }
bool Input::PointerHeld() { return State().PointerHeld(); }
bool Input::PointerUp() { return State().PointerUp(); }
Vector2 Input::PointerPosition() { return State().PointerPosition(); }
bool Input::KeyDown(KeyCode key) { return State().KeyDown(key); }
bool Input::KeyHeld(KeyCode key) { return State().KeyHeld(key); }
bool Input::KeyUp(KeyCode key) { return State().KeyUp(key); }
float Input::ScrollDelta() { return State().ScrollDelta(); }

}  // namespace engine
