/*
 * Generates the mine's textures in code, either by naming the output of the engine's procedural
 * generators or by computing each pixel here. The drawn shapes, a chip and a rounded panel, are
 * white with the outline held in alpha: each pixel's signed distance to the edge goes through
 * Coverage. The functions keep no cache, so a caller that wants to share a texture must hold on to
 * the pointer.
 */
#include "game/content/MineTextures.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ProceduralTexture.hpp"

namespace game {
namespace {

using engine::Color;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Coverage of a shape edge at signed distance d (in pixels, negative inside):
// one pixel of smoothing keeps icons crisp at any scale the UI draws them.
float Coverage(float d) { return Clamp01(0.5f - d); }

// Fills a size x size picture from a function of the centred coordinates
// (-1..1, y up) and the pixel size in those units.
template <class F>
std::shared_ptr<engine::Texture> Draw(int width, int height, F&& shade) {
  auto tex = engine::Texture::Create(width, height);
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
  // Size of one pixel in centred units along the shorter side: a 16 x 16 picture gives 2 / 16 =
  // 0.125. Shaders divide by it to turn a distance into pixels for Coverage.
  const float px = 2.0f / static_cast<float>(std::min(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width)) * 2.0f - 1.0f;
      const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height)) * 2.0f - 1.0f;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)] = engine::Color32::FromColor(shade(u, v, px));
    }
  }
  tex->SetPixels32(pixels);
  // Clamping keeps filtering at a border from blending in the opposite edge.
  tex->SetWrapMode(engine::TextureWrapMode::Clamp);
  return tex;
}

}  // namespace

std::shared_ptr<engine::Texture> MineTextures::RockDetail() {
  auto t = engine::ProceduralTexture::Noise(64, 64, 17, 6, 3, Color(0.74f, 0.74f, 0.74f),
                                            Color::White());
  t->SetName("RockDetail");
  return t;
}

std::shared_ptr<engine::Texture> MineTextures::Cracks() {
  auto t = engine::ProceduralTexture::Cracks(128, 128, 29, 5, 0.05f, Color(0.1f, 0.06f, 0.04f));
  t->SetName("Cracks");
  return t;
}

std::shared_ptr<engine::Texture> MineTextures::Floor() {
  auto noise =
      engine::ProceduralTexture::Noise(128, 128, 41, 5, 4, Color(0.0f, 0.0f, 0.0f), Color::White());
  auto fine = engine::ProceduralTexture::Noise(128, 128, 43, 24, 2, Color(0.0f, 0.0f, 0.0f),
                                               Color::White());
  auto t = engine::Texture::Create(128, 128);
  t->SetName("Floor");
  // Warm packed earth, darker in hollows, with light pebbles where the fine
  // noise peaks.
  const Color hollow(0.36f, 0.27f, 0.2f), ridge(0.62f, 0.5f, 0.38f), pebble(0.78f, 0.72f, 0.64f);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // The noise runs from black to white, so one channel is enough to read its value.
      const float n = noise->GetPixel(x, y).r;
      const float f = fine->GetPixel(x, y).r;
      Color c = engine::Lerp(hollow, ridge, n);
      // Pebbles start where the fine noise passes 0.8; the clamp keeps lower values from pushing
      // the colour away from pebble. At 0.9 the blend is 0.3 * 0.6 = 0.18, and at 1.0 it peaks at
      // 0.36, so the earth still shows through.
      c = engine::Lerp(c, pebble, Clamp01((f - 0.8f) * 3.0f) * 0.6f);
      t->SetPixel(x, y, c);
    }
  }
  return t;
}

std::shared_ptr<engine::Texture> MineTextures::Dot() {
  auto t = engine::ProceduralTexture::SoftDot(32, 0.35f);
  t->SetName("Dot");
  return t;
}

std::shared_ptr<engine::Texture> MineTextures::Chip() {
  auto t = Draw(16, 16, [](float u, float v, float px) {
    // Distance to a square of half-size 0.8. Pixel centres at 0.6875 are solid, those at 0.8125
    // get d = 0.1 and alpha 0.4, and the outermost at 0.9375 are clear, which leaves a soft edge
    // inside the picture.
    const float d = (std::max(std::abs(u), std::abs(v)) - 0.8f) / px;
    return Color::White().WithAlpha(Coverage(d));
  });
  t->SetName("Chip");
  return t;
}

std::shared_ptr<engine::Texture> MineTextures::RoundedPanel(int width, int height, float radius) {
  auto t = engine::Texture::Create(width, height);
  t->SetWrapMode(engine::TextureWrapMode::Clamp);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // How far the pixel lies beyond the inner rectangle left after insetting each side by
      // radius; zero within it. The radius must not exceed half the shorter side, or that
      // rectangle turns inside out.
      const float qx = std::max(std::abs(px - w * 0.5f) - (w * 0.5f - radius), 0.0f);
      const float qy = std::max(std::abs(py - h * 0.5f) - (h * 0.5f - radius), 0.0f);
      // Only corners have both parts above zero, so only they are rounded. Deep inside, d is
      // -radius, so the radius must be at least 0.5 for a fully opaque middle.
      const float d = std::hypot(qx, qy) - radius;
      t->SetPixel(x, y, Color::White().WithAlpha(Coverage(d)));
    }
  }
  t->SetName("RoundedPanel");
  return t;
}

}  // namespace game
