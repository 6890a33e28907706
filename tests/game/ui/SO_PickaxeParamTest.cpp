/*
 * Checks the pickaxe table at three levels: lookups on rows built in code, parsing of inline JSON,
 * and the balance of the data the game ships with. The lookup tests touch no asset, while the last
 * test loads the real table by name, so a change to that data alone can make it fail. Icons are
 * compared by sprite reference against PickaxeIcons, which hands back the same reference for the
 * same name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.hpp"
#include "game/core/SO_DebugGameParam.hpp"
#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/SO_PickaxeParam.hpp"

using namespace engine;
using namespace game;

namespace {

// Takes power before speed. The first two rows hold three different numbers each, so a lookup that
// swapped two fields would return a wrong value rather than pass by luck.
PickaxeData Row(int index, float pwr, float speed, float area) {
  PickaxeData d;
  d.itemIndex = index;
  d.param_base_pwr = pwr;
  d.param_base_speed = speed;
  d.param_base_areaSize = area;
  return d;
}

TEST(SO_PickaxeParam, ParamsComeFromTheFirstMatchingRowByTypeNotByFieldOrder) {
  SO_PickaxeParam so;
  // Index 1 appears twice. The 0.9 values belong to the second of the two and must not come back
  // from a lookup.
  so.itemData = {Row(0, 0.1f, 0.2f, 0.3f), Row(1, 0.4f, 0.5f, 0.6f), Row(1, 0.9f, 0.9f, 0.9f)};
  struct Case {
    int index;
    UpgradeParamType type;
    float value;
  };
  for (const Case& c :
       {Case{0, UpgradeParamType::Speed, 0.2f}, Case{0, UpgradeParamType::Power, 0.1f},
        Case{0, UpgradeParamType::AreaSize, 0.3f}, Case{1, UpgradeParamType::Speed, 0.5f},
        Case{1, UpgradeParamType::Power, 0.4f}, Case{2, UpgradeParamType::Speed, 0.0f},  // no row
        Case{0, static_cast<UpgradeParamType>(3), 0.0f}}) {
    EXPECT_FLOAT_EQ(so.GetPickaxeParam(c.index, c.type), c.value)
        << c.index << " " << static_cast<int>(c.type);
  }
  // Comparing addresses shows that the result points into the table itself, at the first row with
  // index 1, and is not a copy.
  EXPECT_EQ(so.GetPickaxeData(1), &so.itemData[1]);
  EXPECT_EQ(so.GetPickaxeData(7), nullptr);
}

TEST(SO_PickaxeParam, ReadsRowsStrictly) {
  const auto so = Assets::LoadText<SO_PickaxeParam>(R"({"itemData": [
      {"itemIndex": 4, "itemName": "Test Pick", "icon": "pickaxe_iron",
       "param_base_pwr": 0.25, "param_base_speed": 0.5, "param_base_areaSize": 1}]})");
  ASSERT_EQ(so.itemData.size(), 1u);
  const PickaxeData& d = so.itemData[0];
  EXPECT_EQ(d.itemIndex, 4);
  EXPECT_EQ(d.itemName, "Test Pick");
  EXPECT_EQ(d.icon, PickaxeIcons::Get("pickaxe_iron"));
  EXPECT_FLOAT_EQ(d.param_base_pwr, 0.25f);
  EXPECT_FLOAT_EQ(d.param_base_speed, 0.5f);
  EXPECT_FLOAT_EQ(d.param_base_areaSize, 1.0f);

  struct Bad {
    const char* row;
    const char* message;
  };
  // Left without the area field and the closing brace; each case below supplies the rest. The
  // empty case therefore tests a missing field, the other two a value just outside 0 to 1.
  const std::string good =
      R"("itemIndex": 0, "itemName": "P", "icon": "pickaxe_wood", "param_base_pwr": 0.1,
         "param_base_speed": 0.1)";
  for (const Bad& bad : {Bad{R"(, "param_base_areaSize": 1.5)", "param_base_areaSize is 1.5"},
                         Bad{R"(, "param_base_areaSize": -0.1)", "param_base_areaSize is -0.1"},
                         Bad{"", "param_base_areaSize"}}) {
    const std::string text = "{\"itemData\": [{" + good + bad.row + "}]}";
    try {
      Assets::LoadText<SO_PickaxeParam>(text, "SO_PickaxeParam.json");
      // ADD_FAILURE records the failure without leaving the loop, so the remaining cases still
      // run.
      ADD_FAILURE() << "loaded " << bad.row;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("/itemData/0"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Assets::LoadText<SO_PickaxeParam>(R"({"itemData": [{"itemIndex": 0,
      "itemName": "P", "icon": "pickaxe_gold", "param_base_pwr": 0, "param_base_speed": 0,
      "param_base_areaSize": 0}]})"),
               AssetError);
}

// The shipped table: one row per swing model (0, 1, 2 in order, as the
// parameter sets number their pickaxes), each with its own picture, and every
// upgrade raises every bar above where two enhances left it.
TEST(SO_PickaxeParam, TheShippedTableCoversTheSwingModelsAndEveryBarClimbs) {
  const auto so = Assets::LoadData<SO_PickaxeParam>("SO_PickaxeParam");
  ASSERT_GE(so.itemData.size(), 3u);
  // This fixes the room between rows: after a value of 0.1 the next row needs more than 0.3, and
  // no value may pass 0.8.
  constexpr float kEnhanced = 0.1f * 2;  // two enhances before each upgrade
  for (std::size_t i = 0; i < so.itemData.size(); ++i) {
    const PickaxeData& row = so.itemData[i];
    EXPECT_EQ(row.itemIndex, static_cast<int>(i));
    EXPECT_FALSE(row.itemName.empty());
    EXPECT_NE(row.icon, nullptr);
    for (const auto type :
         {UpgradeParamType::Speed, UpgradeParamType::Power, UpgradeParamType::AreaSize}) {
      const float v = SO_PickaxeParam::ParamOf(row, type);
      EXPECT_LE(v + kEnhanced, 1.0f) << i;  // the bar never overflows
      if (i > 0) {
        EXPECT_GT(v, SO_PickaxeParam::ParamOf(so.itemData[i - 1], type) + kEnhanced) << i;
      }
    }
  }
  EXPECT_EQ(so.itemData[0].icon, PickaxeIcons::Get("pickaxe_wood"));
  EXPECT_EQ(so.itemData[1].icon, PickaxeIcons::Get("pickaxe_iron"));
  EXPECT_EQ(so.itemData[2].icon, PickaxeIcons::Get("pickaxe_crystal"));
}

}  // namespace
