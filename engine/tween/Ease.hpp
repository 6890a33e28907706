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

// Progress at normalised time t (clamped to 0..1).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Exact, case-sensitive names as written in data assets ("OutBack"); "Unset"
// parses too. Unknown names give nullopt.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
