#pragma once
// Drawn art made in code: a picture given as a colour per sub-sample point,
// averaged over samples x samples points a pixel so edges come out smooth.
// Colours are summed weighted by their alpha, so transparent samples do not
// darken the edges. Header-only: the shade is inlined into the pixel loop.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// `shade` takes a point in pixels (y up) and returns its colour. Clamped, mipmapped.
template <class Shade>
std::shared_ptr<Texture> SupersampledTexture(const std::string& name, int width, int height,
                                             int samples, const Shade& shade) {
  auto tex = Texture::Create(width, height);
  tex->SetName(name);
  tex->SetWrapMode(TextureWrapMode::Clamp);
  tex->SetMipMaps(true);
  std::vector<Color32> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Color c = shade(Vector2{x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples});
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      const Color resolved =
          a <= 0.0f ? Color::Clear()
                    : Color{r / a, g / a, b / a, a / static_cast<float>(samples * samples)};
      pixels[static_cast<std::size_t>(y * width + x)] = Color32::FromColor(resolved);
    }
  }
  tex->SetPixels32(pixels);
  return tex;
}

}  // namespace engine
