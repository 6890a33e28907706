#include <gtest/gtest.h>

#include <climits>

#include "game/core/DebugGameParam.hpp"
#include "game/core/SO_Progression.hpp"

using namespace game;

namespace {

// Steps as large as a float holds, on records already at the top of the
// range: the live damage and reach end at INT_MAX instead of wrapping.
TEST(EnhanceStep, HugeStepsEndAtTheTopOfTheRange) {
  struct Case {
    float power;
    int attackMax;
    int enhances;
    int baseValue, baseMax;
    int attackValue, attackMaxAfter;
  };
  const Case cases[] = {
      {0.5f, 1, 3, 1, 5, 2, 8},  // the shipped step
      {3e38f, 1, 1, 1, 5, INT_MAX, 6},
      {1.0f, INT_MAX, 2, 1, 5, 3, INT_MAX},
      {1.0f, 1, 1, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {1e9f, 1000000, 10000, 1, 1, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EnhanceStep step;
    step.power = c.power;
    step.attackMax = c.attackMax;
    DebugGameParam record;
    record.attackValue = c.baseValue;
    record.attackMax = c.baseMax;
    const DebugGameParam live = step.Apply(record, c.enhances);
    EXPECT_EQ(live.attackValue, c.attackValue) << c.power << " x " << c.enhances;
    EXPECT_EQ(live.attackMax, c.attackMaxAfter) << c.attackMax << " x " << c.enhances;
  }
}

}  // namespace
