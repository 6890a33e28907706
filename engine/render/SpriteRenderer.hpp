#pragma once
// Draws a sprite as a quad in the object's XY plane, tinted by a colour,
// alpha blended. Without a material of its own it uses one shared "Sprite"
// material; the sprite's texture is what gets sampled.
#include <memory>
#include <optional>

#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureSprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();

  const std::shared_ptr<TextureSprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<TextureSprite> sprite) { sprite_ = std::move(sprite); }

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // Drawn size in local units: the one set, else the sprite's world size, else (1, 1).
  Vector2 Size() const;
  void SetSize(const Vector2& size) { size_ = size; }
  void ResetSize() { size_.reset(); }

  // Maps the unit square (0..1, 0..1) in the quad's own space onto the drawn rectangle in
  // the object's local space, pivot included.
  Matrix4x4 LocalQuadMatrix() const;
  // (u0, v0, u1, v1) with the flips applied (a flipped axis swaps its pair).
  Vector4 UvRect() const;

  Bounds GetLocalBounds() const override;

  // The material used when none is set: one "Sprite" material shared by all.
  static const std::shared_ptr<Material>& DefaultMaterial();

 private:
  std::shared_ptr<TextureSprite> sprite_;
  Color color_ = Color::White();
  std::optional<Vector2> size_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
