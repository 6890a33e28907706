/*
 * Ties a pixel rectangle of a texture to the texture coordinates and world size that
 * SpriteRenderer draws with. The constructor settles the rectangle and scale, so the getters can
 * divide by pixelsPerUnit_ without a check.
 */
#include "engine/render/TextureSprite.hpp"

#include <algorithm>

namespace engine {

TextureSprite::TextureSprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                             float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {
  // Without a texture there is no size to take, so an empty rect stays empty.
  if ((rect_.width <= 0.0f || rect_.height <= 0.0f) && texture_ != nullptr) {
    rect_ = {0.0f, 0.0f, static_cast<float>(texture_->Width()),
             static_cast<float>(texture_->Height())};
  }
}

Vector4 TextureSprite::UvRect() const {
  if (texture_ == nullptr) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  // A rect from x = 64 to 128 in a texture 256 wide gives u 0.25 to 0.5.
  return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

Vector2 TextureSprite::WorldSize() const { return rect_.size() / pixelsPerUnit_; }

}  // namespace engine
