/*
 * Checks that shader property names map to stable integer ids and back, and that the built-in
 * shaders declare the expected inputs and default blend modes.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.hpp"

namespace engine {
namespace {

TEST(ShaderTest, PropertyIdsAreInternedAndRoundTrip) {
  const int color = Shader::PropertyToID("_Color");
  // The string is put together at run time, so equal ids show a match by content, not by pointer.
  EXPECT_EQ(color, Shader::PropertyToID(std::string("_Col") + "or"));
  EXPECT_EQ(color, shader_ids::Color());
  const int fresh = Shader::PropertyToID("_ShaderTestFreshName");
  EXPECT_NE(fresh, color);
  EXPECT_EQ(Shader::PropertyName(fresh), "_ShaderTestFreshName");
  // Ids that were never handed out, negative or far too large, give an empty name.
  EXPECT_EQ(Shader::PropertyName(-1), "");
  EXPECT_EQ(Shader::PropertyName(1 << 30), "");
  // Names differing only by case are different inputs.
  EXPECT_NE(Shader::PropertyToID("_color"), color);
}

TEST(ShaderTest, BuiltInsDeclareTheirInputsAndBlendModes) {
  struct Case {
    const char* shader;
    BlendMode blend;
    bool glow;
  };
  for (const Case& c :
       {Case{"Lit", BlendMode::Opaque, true}, Case{"Unlit", BlendMode::Opaque, false},
        Case{"UnlitAdditive", BlendMode::Additive, false},
        Case{"Sprite", BlendMode::Transparent, false}, Case{"UI", BlendMode::Transparent, false}}) {
    SCOPED_TRACE(c.shader);
    const Shader* s = Shader::Find(c.shader);
    // Must stop the test here, because the checks below dereference the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), c.shader);
    EXPECT_EQ(s->DefaultBlendMode(), c.blend);
    EXPECT_TRUE(s->HasProperty(shader_ids::Color()));
    EXPECT_TRUE(s->HasProperty(shader_ids::MainTex()));
    EXPECT_TRUE(s->HasProperty(shader_ids::MainTexST()));
    // Of the five shaders listed, Lit alone has the glow and crack inputs.
    EXPECT_EQ(s->HasProperty(shader_ids::GlowTightness()), c.glow);
    EXPECT_EQ(s->HasProperty(shader_ids::CrackAmount()), c.glow);
  }
  EXPECT_EQ(Shader::Find("Standard"), nullptr);
}

}  // namespace
}  // namespace engine
