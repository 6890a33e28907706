/*
 * Tests a block of named shader values: one slot per property, reached by name or by id, holding a
 * float, colour, vector or texture, with a version that rises with edits. Texture reference counts
 * show when a slot lets go of what it held.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

TEST(MaterialPropertyBlockTest, NamesAndIdsReachTheSameSlot) {
  MaterialPropertyBlock b;
  EXPECT_TRUE(b.IsEmpty());
  b.SetFloat("_GlowTightness", 6.0f);
  EXPECT_FLOAT_EQ(b.GetFloat(shader_ids::GlowTightness()), 6.0f);
  b.SetFloat(shader_ids::GlowTightness(), 3.0f);
  EXPECT_FLOAT_EQ(b.GetFloat("_GlowTightness"), 3.0f);
  EXPECT_EQ(b.Values().size(), 1u);

  b.SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(b.GetColor(shader_ids::Color()), Color(0.1f, 0.2f, 0.3f, 0.4f));
  b.SetVector("_MainTex_ST", {2, 2, 0.5f, 0});
  EXPECT_EQ(b.GetVector("_MainTex_ST"), Vector4(2, 2, 0.5f, 0));
  auto tex = Texture::Create(1, 1);
  b.SetTexture("_MainTex", tex);
  EXPECT_EQ(b.GetTexture("_MainTex"), tex);
  EXPECT_TRUE(b.HasProperty("_MainTex"));
  // Four slots: the float, the colour, the vector and the texture; the second write to the float
  // added none.
  EXPECT_EQ(b.Values().size(), 4u);
}

TEST(MaterialPropertyBlockTest, MissingValuesReadAsZeroAndClearEmpties) {
  MaterialPropertyBlock b;
  EXPECT_FALSE(b.HasProperty("_Color"));
  EXPECT_EQ(b.GetColor("_Color"), Color(0, 0, 0, 0));
  EXPECT_EQ(b.GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(b.GetTexture("_MainTex"), nullptr);
  b.SetColor("_Color", Color::White());
  const std::uint64_t v = b.Version();
  b.Clear();
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_FALSE(b.HasProperty("_Color"));
  b.SetFloat("_X", 1.0f);
  // Clear must not restart the count, or new contents could carry a version that was already seen
  // with the old ones.
  EXPECT_GT(b.Version(), v);
}

TEST(MaterialPropertyBlockTest, ANewTypeReplacesTheOldValue) {
  MaterialPropertyBlock b;
  auto tex = Texture::Create(1, 1);
  b.SetTexture("_Slot", tex);
  b.SetFloat("_Slot", 2.0f);
  EXPECT_EQ(b.GetTexture("_Slot"), nullptr);  // the texture is released, not kept aside
  EXPECT_EQ(tex.use_count(), 1);
  EXPECT_FLOAT_EQ(b.GetFloat("_Slot"), 2.0f);
  b.SetTexture("_Slot", tex);
  // The float is gone in turn, so reading it gives the missing-value zero and not 2.
  EXPECT_EQ(b.GetFloat("_Slot"), 0.0f);
}

// A copy is the block, values, textures and version alike, whether it lands on
// an empty block, a smaller one or a larger one.
TEST(MaterialPropertyBlockTest, CopiesCarryEverythingOverAnyPreviousContents) {
  auto tex = Texture::Create(1, 1);
  MaterialPropertyBlock big;
  for (int i = 0; i < 6; ++i) big.SetFloat("_F" + std::to_string(i), static_cast<float>(i));
  big.SetTexture("_MainTex", tex);
  MaterialPropertyBlock small;
  small.SetFloat("_F0", 9.0f);

  MaterialPropertyBlock copied(big);
  // Starts with one value, _F0 at 9, and has to grow to seven: six floats and the texture.
  MaterialPropertyBlock grown = small;
  grown = big;
  MaterialPropertyBlock shrunk = big;
  shrunk = small;
  for (const MaterialPropertyBlock* b : {&copied, &grown}) {
    ASSERT_EQ(b->Values().size(), 7u);
    EXPECT_FLOAT_EQ(b->GetFloat("_F5"), 5.0f);
    EXPECT_EQ(b->GetTexture("_MainTex"), tex);
    EXPECT_EQ(b->Version(), big.Version());
  }
  ASSERT_EQ(shrunk.Values().size(), 1u);
  EXPECT_FLOAT_EQ(shrunk.GetFloat("_F0"), 9.0f);
  EXPECT_EQ(shrunk.Version(), small.Version());
  // The shrunk block held the texture after its copy from big, so a count of 4 also shows that the
  // assignment from small released it.
  EXPECT_EQ(tex.use_count(), 4);  // tex, big, copied, grown
  const MaterialPropertyBlock empty;
  MaterialPropertyBlock emptyCopy(empty);
  EXPECT_TRUE(emptyCopy.IsEmpty());
  copied = empty;
  EXPECT_TRUE(copied.IsEmpty());
}

}  // namespace
}  // namespace engine
