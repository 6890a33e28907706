/*
 * Turns a screen size into a canvas scale factor and keeps the last one made, so repeated
 * questions about one screen skip the logarithms.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float CanvasScaler::ScaleFactorFor(Vector2Int screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
  // The logarithms below need ratios above 0, so an empty screen or reference gives 1.
  if (screen.x <= 0 || screen.y <= 0 || reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  if (screen == madeForScreen_ && reference_ == madeForReference_ && match_ == madeForMatch_) {
    return madeFactor_;
  }
  // Blending logarithms keeps a 2x wider and 2x shorter screen at factor 1 for match 0.5.
  const float logWidth = std::log2(static_cast<float>(screen.x) / reference_.x);
  const float logHeight = std::log2(static_cast<float>(screen.y) / reference_.y);
  madeForScreen_ = screen;
  madeForReference_ = reference_;
  madeForMatch_ = match_;
  // With reference 1080x1920, screen 2160x1920 and match 0.5, the logs 1 and 0 blend to 0.5, and
  // 2^0.5 is about 1.41.
  madeFactor_ = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
  return madeFactor_;
}

}  // namespace engine
