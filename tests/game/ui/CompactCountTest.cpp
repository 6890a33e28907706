/*
 * Checks that counts are cut, not rounded, to short text: below ten units one decimal stays unless
 * it is zero, and negative values keep their sign.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/ui/CompactCount.hpp"

namespace {

TEST(CompactCountTest, NotationTable) {
  const struct {
    std::int64_t value;
    const char* text;
  } rows[] = {
      {0, "0"},          {999, "999"},        {1'000, "1K"},       {1'250, "1.2K"},
      {1'999, "1.9K"},   {12'345, "12K"},     {999'950, "999K"},   {999'999, "999K"},
      {1'000'000, "1M"}, {1'200'000, "1.2M"}, {3'456'789, "3.4M"}, {INT_MAX, "2.1B"},
      {-1'250, "-1.2K"}, {-7, "-7"},          {INT_MIN, "-2.1B"},
  };
  // 999'950 must stay 999K; rounding would carry it over.
  for (const auto& row : rows) EXPECT_EQ(game::CompactCount(row.value), row.text) << row.value;
}

}  // namespace
