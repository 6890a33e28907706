#pragma once
// Scrolls the main texture of a renderer along u, so a beam's pulses run
// along it.
#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"

namespace game {

class UvScroll : public engine::Component {
 public:
  float scrollSpeed = 0.5f;               // texture widths per second
  engine::Handle<engine::Renderer> rend;  // taken from this object on the first frame when unset

  void Start() override;
  void Update() override;
};

}  // namespace game
