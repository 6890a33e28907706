/*
 * Evaluates easing curves over a tween's progress and converts eases to and from their names.
 * EvaluateEaseCurve picks a formula by ease; the bounce curves all reuse OutBounce, and the
 * elastic ones get their phase from ElasticShift. The name functions rely on kNames being indexed
 * by the enum's value.
 */
#include "engine/tween/Ease.hpp"

#include <array>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;
// Elastic period, as a fraction of the tween (InOut stretches it by half).
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness. As k is 2.75 squared, the first reaches 1 at t = 1 / 2.75.
// Each later one is centred on its rebound's low point and meets its neighbour at 1: at t = 2 /
// 2.75 the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// Phase shift that makes an elastic curve of amplitude a start at 0.
float ElasticShift(float& amplitude, float period) {
  // asin needs 1 / amplitude to be at most 1, so smaller amplitudes are raised to 1, where the
  // shift is a quarter period. The reference passes the raised value back, so callers must use s
  // only after this call.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Must stay in the order of Ease's values: ParseEase and EaseName cast straight between index and
// enum.
constexpr std::array<std::string_view, static_cast<int>(Ease::Count)> kNames = {
    "Unset",        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

// Expects t in 0..1 and does not clamp it; the circular curves would take the root of a negative
// number outside that range. s is the overshoot for InOutBack and the amplitude for the elastic
// curves; the other cases ignore it.
float EvaluateEaseCurve(Ease ease, float t, float s) {
  switch (ease) {
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc:
      return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc:
      t -= 1.0f;
      return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      t *= 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InOutBack:
      s *= 1.525f;
      // Each half runs on its own rescaled t, and both give 0.5 at the midpoint, so the curve has
      // no jump there.
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    case Ease::InElastic: {
      const float shift = ElasticShift(s, kElasticPeriod);
      t -= 1.0f;
      return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / kElasticPeriod));
    }
    case Ease::OutElastic: {
      const float shift = ElasticShift(s, kElasticPeriod);
      return s * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / kElasticPeriod) +
             1.0f;
    }
    case Ease::InOutElastic: {
      constexpr float period = kElasticPeriod * 1.5f;
      const float shift = ElasticShift(s, period);
      // Maps t to -1..1. At the middle, t = 0 and wave is -1 / s, so both branches give 0.5.
      t = t * 2.0f - 1.0f;
      const float wave = std::sin((t - shift) * kTwoPi / period);
      if (t < 0.0f) return -0.5f * s * std::pow(2.0f, 10.0f * t) * wave;
      return 0.5f * s * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
    }
    case Ease::InBounce:
      // OutBounce turned round in time and value, so the small bounces come first.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
      return 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    default:
      break;
  }
  // An ease without a case above, such as Linear or InQuad, gives t back unchanged.
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  // A value outside the table, Ease::Count included, gives an empty view.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
