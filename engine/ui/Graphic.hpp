#pragma once
// Base of every drawable UI element: a colour and whether pointer raycasts hit
// it. Drawing is the backend's: it reads DrawColor() and the rectangle.
//
// The tint is a second colour multiplied in by transitions (a button's colour
// block), so that they never overwrite the colour code and tweens set.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // Makes sure the object has a RectTransform.
  void Awake() override;
  // Canvases keep lists of the graphics that take raycasts; these keep them true.
  void OnEnable() override;
  void OnDisable() override;

  const Color& GetColor() const { return color_; }
  virtual void SetColor(const Color& color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);
  const Color& TintColor() const { return tint_; }
  void SetTintColor(const Color& tint) { tint_ = tint; }

  RectTransform* GetRectTransform() const;
  // The nearest canvas at or above this object.
  Canvas* GetCanvas() const;
  // Alpha of the canvas groups above.
  float GroupAlpha() const;
  // Colour times tint, with the group alpha applied: what gets drawn.
  Color DrawColor() const;
  // Whether a screen point hits this graphic's rectangle. Ignores raycastTarget
  // and canvas groups, which the event system weighs itself.
  virtual bool Raycast(const Vector2& screenPoint, Vector3* worldPoint = nullptr) const;

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Color tint_ = Color::White();

 private:
  mutable Handle<RectTransform> rect_;
};

}  // namespace engine
