#pragma once
// A picture for UI images: a region of a texture. The texture is named (and,
// once the renderer has loaded it, identified by its id); the engine's UI
// never reads pixels. Shared and immutable, so images and data tables hold the
// same sprite by pointer.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

struct Sprite {
  std::string name;
  std::string texture;
  std::uint32_t textureId = 0;
  Rect rect;                  // in texture pixels
  Vector2 pivot{0.5f, 0.5f};  // normalised within rect
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef MakeSprite(Sprite s) { return std::make_shared<const Sprite>(std::move(s)); }

}  // namespace engine
