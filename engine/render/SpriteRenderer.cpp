/*
 * Works out the geometry and texture coordinates of a sprite's quad. Size feeds LocalQuadMatrix,
 * which in turn gives GetLocalBounds, so the drawn rectangle and its bounds agree. Flips touch
 * only UvRect.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer() : Renderer(RendererKind::Sprite) {
  SetSharedMaterial(DefaultMaterial());
}

// Built once on first use. Changing this object affects every renderer still using it; GetMaterial
// gives a renderer its own copy.
const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Material::Create("Sprite");
    m->SetName("Sprite-Default");
    return m;
  }();
  return material;
}

Vector2 SpriteRenderer::Size() const {
  if (size_) return *size_;
  if (sprite_ != nullptr) return sprite_->WorldSize();
  return {1.0f, 1.0f};
}

Matrix4x4 SpriteRenderer::LocalQuadMatrix() const {
  const Vector2 size = Size();
  const Vector2 pivot = sprite_ != nullptr ? sprite_->Pivot() : Vector2(0.5f);
  // Unit square -> size, shifted so the pivot lands on the object's origin.
  Matrix4x4 m(1.0f);
  m[0][0] = size.x;
  m[1][1] = size.y;
  // With size (2, 4) and pivot (0.5, 0) the shift is (-1, 0), so the quad covers x -1..1 and y
  // 0..4.
  m[3] = Vector4(-pivot.x * size.x, -pivot.y * size.y, 0.0f, 1.0f);
  return m;
}

Vector4 SpriteRenderer::UvRect() const {
  Vector4 uv = sprite_ != nullptr ? sprite_->UvRect() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  if (flipX_) std::swap(uv.x, uv.z);
  if (flipY_) std::swap(uv.y, uv.w);
  return uv;
}

Bounds SpriteRenderer::GetLocalBounds() const {
  const Matrix4x4 m = LocalQuadMatrix();
  return Bounds::FromMinMax(MultiplyPoint(m, {0.0f, 0.0f, 0.0f}),
                            MultiplyPoint(m, {1.0f, 1.0f, 0.0f}));
}

}  // namespace engine
