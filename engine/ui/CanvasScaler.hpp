#pragma once
// Sets its canvas's scale factor from the screen size. With ScaleWithScreenSize
// the factor blends, on a log scale, between fitting the reference width
// (match 0) and fitting the reference height (match 1).
#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode GetScaleMode() const { return mode_; }
  void SetScaleMode(ScaleMode mode) { mode_ = mode; }
  const Vector2& ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(const Vector2& r) { reference_ = r; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The factor for ConstantPixelSize.
  float ConstantScaleFactor() const { return constantFactor_; }
  void SetConstantScaleFactor(float f) { constantFactor_ = f; }

  float ScaleFactorFor(Vector2Int screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  float constantFactor_ = 1.0f;
  // The last screen-size factor and what it was made from: the UI asks every
  // frame (layout, sizes of rects), nearly always about the same screen.
  mutable Vector2Int madeForScreen_{0, 0};
  mutable Vector2 madeForReference_{0.0f};
  mutable float madeForMatch_ = -1.0f;  // no match is below 0: nothing made yet
  mutable float madeFactor_ = 1.0f;
};

}  // namespace engine
