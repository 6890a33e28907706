/*
 * Checks how a colour asset is parsed from hex strings and number arrays, which errors a bad one
 * gives, and that the shipped assets load. The first two tests work on JSON text given here, and
 * the last loads assets by name.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/ColorSo.hpp"

namespace {

using activation_test::ExpectAssetError;
using Zubkit::ColorSo;

TEST(ColorSoTest, ReadsHexWithAndWithoutAlphaAndArrays) {
  struct Row {
    const char* json;
    engine::Color color;
  };
  // Hex pairs are divided by 255, so the alpha 80 is 128 / 255, a little over one half.
  const Row rows[] = {
      {R"({"color": "#FF0000"})", engine::Color::Red()},
      {R"({"color": "#00FF0080"})", engine::Color(0, 1, 0, 128.0f / 255.0f)},
      {R"({"color": [0.25, 0.5, 0.75, 0.5]})", engine::Color(0.25f, 0.5f, 0.75f, 0.5f)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.json);
    EXPECT_EQ(engine::Assets::LoadText<ColorSo>(r.json).color, r.color);
  }
}

TEST(ColorSoTest, ABadAssetNamesTheFileAndTheJsonPath) {
  // A misspelt key is reported by the name of the field that was expected, whereas a bad value is
  // reported by its JSON path.
  ExpectAssetError<ColorSo>(R"({"colour": "#FFFFFF"})", "ColorSo_Typo.json", "'color'");
  ExpectAssetError<ColorSo>(R"({"color": "gold"})", "ColorSo_Word.json", "/color");
  ExpectAssetError<ColorSo>(R"({"color": [1, 0]})", "ColorSo_Short.json", "/color");
}

TEST(ColorSoTest, TheShippedColoursLoadCleanlyAndOpaque) {
  // Created before the loads because its log is what the warning count at the end reads.
  testing_support::TestWorld t;
  for (const char* name : {"ColorSo_Accent", "ColorSo_Muted", "ColorSo_Alert"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(engine::Assets::LoadData<ColorSo>(name).color.a, 1.0f);
  }
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);  // no stray fields
}

}  // namespace
