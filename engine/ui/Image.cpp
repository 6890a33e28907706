/*
 * Works out which part of the sprite a linear fill shows, then maps that part onto the element's
 * rectangle.
 */
#include "engine/ui/Image.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// The shown part of a unit square for a linear fill.
Rect UnitFill(Image::FillMethod method, int origin, float amount) {
  if (method == Image::FillMethod::Horizontal) {
    // Filling from the right at 0.25 starts at x 0.75, so the right edge stays put as the amount
    // grows.
    const float x =
        origin == static_cast<int>(Image::OriginHorizontal::Right) ? 1.0f - amount : 0.0f;
    return {x, 0.0f, amount, 1.0f};
  }
  const float y = origin == static_cast<int>(Image::OriginVertical::Top) ? 1.0f - amount : 0.0f;
  return {0.0f, y, 1.0f, amount};
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN has no place in 0..1, so it counts as empty.
  fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

Rect Image::FilledUvRect() const {
  if (type_ != Type::Filled || fillMethod_ == FillMethod::Radial360)
    return {0.0f, 0.0f, 1.0f, 1.0f};
  return UnitFill(fillMethod_, fillOrigin_, fillAmount_);
}

Rect Image::FilledLocalRect() const {
  const RectTransform* rt = GetRectTransform();
  const Rect r = rt != nullptr ? rt->GetRect() : Rect{};
  const Rect uv = FilledUvRect();
  // A rectangle with x -50 and width 100, filled 0.25 from the right, gives x 25 and width 25.
  return {r.x + uv.x * r.width, r.y + uv.y * r.height, uv.width * r.width, uv.height * r.height};
}

}  // namespace engine
