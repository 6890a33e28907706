#pragma once
// A texture made in code: RGBA8 pixels, row 0 at the bottom (v = 0), plus
// sampling modes. Every change bumps Version(), which the backend compares with
// what it uploaded last to know when to upload again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// One 8-bit RGBA pixel, laid out as the backend uploads it.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Color32 FromColor(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};
static_assert(sizeof(Color32) == 4);

class Texture {
 public:
  // Filled with white.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
  }

  // Unique for the life of the process, never reused: a key for GPU caches.
  std::uint64_t Id() const { return id_; }
  // Bumped by every change of pixels, size or modes.
  std::uint64_t Version() const { return version_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizes and fills with white.
  void Resize(int width, int height);

  FilterMode GetFilterMode() const { return filter_; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode GetWrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode mode);
  bool MipMaps() const { return mipMaps_; }
  void SetMipMaps(bool on);

  // Out-of-range coordinates are clamped.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::FromColor(c)); }
  void SetPixel32(int x, int y, Color32 c);
  void Fill(const Color& c);
  // Replaces every pixel; `pixels` must hold Width() * Height() entries.
  void SetPixels32(const std::vector<Color32>& pixels);

  // Bilinear, wrapped by the wrap mode; uv in texture space (0..1 over the image).
  Color Sample(float u, float v) const;

  // Width() * Height() pixels, row by row from the bottom.
  const std::vector<Color32>& Pixels() const { return pixels_; }
  const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
  std::size_t ByteSize() const { return pixels_.size() * sizeof(Color32); }

 private:
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::string name_;
  int width_;
  int height_;
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
  bool mipMaps_ = false;
  std::vector<Color32> pixels_;
};

}  // namespace engine
