/*
 * Fills textures from formulas, giving the same result for the same arguments. Every pattern but
 * Solid hands a callback to Generate, which walks the texels, passes their indices and normalised
 * u, v, and stores the returned colours with one SetPixels32 call. The random patterns rest on one
 * integer hash of seed and lattice position, with the lattice indices wrapped so that opposite
 * edges meet. No state is kept between calls.
 */
#include "engine/render/ProceduralTexture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

// Integer hash to [0, 1): the same on every platform, unlike std distributions.
float Hash01(std::uint64_t seed, int x, int y) {
  // Each coordinate has its own multiplier, so swapping x and y changes the hash. The casts
  // through uint32 give negative coordinates a defined bit pattern.
  std::uint64_t h =
      seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0x9E3779B97F4A7C15ull);
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 31;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
  // never yields 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

// The remainder of a negative index is negative in C++, hence the added n: for Wrap(-1, 8) it goes
// -1, 7, 7. n must be positive.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float SmoothStep(float e0, float e1, float x) {
  // Equal edges would divide by zero, so they become a hard step. Cracks reaches this when its
  // line width is 0, and then draws no crack.
  if (e0 == e1) return x < e0 ? 0.0f : 1.0f;
  return Smooth(Mathf::Clamp01((x - e0) / (e1 - e0)));
}

// Value noise on a `cells` x `cells` lattice that wraps, so the result tiles.
float ValueNoise(std::uint64_t seed, float u, float v, int cells) {
  const float x = u * static_cast<float>(cells);
  const float y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float tx = Smooth(x - static_cast<float>(x0));
  const float ty = Smooth(y - static_cast<float>(y0));
  // With 8 cells, a u near 1 has x0 = 7 and a right neighbour 8 that wraps to 0, the corner a u
  // near 0 starts from.
  auto at = [&](int i, int j) { return Hash01(seed, Wrap(i, cells), Wrap(j, cells)); };
  const float a = Mathf::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
  const float b = Mathf::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Mathf::LerpUnclamped(a, b, ty);
}

template <class F>
std::shared_ptr<Texture> Generate(int width, int height, F&& pixel) {
  auto tex = Texture::Create(width, height);
  std::vector<Color32> pixels(static_cast<std::size_t>(tex->Width()) *
                              static_cast<std::size_t>(tex->Height()));
  for (int y = 0; y < tex->Height(); ++y) {
    for (int x = 0; x < tex->Width(); ++x) {
      // Samples sit at texel centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875. Checker
      // and Cracks truncate u * cells to get a cell index, which relies on u staying inside 0..1.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(tex->Width());
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(tex->Height());
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(tex->Width()) +
             static_cast<std::size_t>(x)] = Color32::FromColor(pixel(x, y, u, v));
    }
  }
  tex->SetPixels32(pixels);
  return tex;
}

}  // namespace

std::shared_ptr<Texture> ProceduralTexture::Solid(int width, int height, const Color& color) {
  auto tex = Texture::Create(width, height);
  tex->Fill(color);
  return tex;
}

std::shared_ptr<Texture> ProceduralTexture::Checker(int width, int height, int cells,
                                                    const Color& a, const Color& b) {
  cells = std::max(cells, 1);
  auto tex = Generate(width, height, [&](int, int, float u, float v) {
    const int cx = static_cast<int>(u * static_cast<float>(cells));
    const int cy = static_cast<int>(v * static_cast<float>(cells));
    return ((cx + cy) & 1) == 0 ? a : b;
  });
  // Point filtering keeps the borders between squares hard when the texture is magnified.
  tex->SetFilterMode(FilterMode::Point);
  return tex;
}

std::shared_ptr<Texture> ProceduralTexture::Gradient(int width, int height, const Color& from,
                                                     const Color& to, bool vertical) {
  return Generate(width, height, [&](int x, int y, float, float) {
    const int n = vertical ? height : width;
    // Dividing by n - 1 gives the end texels exactly `from` and `to`: five texels get 0, 0.25,
    // 0.5, 0.75 and 1. A single texel would divide by zero, so it takes `from`.
    const float t = n > 1 ? static_cast<float>(vertical ? y : x) / static_cast<float>(n - 1) : 0.0f;
    return Lerp(from, to, t);
  });
}

std::shared_ptr<Texture> ProceduralTexture::Stripes(int width, int height, int count,
                                                    const Color& a, const Color& b, bool alongU,
                                                    float softness) {
  count = std::max(count, 1);
  softness = Mathf::Clamp01(softness);
  return Generate(width, height, [&](int, int, float u, float v) {
    // A whole number of cosine periods spans the texture, so a band of colour a is centred on the
    // seam. With count 4, u = 0.125 gives phase 0.5 and wave 0, which is colour b.
    const float phase = (alongU ? u : v) * static_cast<float>(count);
    const float wave = 0.5f + 0.5f * std::cos(phase * 2.0f * Mathf::PI);  // 1 at band centre
    const float hard = wave >= 0.5f ? 1.0f : 0.0f;
    return Lerp(b, a, Mathf::LerpUnclamped(hard, wave, softness));
  });
}

std::shared_ptr<Texture> ProceduralTexture::Noise(int width, int height, std::uint64_t seed,
                                                  int cells, int octaves, const Color& low,
                                                  const Color& high) {
  cells = std::max(cells, 1);
  octaves = std::max(octaves, 1);
  return Generate(width, height, [&](int, int, float u, float v) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
      // A separate seed per octave keeps the finer lattices from reusing the coarser one's values.
      // Cell counts stay whole (8, 16, 32), so each octave still wraps.
      sum += weight * ValueNoise(seed + static_cast<std::uint64_t>(o) * 7919u, u, v, cells << o);
      total += weight;
      weight *= 0.5f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the blend factor in 0..1.
    return Lerp(low, high, sum / total);
  });
}

std::shared_ptr<Texture> ProceduralTexture::Cracks(int width, int height, std::uint64_t seed,
                                                   int cells, float lineWidth,
                                                   const Color& crackColor) {
  cells = std::max(cells, 1);
  const float cell = 1.0f / static_cast<float>(cells);
  return Generate(width, height, [&](int, int, float u, float v) {
    // Distances to the nearest and second nearest feature point on the torus; the cracks
    // are where the two are nearly equal (cell borders).
    const int cx = static_cast<int>(u * static_cast<float>(cells));
    const int cy = static_cast<int>(v * static_cast<float>(cells));
    float f1 = 10.0f;
    float f2 = 10.0f;
    for (int j = -1; j <= 1; ++j) {
      for (int i = -1; i <= 1; ++i) {
        const int gx = cx + i;
        const int gy = cy + j;
        // Only the hash input is wrapped. gx may be -1 or `cells`, which places the point just
        // past the edge, where the neighbouring tile repeats it.
        const float px = (static_cast<float>(gx) + 0.1f +
                          0.8f * Hash01(seed, Wrap(gx, cells), Wrap(gy, cells))) *
                         cell;
        const float py = (static_cast<float>(gy) + 0.1f +
                          0.8f * Hash01(seed + 1, Wrap(gx, cells), Wrap(gy, cells))) *
                         cell;
        const float d = std::hypot(px - u, py - v);
        if (d < f1) {
          f2 = f1;
          f1 = d;
        } else if (d < f2) {
          f2 = d;
        }
      }
    }
    // Wobble the line width with noise so the cracks look broken rather than drawn.
    const float wobble = 0.5f + ValueNoise(seed + 2, u, v, cells * 4);
    // With lineWidth 0.04 and 6 cells this is about 0.027 * wobble, so the width varies between
    // about 0.013 and 0.04 in u, v units.
    const float w = lineWidth * cell * 4.0f * wobble;
    const float strength = 1.0f - SmoothStep(0.0f, w, f2 - f1);
    return crackColor.WithAlpha(strength);
  });
}

std::shared_ptr<Texture> ProceduralTexture::LaserBeam(int width, int height, const Color& core,
                                                      const Color& edge, int pulses) {
  pulses = std::max(pulses, 1);
  auto tex = Generate(width, height, [&](int, int, float u, float v) {
    const float d = (v - 0.5f) * 2.0f;  // -1..1 across the beam
    // The core falls off much faster than the glow: at d = 0.5 they are about 0.011 and 0.47.
    const float coreProfile = std::exp(-d * d * 18.0f);
    const float glowProfile = std::exp(-d * d * 3.0f);
    const float pulse = 0.7f + 0.3f * std::cos(u * static_cast<float>(pulses) * 2.0f * Mathf::PI);
    const Color c = Lerp(edge, core, coreProfile);
    return c.WithAlpha(Mathf::Clamp01(std::max(coreProfile, glowProfile * 0.6f) * pulse));
  });
  return tex;
}

std::shared_ptr<Texture> ProceduralTexture::SoftDot(int size, float hardness) {
  // The cap below 1 leaves SmoothStep a ramp to fade over.
  hardness = Mathf::Clamp(hardness, 0.0f, 0.99f);
  auto tex = Generate(size, size, [&](int, int, float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    const float a = 1.0f - SmoothStep(hardness, 1.0f, d);
    return Color(1.0f, 1.0f, 1.0f, a);
  });
  // Clamping stops filtering at the border from blending in the opposite edge.
  tex->SetWrapMode(TextureWrapMode::Clamp);
  return tex;
}

}  // namespace engine
