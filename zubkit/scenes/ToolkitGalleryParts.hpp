#pragma once
// Small components that only the toolkit gallery uses, to show the library's
// components at work: labels pinned to 3D objects, the show/hide switch of the
// mover card, and the countdown of a self-destroying crate.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Label.hpp"
#include "zubkit/toolkit/AutoMove_GoToEnd.hpp"

namespace Zubkit::gallery {

// Keeps its UI object on the screen point of a 3D object (plus a world offset),
// so a label stays under its object while the camera moves.
class FollowScreenPoint : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  engine::Vector3 worldOffset{0.0f};

  void LateUpdate() override;
};

// Widens the camera's vertical field of view on screens taller than 9:16, so
// the 3D row keeps its width instead of being cut at the sides.
class FitWidthCamera : public engine::Component {
 public:
  float fieldOfView = 60.0f;  // vertical, at 9:16 and wider

  void LateUpdate() override;
};

// Shows the mover card (its AutoMove_ComeHere flies it in as it is switched on)
// or sends it off (enables its AutoMove_GoToEnd, then switches it off once the
// trip is over).
class MoverToggle : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> card;
  engine::Handle<AutoMove_GoToEnd> leave;
  engine::Handle<engine::Label> caption;

  void Toggle();
  void Update() override;
  bool Leaving() const { return leaving_; }

 private:
  bool leaving_ = false;
};

// Writes how long its crate has left, counting the same scaled time as the
// crate's AutoDestroyObject.
class CountdownLabel : public engine::Component {
 public:
  float seconds = 3.0f;
  engine::Handle<engine::Label> label;

  void Update() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace Zubkit::gallery
