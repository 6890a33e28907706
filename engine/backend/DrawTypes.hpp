#pragma once
// Records shared by the GPU renderers and the code that feeds them, free of any
// graphics-API type so that building the geometry stays testable headless and
// a WebGL2 renderer can consume the same data.
#include <cstdint>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// Counted per presented frame.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Vertex of the 2D/billboard path (UI, sprites, particles, text). `sdf` 1 means
// the texture's alpha holds a signed distance field (text glyphs).
struct QuadVertex {
  Vector3 position{0.0f};
  Vector2 uv{0.0f};
  std::uint32_t rgba = 0xFFFFFFFFu;  // bytes r, g, b, a in memory order
  float sdf = 0.0f;
  // Set by the renderer for world quads drawn from its shared atlas: the
  // image's place there in texels (x, y, width, height; width 0: `uv` is
  // already an atlas uv), whether the image repeats (else it clamps) and
  // whether the quad adds its light rather than blending over.
  std::uint16_t place[4] = {0, 0, 0, 0};
  std::uint8_t repeat = 0;
  std::uint8_t additive = 0;
  std::uint8_t unused[2] = {0, 0};
};
static_assert(sizeof(QuadVertex) == 40, "vertex layout is uploaded raw");

// Packs a colour (clamped to 0..1) into QuadVertex::rgba.
inline std::uint32_t PackColor(const Color& c) {
  auto byte = [](float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
  };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace engine
