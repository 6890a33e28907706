#pragma once
// Textures generated in code: every piece of art the renderer needs is made
// here, deterministically from a seed. All patterns tile when wrapped (Repeat).
#include <cstdint>
#include <memory>

#include "engine/math/Color.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class ProceduralTexture {
 public:
  static std::shared_ptr<Texture> Solid(int width, int height, const Color& color);
  // `cells` squares along each side, alternating a and b.
  static std::shared_ptr<Texture> Checker(int width, int height, int cells, const Color& a,
                                          const Color& b);
  // Linear blend from `from` at the bottom (or left) to `to` at the top (or right).
  static std::shared_ptr<Texture> Gradient(int width, int height, const Color& from,
                                           const Color& to, bool vertical = true);
  // `count` bands across u (vertical stripes) or v; `softness` 0 hard edges .. 1 sine.
  static std::shared_ptr<Texture> Stripes(int width, int height, int count, const Color& a,
                                          const Color& b, bool alongU = true,
                                          float softness = 0.0f);
  // Tileable value noise in 0..1 mapped from `low` to `high`; `cells` lattice cells per side
  // for the first octave, each further octave doubles them at half the weight.
  static std::shared_ptr<Texture> Noise(int width, int height, std::uint64_t seed, int cells = 8,
                                        int octaves = 3, const Color& low = Color::Black(),
                                        const Color& high = Color::White());
  // Crack overlay: thin dark lines along the borders of `cells` random cells (tileable
  // Voronoi edges), white elsewhere with alpha 0 away from a crack. Rgb = `crackColor`,
  // alpha = crack strength, so a shader can blend it by _CrackAmount.
  static std::shared_ptr<Texture> Cracks(int width, int height, std::uint64_t seed, int cells = 6,
                                         float lineWidth = 0.04f,
                                         const Color& crackColor = Color::Black());
  // A beam for scrolling along u: bright core across v with a soft edge and pulses along
  // u (`pulses` per tile), premultiplied-friendly (colour fades with alpha).
  static std::shared_ptr<Texture> LaserBeam(int width, int height, const Color& core,
                                            const Color& edge, int pulses = 4);
  // Round soft dot (particles): alpha 1 at the centre falling to 0 at the edge.
  static std::shared_ptr<Texture> SoftDot(int size, float hardness = 0.0f);
};

}  // namespace engine
