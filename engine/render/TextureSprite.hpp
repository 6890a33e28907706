#pragma once
// A rectangle of a texture made in code, drawn as a picture by sprite renderers
// in the world. Shared through std::shared_ptr<TextureSprite>. (UI images use
// engine/ui/Sprite.hpp, which names its texture instead of holding pixels.)
#include <memory>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class TextureSprite {
 public:
  // `rect` in pixels (empty: the whole texture); `pivot` in 0..1 of the rect.
  TextureSprite(std::shared_ptr<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = 100.0f);

  static std::shared_ptr<TextureSprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                               Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100.0f) {
    return std::make_shared<TextureSprite>(std::move(texture), rect, pivot, pixelsPerUnit);
  }

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  const Vector2& Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Nine-slice borders in pixels: left, bottom, right, top.
  const Vector4& Border() const { return border_; }
  void SetBorder(const Vector4& border) { border_ = border; }

  // (u0, v0, u1, v1) of the rect in the texture.
  Vector4 UvRect() const;
  // Size in world units: rect size / pixels per unit.
  Vector2 WorldSize() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_{0.0f};
};

}  // namespace engine
