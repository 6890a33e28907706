/*
 * Checks the texture library that a world provides as a service: textures are stored under a name,
 * get an id, and can be found by either. Adding under a name already in use replaces the texture
 * but keeps the id and the count. Each test builds its own world, so its counts start from an
 * empty library.
 */
#include <gtest/gtest.h>

#include "engine/backend/TextureLibrary.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Texture;
using engine::TextureLibrary;

TEST(TextureLibraryTest, FindsByIdOrNameAndReplacesUnderOneName) {
  testing_support::TestWorld t;
  auto& lib = t.world.Service<TextureLibrary>();
  const auto a = Texture::Create(4, 4);
  const auto b = Texture::Create(8, 8);
  const std::uint32_t idA = lib.Add("a", a);
  const std::uint32_t idB = lib.Add("b", b);
  EXPECT_NE(idA, 0u);
  EXPECT_NE(idA, idB);
  EXPECT_EQ(lib.Find(idA, "a"), a);
  EXPECT_EQ(lib.Find("b"), b);
  EXPECT_EQ(lib.Find(idB, ""), b);
  // A stale or foreign id falls back to the name.
  EXPECT_EQ(lib.Find(idB, "a"), a);
  EXPECT_EQ(lib.Find(999, "b"), b);
  EXPECT_EQ(lib.Find("missing"), nullptr);

  const auto c = Texture::Create(2, 2);
  // Keeping the id means that whoever stored it gets the new texture on the next lookup.
  EXPECT_EQ(lib.Add("a", c), idA);
  EXPECT_EQ(lib.Find("a"), c);
  EXPECT_EQ(lib.Count(), 2u);
}

TEST(TextureLibraryTest, OnDemandTextureIsDrawnOnItsFirstLookupOnly) {
  testing_support::TestWorld t;
  auto& lib = t.world.Service<TextureLibrary>();
  int drawn = 0;
  const auto tex = Texture::Create(4, 4);
  const std::uint32_t id = lib.AddOnDemand("slow", [&] {
    ++drawn;
    return tex;
  });
  lib.Add("quick", Texture::Create(2, 2));
  EXPECT_EQ(lib.Find("quick")->Width(), 2);
  // Looking up another name must not trigger the callback.
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(lib.Find(id, "slow"), tex);
  EXPECT_EQ(lib.Find("slow"), tex);
  // Two lookups, one by id and one by name, but a single call: the first result is kept.
  EXPECT_EQ(drawn, 1);
  // Registering it again under the same name replaces it, drawn or not.
  EXPECT_EQ(lib.AddOnDemand("slow", [] { return Texture::Create(8, 8); }), id);
  EXPECT_EQ(lib.Find("slow")->Width(), 8);
  EXPECT_EQ(lib.Count(), 2u);
}

TEST(TextureLibraryTest, SpriteCoversTheWholeTexture) {
  testing_support::TestWorld t;
  auto& lib = t.world.Service<TextureLibrary>();
  const auto tex = Texture::Create(64, 32);
  const engine::SpriteRef s = lib.Sprite("icon", tex, {0.5f, 0.0f});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture, "icon");
  EXPECT_EQ(lib.Find(s->textureId, s->texture), tex);
  // The rect is in texels, not in 0 to 1 fractions.
  EXPECT_EQ(s->rect, (engine::Rect{0, 0, 64, 32}));
  EXPECT_EQ(s->pivot, engine::Vector2(0.5f, 0.0f));
}

}  // namespace
