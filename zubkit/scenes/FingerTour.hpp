#pragma once
// A scripted hand for the finger overlay's demo: it glides the pointer to each
// stop in turn, presses there, holds, lifts and rests, round and round. It
// feeds the world's input as a mouse would (press, moves, release), so the
// overlay and the buttons beneath see an ordinary pointer. Any key hands the
// pointer back to the person at the desk.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Zubkit::gallery {

class FingerTour : public engine::Component {
 public:
  std::vector<engine::Handle<engine::RectTransform>> stops;  // visited at their centres
  engine::Vector2 start{0.0f};                               // screen pixels
  float glideSeconds = 0.6f;
  float holdSeconds = 1.0f;
  float restSeconds = 0.35f;

  bool Holding() const { return holding_; }

  void Awake() override;
  // After every update: the input fed here is the next frame's.
  void LateUpdate() override;
  // Lifts first, so the pointer is never left held.
  void OnDisable() override;

 private:
  enum class Phase { Glide, Hold, Rest };
  engine::Vector2 StopPoint() const;

  Phase phase_ = Phase::Glide;
  float elapsed_ = 0.0f;
  std::size_t next_ = 0;
  engine::Vector2 from_{0.0f};
  engine::Vector2 position_{0.0f};
  bool holding_ = false;
};

}  // namespace Zubkit::gallery
