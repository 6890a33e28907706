#pragma once
// Ease curves: map a tween's normalised time (0..1) to its progress. Every
// curve starts at exactly 0 and ends at exactly 1; Back and Elastic overshoot
// in between.
//
// Tweeners that are given no ease use kDefaultEase (OutQuad); sequences run
// their timeline linearly.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Unset,  // the library default (kDefaultEase)
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Count
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back curves and amplitude of the Elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The curves that need more than a few multiplies (sine, expo, circ, elastic,
// bounce); EvaluateEase sends them here.
float EvaluateEaseCurve(Ease ease, float t, float overshoot);

// Progress at normalised time t (clamped to 0..1). Inline, so that a tween
// update with a polynomial ease (the default among them) makes no call.
inline float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot) {
  // The end points are exact for every curve, whatever rounding the formulas do.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1.0f;
      return t * t * t + 1.0f;
    case Ease::InOutCubic:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1.0f;
      return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t;
      t -= 2.0f;
      return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1.0f;
      return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
      t -= 1.0f;
      return t * t * ((s + 1.0f) * t + s) + 1.0f;
    default:
      return EvaluateEaseCurve(ease, t, overshoot);
  }
}

// Exact, case-sensitive names as written in data assets ("OutBack"); "Unset"
// parses too. Unknown names give nullopt.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
