/*
 * Loads block tables from JSON text and checks the three things a table offers: rows tied to
 * registered templates, lookup by kind, and a draw weighted by rate. Row builds one table row and
 * the fixture's Load wraps the rows and parses them, so each test states only the values it cares
 * about. Templates have to be registered before a table is loaded, because a row naming an unknown
 * one is an error. The last test covers the registry on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/World.hpp"
#include "game/field/SO_BlockData.hpp"
#include "game/field/TemplateRegistry.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

// Pastes the names into the JSON unescaped, so they must hold no quotes or backslashes.
std::string Row(const std::string& name, const std::string& tmpl, const std::string& type, int rate,
                int maxHP = 3) {
  return R"({"blockName":")" + name + R"(","blockTemplate":")" + tmpl + R"(","blockType":")" +
         type + R"(","rate":)" + std::to_string(rate) + R"(,"maxHP":)" + std::to_string(maxHP) +
         R"(,"itemIndex":1,"itemCount":3})";
}

class SO_BlockDataTest : public ::testing::Test {
 protected:
  // Runs before each test, so the names are there again even after another test has cleared the
  // registry. The builds are empty because these tests only look at the templates and never
  // instantiate them.
  SO_BlockDataTest() {
    TemplateRegistry::Register({"Block_Stone", [](SceneObject&) {}});
    TemplateRegistry::Register({"Block_Gold", [](SceneObject&) {}});
    TemplateRegistry::Register({"Block_Chest", [](SceneObject&) {}});
  }
  static SO_BlockData Load(const std::string& rows) {
    return Assets::LoadText<SO_BlockData>(R"({"blockData":[)" + rows + "]}", "SO_BlockData.json");
  }
  // Gives the message of the AssetError, or an empty string if the table loads. An empty string
  // contains none of the expected texts, so a bad table that slips through still fails its test.
  static std::string ErrorOf(const std::string& rows) {
    try {
      Load(rows);
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SO_BlockDataTest, ReadsRowsWithTheirTemplatesAndLooksKindsUp) {
  // The rates 50, 30, 20 and 0 add up to the required 100. A row with rate 0 is valid: it takes no
  // share of the draw but can still be looked up by kind.
  const SO_BlockData so =
      Load(Row("Stone", "Block_Stone", "Stone", 50) + "," +
           Row("Gold", "Block_Gold", "Gold", 30, 7) + "," + Row("Gold2", "Block_Gold", "Gold", 20) +
           "," + Row("Chest", "Block_Chest", "TreasureChest", 0));
  ASSERT_EQ(so.blockData.size(), 4u);
  EXPECT_EQ(so.blockData[0].blockTemplate.name, "Block_Stone");
  EXPECT_TRUE(static_cast<bool>(so.blockData[0].blockTemplate));
  EXPECT_EQ(so.blockData[3].blockType, BlockType::TreasureChest);
  EXPECT_EQ(static_cast<int>(so.blockData[3].blockType), 100);
  ASSERT_NE(so.GetBlockData(BlockType::Gold), nullptr);
  EXPECT_EQ(so.GetBlockData(BlockType::Gold)->maxHP, 7);  // the first Gold row
  EXPECT_EQ(so.GetBlockData(BlockType::Blue), nullptr);
}

TEST_F(SO_BlockDataTest, WeightedDrawWalksTheRunningSum) {
  const SO_BlockData so =
      Load(Row("A", "Block_Stone", "Stone", 50) + "," + Row("B", "Block_Gold", "Gold", 30) + "," +
           Row("C", "Block_Gold", "Red", 20));
  struct Case {
    int from, to;
    BlockType kind;
  };
  // The running sums are 50, 80 and 100, and a row owns the numbers below its sum that earlier
  // rows left. So 49 is the last Stone, 50 the first Gold and 80 the first Red.
  for (const Case c : {Case{0, 49, BlockType::Stone}, Case{50, 79, BlockType::Gold},
                       Case{80, 99, BlockType::Red}}) {
    for (int r = c.from; r <= c.to; ++r) {
      ASSERT_NE(so.GetBlock_ForDraw(r), nullptr) << r;
      EXPECT_EQ(so.GetBlock_ForDraw(r)->blockType, c.kind) << r;
    }
  }
  EXPECT_EQ(so.GetBlock_ForDraw(100), nullptr);  // past the total

  testing_support::TestWorld t;
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 1000; ++i) {
    const BlockType k = so.GetBlock_Random()->blockType;
    ++seen[k == BlockType::Stone ? 0 : k == BlockType::Gold ? 1 : 2];
  }
  // Over 1000 draws the standard deviation is at most about 16, so a margin of 60 leaves room for
  // chance but not for a wrong weight.
  EXPECT_NEAR(seen[0], 500, 60);
  EXPECT_NEAR(seen[1], 300, 60);
  EXPECT_NEAR(seen[2], 200, 60);
}

TEST_F(SO_BlockDataTest, BadTablesAreAssetErrorsNamingFileAndPlace) {
  struct Case {
    std::string rows;
    std::string says;
  };
  // A fault in one field is reported with its path and zero-based row, a wrong sum with the total
  // only. The row with rate -10 also spoils the sum (100 - 10 = 90), yet the message must point at
  // the rate.
  const Case cases[] = {
      {Row("A", "Block_Nowhere", "Stone", 100),
       "/blockData/0/blockTemplate: unknown template 'Block_Nowhere'"},
      {Row("A", "Block_Stone", "Stone", 60) + "," + Row("B", "Block_Gold", "Gold", 39),
       "total 99, not 100"},
      {Row("A", "Block_Stone", "Stone", 100, 0),
       "/blockData/0/maxHP: expected a whole number from 1 to 1000000, got 0"},
      {Row("A", "Block_Stone", "Diamond", 100), "/blockData/0/blockType: unknown value 'Diamond'"},
      {Row("A", "Block_Stone", "Stone", 100) + "," + Row("B", "Block_Gold", "Gold", -10),
       "/blockData/1/rate: expected a whole number from 0 to 100, got -10"},
      {"", "total 0, not 100"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.rows);
    EXPECT_NE(error.find("SO_BlockData.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(TemplateRegistry, FindsByNameAndLaterRegistrationsReplace) {
  int built = 0;
  TemplateRegistry::Register({"Registry_Test", [&](SceneObject&) { built = 1; }});
  TemplateRegistry::Register({"Registry_Test", [&](SceneObject&) { built = 2; }});
  EXPECT_EQ(TemplateRegistry::Find("Registry_Missing"), nullptr);
  const Template* found = TemplateRegistry::Find("Registry_Test");
  ASSERT_NE(found, nullptr);
  testing_support::TestWorld t;
  // Running the build is what shows which registration was kept: the second sets built to 2.
  t.world.Instantiate(*found);
  EXPECT_EQ(built, 2);
  TemplateRegistry::Clear();  // its builds point at this test's locals
  EXPECT_EQ(TemplateRegistry::Find("Registry_Test"), nullptr);
}

}  // namespace
