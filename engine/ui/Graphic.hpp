#pragma once
// Base of every drawable UI element: a colour and whether pointer raycasts hit it.
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

class Graphic : public Component {
 public:
  const Color& GetColor() const { return color_; }
  virtual void SetColor(const Color& color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
