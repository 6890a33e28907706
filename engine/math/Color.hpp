/*
 * Carries colours as four floats and does arithmetic on them channel by channel, alpha included.
 * The operators do not clamp, so sums and differences can leave 0..1; the blends need that,
 * because their b - a is often negative.
 */
#pragma once
// RGBA colour with float channels in 0..1 (not clamped: HDR values pass through).
#include <cstdint>

#include "engine/math/Vector.hpp"

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Black with zero alpha, so blending from it also darkens: halfway to White is (0.5, 0.5, 0.5,
  // 0.5).
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // 0xRRGGBBAA
  static constexpr Color FromRgba(std::uint32_t rgba) {
    // Dividing by 255 makes a full byte exactly 1: 0xFF800000 becomes about (1, 0.502, 0, 0).
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
            ((rgba >> 8) & 0xFF) / 255.0f, (rgba & 0xFF) / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Exact float comparison: a colour reached by blending may differ from a constant by rounding.
  constexpr bool operator==(const Color&) const = default;
};

// t outside 0..1 extrapolates: from 0.2 to 0.6, t = 2 gives 1.0.
constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

}  // namespace engine
