/*
 * Loads ZubCanvasLimitMax from JSON text and from the shipped asset, checking the four values, the
 * errors for bad input and that the default holds negative values, which mean no cap, whereas 0 is
 * a real cap.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace {

using activation_test::ExpectAssetError;
using Zubkit::ZubCanvasLimitMax;

TEST(ZubCanvasLimitMaxTest, ReadsAllFourCaps) {
  // The four values are distinct, so swapped fields would show, and each is exact in a float, so
  // plain equality is enough.
  const auto caps = engine::Assets::LoadText<ZubCanvasLimitMax>(
      R"({"top": 120, "bottom": 64.5, "left": -1, "right": 0})");
  EXPECT_EQ(caps.top, 120.0f);
  EXPECT_EQ(caps.bottom, 64.5f);
  EXPECT_EQ(caps.left, -1.0f);
  EXPECT_EQ(caps.right, 0.0f);
}

TEST(ZubCanvasLimitMaxTest, ABadAssetNamesTheFileAndTheJsonPath) {
  ExpectAssetError<ZubCanvasLimitMax>(R"({"top": 1, "bottom": 1, "left": -1})",
                                      "ZubCanvasLimitMax_NoRight.json", "'right'");
  ExpectAssetError<ZubCanvasLimitMax>(R"({"top": 1, "bottom": "none", "left": -1, "right": -1})",
                                      "ZubCanvasLimitMax_Text.json", "/bottom");
}

TEST(ZubCanvasLimitMaxTest, TheShippedDefaultCapsNothing) {
  // Never stepped: it collects log lines for the warning count below, so it has to exist before
  // the asset is loaded.
  testing_support::TestWorld t;
  const auto caps = engine::Assets::LoadData<ZubCanvasLimitMax>("ZubCanvasLimitMax_Default");
  for (const float cap : {caps.top, caps.bottom, caps.left, caps.right}) EXPECT_LT(cap, 0.0f);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
}

}  // namespace
