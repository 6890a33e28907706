/*
 * Stores the pixels and sampling modes of a texture and raises version_ when they change. Setters
 * that find nothing to change, or reject their input, leave the version alone, which spares the
 * backend an upload. Sample reads the same pixels on the CPU, going through WrapIndex to honour
 * the wrap mode.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Atomic, so textures created on different threads still get distinct ids.
std::atomic<std::uint64_t> gNextTextureId{1};

// Rounds to nearest instead of truncating: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int WrapIndex(int i, int n, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      // C++ remainders keep the sign of i, so n is added back: for n = 4, -1 becomes 3.
      return ((i % n) + n) % n;
    case TextureWrapMode::Mirror: {
      const int period = 2 * n;
      int m = ((i % period) + period) % period;
      // The second half of the period runs backwards. For n = 4, index 5 gives 8 - 1 - 5 = 2, and
      // both 3 and 4 give 3, so the edge texel is repeated.
      return m < n ? m : period - 1 - m;
    }
    case TextureWrapMode::Clamp:
      break;
  }
  return std::clamp(i, 0, n - 1);
}

}  // namespace

Color32 Color32::FromColor(const Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Texture::Texture(int width, int height)
    : id_(gNextTextureId.fetch_add(1)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Texture::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
  ++version_;
}

void Texture::SetFilterMode(FilterMode mode) {
  if (filter_ == mode) return;
  filter_ = mode;
  ++version_;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  if (wrap_ == mode) return;
  wrap_ = mode;
  ++version_;
}

void Texture::SetMipMaps(bool on) {
  if (mipMaps_ == on) return;
  mipMaps_ = on;
  ++version_;
}

Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
  // Writes outside the image are dropped, unlike reads, which clamp to the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = c;
  ++version_;
}

void Texture::Fill(const Color& c) {
  std::fill(pixels_.begin(), pixels_.end(), Color32::FromColor(c));
  ++version_;
}

void Texture::SetPixels32(const std::vector<Color32>& pixels) {
  // A list of the wrong length is ignored, keeping the old pixels and version.
  if (pixels.size() != pixels_.size()) return;
  pixels_ = pixels;
  ++version_;
}

Color Texture::Sample(float u, float v) const {
  // Texel centres sit at (i + 0.5) / size.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  // floor, not a plain cast, since fx can be negative. At u = 0 it is -0.5, so x0 = -1 and tx =
  // 0.5: Repeat blends the last and first columns, while Clamp reads the first one twice.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  auto at = [&](int x, int y) {
    return GetPixel(WrapIndex(x, width_, wrap_), WrapIndex(y, height_, wrap_));
  };
  const Color bottom = LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
  const Color top = LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return LerpUnclamped(bottom, top, ty);
}

}  // namespace engine
