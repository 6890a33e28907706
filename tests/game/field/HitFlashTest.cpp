/*
 * Checks what HitFlash writes into a renderer's property block, which overrides the material
 * without changing it. Set_Crack() shows white for two frames and then the level chosen from the
 * hit point ratio, Flash() fades from white to the material's colour, and Init_Crack() writes the
 * undamaged look at once. They share one block, so the tests read it back between single frames to
 * pin down what is shown when.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "game/field/HitFlash.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

class HitFlashTest : public ::testing::Test {
 protected:
  // A renderer with a material of `colour`, and its flash with distinct levels.
  HitFlash* Make(const Color& colour, std::string colorProperty = "_Color") {
    HitFlash* made = nullptr;
    // The fields are filled inside BuildScene(), before the first Awake; `made` is captured by
    // reference to carry the pointer out.
    t.world.BuildScene([&](World& w) {
      SceneObject* o = w.CreateObject("block");
      auto material = Material::Create("Lit");
      material->SetMainColor(colour);
      rend = o->AddComponent<MeshRenderer>(Mesh::Cube(), material);
      made = o->AddComponent<HitFlash>();
      made->rend = rend;
      made->colorProperty = std::move(colorProperty);
      made->tightness_init = 3.0f;
      made->tightness_low = 4.0f;
      made->tightness_mid = 5.0f;
      made->tightness_high = 6.0f;
    });
    return made;
  }
  // Null when the block holds no such property, in which case the material's own value shows.
  const PropertyValue* Override(std::string_view name) const {
    return rend->PropertyBlock().Find(Shader::PropertyToID(name));
  }

  testing_support::TestWorld t;
  MeshRenderer* rend = nullptr;
};

TEST_F(HitFlashTest, CrackLevelFollowsTheHitPointRatioWithStrictThresholds) {
  HitFlash* flash = Make(Color::Red());
  struct Case {
    float rate;
    float level;
  };
  // A level needs a ratio strictly above its threshold: 2/3 = 0.667 is over 0.66 and stays low,
  // 0.66 itself is mid, 1/3 = 0.333 is over 0.33 and stays mid, 0.33 itself is high. Zero and
  // negative ratios end up high as well.
  for (const Case c :
       {Case{1.0f, 4.0f}, Case{2.0f / 3.0f, 4.0f}, Case{0.661f, 4.0f}, Case{0.66f, 5.0f},
        Case{1.0f / 3.0f, 5.0f}, Case{0.33f, 6.0f}, Case{0.0f, 6.0f}, Case{-1.0f, 6.0f}}) {
    flash->Set_Crack(c.rate);
    EXPECT_FLOAT_EQ(flash->targetTightness, c.level) << c.rate;
  }
}

TEST_F(HitFlashTest, SetCrackShowsWhiteForTwoFramesThenOnlyTheNewLevel) {
  HitFlash* flash = Make(Color::Red());
  flash->Init_Crack();
  ASSERT_NE(Override("_GlowTightness"), nullptr);
  EXPECT_FLOAT_EQ(Override("_GlowTightness")->value.x, 3.0f);

  flash->Set_Crack(1.0f / 3.0f);
  ASSERT_NE(Override("_Color"), nullptr);
  EXPECT_EQ(Override("_Color")->value, Color::White().ToVector4());
  EXPECT_EQ(Override("_GlowTightness"), nullptr);  // a block replaces the whole set
  t.Step();
  EXPECT_NE(Override("_Color"), nullptr);
  t.Step();
  EXPECT_EQ(Override("_Color"), nullptr);  // the material's red is back
  ASSERT_NE(Override("_GlowTightness"), nullptr);
  EXPECT_FLOAT_EQ(Override("_GlowTightness")->value.x, 5.0f);
}

TEST_F(HitFlashTest, OverlappingCracksEndOnTheLatestLevel) {
  HitFlash* flash = Make(Color::Red());
  // 0.9 asks for level 4 and 0.1 for level 6. The first crack's white frames would end one step
  // into the second's, and after both the later level has to stand.
  flash->Set_Crack(0.9f);
  t.Step();
  flash->Set_Crack(0.1f);
  t.Step(3);
  EXPECT_FLOAT_EQ(Override("_GlowTightness")->value.x, 6.0f);
}

TEST_F(HitFlashTest, CrackAmountComesWithEachLevelAndOnlyWhenNotZero) {
  HitFlash* flash = Make(Color::Red());
  flash->crack_low = 0.25f;
  flash->crack_mid = 0.5f;
  flash->crack_high = 1.0f;
  struct Case {
    float rate;
    float crack;  // 0: left out
  };
  for (const Case c : {Case{1.0f, 0.25f}, Case{0.5f, 0.5f}, Case{0.1f, 1.0f}}) {
    flash->Set_Crack(c.rate);
    EXPECT_EQ(Override("_CrackAmount"), nullptr) << c.rate;  // the white frames show no crack
    t.Step(2);
    ASSERT_NE(Override("_CrackAmount"), nullptr) << c.rate;
    EXPECT_FLOAT_EQ(Override("_CrackAmount")->value.x, c.crack) << c.rate;
    ASSERT_NE(Override("_GlowTightness"), nullptr) << c.rate;
  }
  // Respawned: the undamaged look has no crack amount to carry.
  flash->Init_Crack();
  EXPECT_EQ(Override("_CrackAmount"), nullptr);
  EXPECT_FLOAT_EQ(Override("_GlowTightness")->value.x, 3.0f);
  flash->crack_init = 0.1f;
  flash->Init_Crack();
  ASSERT_NE(Override("_CrackAmount"), nullptr);
  EXPECT_FLOAT_EQ(Override("_CrackAmount")->value.x, 0.1f);
}

TEST_F(HitFlashTest, CrackForTakesTheWorstLevelAValueStandsFor) {
  HitFlash* flash = Make(Color::Red());
  flash->crack_init = 0.05f;
  flash->crack_low = 0.25f;
  flash->crack_mid = 0.5f;
  flash->crack_high = 1.0f;
  flash->tightness_mid = 6.0f;  // shared with high
  struct Case {
    float tightness;
    float crack;
  };
  // 6 stands for both mid and high, and the worse one wins with 1.0. 9 matches no level and falls
  // back to crack_init, 0.05.
  for (const Case c : {Case{3.0f, 0.05f}, Case{4.0f, 0.25f}, Case{6.0f, 1.0f}, Case{9.0f, 0.05f}}) {
    EXPECT_FLOAT_EQ(flash->CrackFor(c.tightness), c.crack) << c.tightness;
  }
}

TEST_F(HitFlashTest, WithoutCrackAmountsOnlyTheLevelIsWritten) {
  HitFlash* flash = Make(Color::Red());
  flash->Init_Crack();
  flash->Set_Crack(0.1f);
  t.Step(2);
  EXPECT_EQ(Override("_CrackAmount"), nullptr);
  // The crack amounts are left at their defaults here, so the tightness is the single entry.
  EXPECT_EQ(rend->PropertyBlock().Values().size(), 1u);
}

TEST_F(HitFlashTest, FlashFadesFromWhiteBackToTheMaterialColour) {
  HitFlash* flash = Make(Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(flash->BaseColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));
  flash->Flash();
  EXPECT_EQ(Override("_Color")->value, Color::White().ToVector4());
  float previousRed = 1.0f;
  for (int i = 0; i < 12; ++i) {  // 0.15 s at 60 fps is 9 frames
    t.Step();
    const float red = Override("_Color")->value.x;
    // Red falls from 1.0 to 0.2; the small tolerance allows for rounding.
    EXPECT_LE(red, previousRed + 1e-6f);
    previousRed = red;
  }
  EXPECT_EQ(Override("_Color")->value, Color(0.2f, 0.4f, 0.6f, 1.0f).ToVector4());
}

TEST_F(HitFlashTest, MaterialWithoutTheColourInputFlashesWhiteToWhite) {
  HitFlash* flash = Make(Color::Red(), "_TintThatIsNotThere");
  // With no such input the base colour falls back to white, so the fade runs from white to white
  // and the override stays constant.
  EXPECT_EQ(flash->BaseColor(), Color::White());
  flash->Flash();
  for (int i = 0; i < 12; ++i) {
    t.Step();
    const PropertyValue* v = Override("_TintThatIsNotThere");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->value, Color::White().ToVector4());
  }
}

TEST_F(HitFlashTest, NoRendererIsHarmless) {
  HitFlash* flash = Make(Color::Red());
  flash->rend = nullptr;
  flash->Init_Crack();
  flash->Set_Crack(0.5f);
  flash->Flash();
  t.Step(12);
  // The level is worked out even without a renderer: 0.5 lies between 0.33 and 0.66, hence mid.
  EXPECT_FLOAT_EQ(flash->targetTightness, 5.0f);
}

}  // namespace
