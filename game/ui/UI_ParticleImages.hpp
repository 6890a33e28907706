#pragma once
// Shows a particle effect on a screen-space canvas. The canvas draws images
// only, so this mirrors the particles of a ParticleSystem on the same object
// (simulated in its local space, which under a canvas is canvas units) onto a
// fixed set of child images: position, size and colour, after every update.
// The system needs no material; without one the world's camera never draws it.
//
//   auto* ps = effect->AddComponent<engine::ParticleSystem>();   // set up as usual
//   effect->AddComponent<UI_ParticleImages>()->sprite = spark;
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class UI_ParticleImages : public engine::Component {
 public:
  engine::SpriteRef sprite;                       // drawn for every particle
  engine::Handle<engine::ParticleSystem> system;  // this object's when unset

  // Images made, one per particle the system can hold.
  int ImageCount() const { return static_cast<int>(images_.size()); }
  int ShownCount() const { return shown_; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::vector<engine::Handle<engine::Image>> images_;
  int shown_ = 0;
};

}  // namespace game
