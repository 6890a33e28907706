#pragma once
// The finger overlay's pictures, drawn in code: a pointing hand seen from the
// back (skin tone, dark outline, a nail on the index finger, a sleeve that
// fades out towards the arm) and a soft touch circle. Both are drawn once on
// first use with 4 x 4 samples per pixel, so the edges stay smooth when a
// phone-sized recording scales them down.
#include <memory>
#include <string_view>

#include "engine/core/World.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Sprite.hpp"

namespace Zubkit {

class FingerArt {
 public:
  static constexpr int kFingerWidth = 200;
  static constexpr int kFingerHeight = 300;
  static constexpr int kCircleSize = 128;
  static constexpr std::string_view kFingerTexture = "finger_overlay_hand";
  static constexpr std::string_view kCircleTexture = "finger_overlay_touch";

  // The hand, its pivot on the pad of the index fingertip: the point that
  // touches the screen, so an image pivoted there sits on the pointer.
  static engine::SpriteRef FingerSprite();
  // The touch circle, pivot at its centre.
  static engine::SpriteRef CircleSprite();
  // The fingertip in the hand picture's pixels (y up) and normalised.
  static engine::Vector2 FingertipPixel();
  static engine::Vector2 FingertipPivot();

  // The pixels behind a texture of this file by texture name, or null.
  static std::shared_ptr<const engine::Texture> GetTexture(std::string_view textureName);
  // Puts both textures in the world's texture library, where the renderer finds them.
  static void Register(engine::World& world);
};

}  // namespace Zubkit
