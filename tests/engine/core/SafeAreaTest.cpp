/*
 * Runs a table of insets through a 1080 by 2340 world; y counts from the bottom, so top 120 and
 * bottom 60 give y 60 and height 2340 - 180 = 2160.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"

namespace {

using engine::Rect;
using engine::ScreenInsets;

TEST(SafeAreaTest, InsetsShrinkTheScreenAndNeverTurnItInsideOut) {
  // In the last row 2000 + 1000 exceeds 2340, so the height stops at 0.
  const struct {
    ScreenInsets insets;
    Rect expected;
  } rows[] = {
      {{}, {0.0f, 0.0f, 1080.0f, 2340.0f}},
      {{.top = 120.0f, .bottom = 60.0f}, {0.0f, 60.0f, 1080.0f, 2160.0f}},
      {{.left = 40.0f, .right = 50.0f}, {40.0f, 0.0f, 990.0f, 2340.0f}},
      {{.top = 2000.0f, .bottom = 1000.0f}, {0.0f, 1000.0f, 1080.0f, 0.0f}},
  };
  engine::World world;
  world.SetScreenSize({1080, 2340});
  for (const auto& row : rows) {
    world.SetSafeAreaInsets(row.insets);
    EXPECT_EQ(world.SafeArea(), row.expected) << row.insets.top << " " << row.insets.bottom;
  }
}

}  // namespace
