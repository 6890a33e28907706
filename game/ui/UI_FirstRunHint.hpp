#pragma once
// The first-run hint: a line over the field telling a new player to hold a
// finger on the rocks. It breathes gently until the first block's loot lands,
// then fades out for good; a restored game that got that far never shows it.
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace game {

class UI_FirstRunHint : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> group;  // on this object; faded out when done

  bool IsDone() const { return done_; }
  // Hides the hint for good, fading or at once.
  void Finish(bool fade = true);

  void Start() override;
  void Update() override;

 private:
  bool done_ = false;
  float phase_ = 0.0f;
  float fade_ = 1.0f;
};

}  // namespace game
