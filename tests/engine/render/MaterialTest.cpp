/*
 * Tests how a material combines its own values with what its shader declares: a read takes the set
 * value, then the shader's default, then zero, and the shader also supplies the blending and
 * render queue. Copies take over the values but get an id of their own.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

TEST(MaterialTest, HasPropertyForDeclaredAndSetInputs) {
  Material lit("Lit");
  Material unlit("Unlit");
  EXPECT_TRUE(lit.HasProperty("_Color"));
  EXPECT_TRUE(lit.HasProperty("_GlowTightness"));
  EXPECT_TRUE(unlit.HasProperty("_Color"));
  EXPECT_FALSE(unlit.HasProperty("_GlowTightness"));
  EXPECT_FALSE(unlit.HasProperty("_Anything"));
  unlit.SetFloat("_Anything", 1.0f);
  EXPECT_TRUE(unlit.HasProperty("_Anything"));
}

TEST(MaterialTest, ReadsSetValueThenShaderDefaultThenZero) {
  Material m("Lit");
  EXPECT_EQ(m.GetColor("_Color"), Color::White());
  EXPECT_FLOAT_EQ(m.GetFloat("_GlowTightness"), 3.0f);
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Black());
  // The shader declares no such input, so there is no default and the read ends at zero, alpha
  // included.
  EXPECT_EQ(m.GetColor("_Undeclared"), Color(0, 0, 0, 0));
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  m.SetColor("_Color", Color::Red());
  m.SetFloat("_GlowTightness", 6.0f);
  EXPECT_EQ(m.GetMainColor(), Color::Red());
  EXPECT_FLOAT_EQ(m.GetFloat(shader_ids::GlowTightness()), 6.0f);
  // Switching shader keeps values but takes the new shader's blending.
  m.SetShader("UnlitAdditive");
  EXPECT_EQ(m.GetMainColor(), Color::Red());
  EXPECT_EQ(m.GetBlendMode(), BlendMode::Additive);
  EXPECT_EQ(m.RenderQueue(), render_queue::kTransparent);
  EXPECT_TRUE(m.HasProperty("_GlowTightness"));  // still set on the material
}

TEST(MaterialTest, TextureOffsetAndScaleShareTheStVector) {
  Material m("Unlit");
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
  m.SetTextureScale("_MainTex", {2, 3});
  m.SetTextureOffset("_MainTex", {-0.25f, 0.5f});
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(-0.25f, 0.5f));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
  // Scale sits in x and y, offset in z and w, so the setter for one half must keep the other.
  EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, -0.25f, 0.5f));
  m.SetMainTextureOffset({0.75f, 0});
  EXPECT_EQ(m.MainTextureOffset(), Vector2(0.75f, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
  // An input the shader lacks gets its own vector.
  EXPECT_FALSE(m.HasProperty("_DetailTex_ST"));
  m.SetTextureOffset("_DetailTex", {1, 1});
  EXPECT_TRUE(m.HasProperty("_DetailTex_ST"));
  // Setting only the offset creates the whole vector, and its scale must start at 1; a scale of
  // zero would collapse the texture to a point.
  EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(1, 1));
}

TEST(MaterialTest, CopiesAreIndependentWithTheirOwnIds) {
  Material a("Lit");
  auto tex = Texture::Create(2, 2);
  a.SetMainTexture(tex);
  a.SetColor("_Color", Color::Green());
  Material b(a);
  EXPECT_NE(a.Id(), b.Id());
  EXPECT_EQ(b.MainTexture(), tex);
  b.SetColor("_Color", Color::Blue());
  // Checked after b turns blue, so storage shared between the copies would show here.
  EXPECT_EQ(a.GetMainColor(), Color::Green());
  const std::uint64_t v = a.Version();
  a.SetRenderQueue(2500);
  EXPECT_GT(a.Version(), v);
}

TEST(MaterialTest, UnknownShaderWarnsAndFallsBackToUnlit) {
  // The world has to exist before the material is made, since the warning raised there is counted
  // through it.
  testing_support::TestWorld t;
  Material m("Standard");
  EXPECT_EQ(m.ShaderName(), "Unlit");
  EXPECT_EQ(t.CountLogs(LogLevel::Warning, "Standard"), 1);
}

}  // namespace
}  // namespace engine
