/*
 * Samples single pixels of the finger and touch circle pictures to check their shape, then checks
 * that registering puts the same textures in a world's library. Sprites name their texture, and
 * GetTexture() turns that name into pixels. Row 0 is the bottom of a picture, so larger y is
 * nearer the fingertip.
 */
#include <gtest/gtest.h>

#include "engine/backend/TextureLibrary.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/FingerArt.hpp"

namespace {

using Zubkit::FingerArt;

// The casts cut off fractions, so 127.9 reads pixel 127; coordinates must lie inside the texture.
float AlphaAt(const engine::Texture& tex, float x, float y) {
  return tex.GetPixel(static_cast<int>(x), static_cast<int>(y)).a;
}

TEST(FingerArt, TheHandIsOpaqueAtItsFingertipPivotAndClearInItsCorners) {
  const engine::SpriteRef sprite = FingerArt::FingerSprite();
  ASSERT_NE(sprite, nullptr);
  const auto tex = FingerArt::GetTexture(sprite->texture);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->Width(), FingerArt::kFingerWidth);
  EXPECT_EQ(tex->Height(), FingerArt::kFingerHeight);
  EXPECT_EQ(sprite->pivot, FingerArt::FingertipPivot());

  const engine::Vector2 tip = FingerArt::FingertipPixel();
  EXPECT_EQ(AlphaAt(*tex, tip.x, tip.y), 1.0f);
  // Skin, not outline: light and warm.
  const engine::Color skin = tex->GetPixel(static_cast<int>(tip.x), static_cast<int>(tip.y) - 20);
  EXPECT_GT(skin.r, 0.8f);
  EXPECT_GT(skin.r, skin.b);
  // The tip is the top of the picture: nothing above it but margin.
  EXPECT_EQ(AlphaAt(*tex, tip.x, FingerArt::kFingerHeight - 1), 0.0f);
  // Both are top corners, since kFingerHeight - 1 is the highest row.
  for (const engine::Vector2 corner :
       {engine::Vector2{0, FingerArt::kFingerHeight - 1},
        engine::Vector2{FingerArt::kFingerWidth - 1, FingerArt::kFingerHeight - 1}}) {
    EXPECT_EQ(AlphaAt(*tex, corner.x, corner.y), 0.0f);
  }
}

TEST(FingerArt, TheTouchCircleIsSoftInsideBrightOnItsRingAndClearAtItsEdge) {
  const auto tex = FingerArt::GetTexture(FingerArt::CircleSprite()->texture);
  ASSERT_NE(tex, nullptr);
  const float half = FingerArt::kCircleSize * 0.5f;
  const float centre = AlphaAt(*tex, half, half);
  // 80% of the way from the centre to the edge, which is 0.9 of the picture's width.
  const float ring = AlphaAt(*tex, half + half * 0.8f, half);
  EXPECT_GT(centre, 0.2f);
  EXPECT_LT(centre, ring);
  EXPECT_GT(ring, 0.9f);
  EXPECT_EQ(AlphaAt(*tex, 0, 0), 0.0f);
  EXPECT_EQ(AlphaAt(*tex, FingerArt::kCircleSize - 1, half), 0.0f);
}

TEST(FingerArt, RegisterPutsBothTexturesInTheWorldsLibraryByName) {
  testing_support::TestWorld t;
  FingerArt::Register(t.world);
  auto& library = t.world.Service<engine::TextureLibrary>();
  EXPECT_EQ(library.Find(FingerArt::kFingerTexture),
            FingerArt::GetTexture(FingerArt::kFingerTexture));
  EXPECT_EQ(library.Find(FingerArt::kCircleTexture),
            FingerArt::GetTexture(FingerArt::kCircleTexture));
  // A name that is not one of the finger pictures gives null.
  EXPECT_EQ(FingerArt::GetTexture("coin"), nullptr);
}

}  // namespace
