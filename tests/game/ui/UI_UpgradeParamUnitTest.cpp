/*
 * Checks one parameter bar on its own, wired by hand to a label, a filled image and a particle
 * effect. Init and Set_Upgrade take the value from a pickaxe row, picked by the unit's type, while
 * Set_Enhance adds to the value already there. Only the last two start the effect.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ui/UI_UpgradeParamUnit.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

// The world inside t owns the objects, so these pointers are good only as long as the scene lives.
struct BarScene {
  testing_support::TestWorld t;
  UI_UpgradeParamUnit* unit = nullptr;
  Label* caption = nullptr;
  Image* bar = nullptr;
  ParticleSystem* effect = nullptr;

  explicit BarScene(UpgradeParamType type) {
    t.world.BuildScene([&](World& w) {
      SceneObject* row = w.CreateObject("Param");
      caption = w.CreateObject("Caption", &row->GetTransform())->AddComponent<Label>();
      bar = w.CreateObject("Bar", &row->GetTransform())->AddComponent<Image>();
      bar->SetType(Image::Type::Filled);
      effect = w.CreateObject("Effect", &row->GetTransform())->AddComponent<ParticleSystem>();
      // Keeps the effect from starting by itself, so IsPlaying tells only what the unit did.
      effect->Main().playOnAwake = false;
      unit = row->AddComponent<UI_UpgradeParamUnit>();
      unit->paramType = type;
      unit->txt_paramName = caption;
      unit->image_slider = bar;
      unit->eff_upgrade = effect;
    });
    t.Step();
  }
};

// Takes power first, then speed and area size, unlike the panel's order of speed, power, area
// size.
PickaxeData Row(float pwr, float speed, float area) {
  PickaxeData d;
  d.param_base_pwr = pwr;
  d.param_base_speed = speed;
  d.param_base_areaSize = area;
  return d;
}

TEST(UI_UpgradeParamUnit, EachBarShowsItsOwnParameterUnderItsCaption) {
  struct Case {
    UpgradeParamType type;
    const char* caption;
    float value;
  };
  for (const Case& c :
       {Case{UpgradeParamType::Speed, "SPEED", 0.2f}, Case{UpgradeParamType::Power, "POWER", 0.1f},
        Case{UpgradeParamType::AreaSize, "AREA SIZE", 0.3f}}) {
    BarScene s(c.type);
    // Read before Init, so the caption must come from the unit's own start-up.
    EXPECT_EQ(s.caption->Text(), c.caption);
    s.unit->Init(Row(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(s.unit->paramValue, c.value);
    EXPECT_FLOAT_EQ(s.bar->FillAmount(), c.value);
    EXPECT_FALSE(s.effect->IsPlaying());  // opening is quiet
    // A caption edited later follows the type again once validated.
    s.unit->paramType = UpgradeParamType::Speed;
    s.unit->OnValidate();
    EXPECT_EQ(s.caption->Text(), "SPEED");
  }
  EXPECT_STREQ(UI_UpgradeParamUnit::ParamCaption(static_cast<UpgradeParamType>(9)), "");
}

TEST(UI_UpgradeParamUnit, EnhanceNudgesTheBarAndUpgradeTakesTheNewRow) {
  BarScene s(UpgradeParamType::Power);
  // Starts at 0.85 so that the second step of 0.1 passes 1. The other parameters differ from power
  // in both rows, so reading the wrong one would show.
  s.unit->Init(Row(0.85f, 0.0f, 0.0f));
  s.unit->Set_Enhance();
  EXPECT_FLOAT_EQ(s.unit->paramValue, 0.95f);
  EXPECT_TRUE(s.effect->IsPlaying());
  s.unit->Set_Enhance();
  EXPECT_FLOAT_EQ(s.unit->paramValue, 1.05f);  // the value runs on; the bar stops full
  EXPECT_FLOAT_EQ(s.bar->FillAmount(), 1.0f);
  // Stopped so that the last check proves Set_Upgrade starts the effect itself.
  s.effect->Stop();
  s.unit->Set_Upgrade(0.99f, Row(0.4f, 0.9f, 0.9f));  // the base given is not used
  EXPECT_FLOAT_EQ(s.unit->paramValue, 0.4f);
  EXPECT_FLOAT_EQ(s.bar->FillAmount(), 0.4f);
  EXPECT_TRUE(s.effect->IsPlaying());
}

}  // namespace
