#include <gtest/gtest.h>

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
  EXPECT_EQ(b.GetFloat("_Slot"), 0.0f);
}

}  // namespace
}  // namespace engine
