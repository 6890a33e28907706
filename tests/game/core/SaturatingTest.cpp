/*
 * Feeds tables of operands to the saturating integer operations and the real-to-int conversions
 * and compares each result with one worked out by hand. Many rows sit at the ends of int's range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/Saturating.hpp"

using namespace game;

namespace {

constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;

TEST(Saturating, IntegerOperationsStopAtTheEndsOfTheRange) {
  struct Case {
    char op;
    int a, b, want;
  };
  // 0 - kMin is 2147483648, one past kMax, so it stops at kMax, as does negating kMin. 65536 *
  // 65536 is 2^32; wrapped to 32 bits it would read 0.
  const Case cases[] = {
      {'+', 2, 3, 5},
      {'+', kMax, 1, kMax},
      {'+', kMax, kMax, kMax},
      {'+', kMin, -1, kMin},
      {'+', kMax, kMin, -1},
      {'-', 2, 3, -1},
      {'-', kMin, 1, kMin},
      {'-', 3, kMin, kMax},
      {'-', kMax, -1, kMax},
      {'-', 0, kMin, kMax},
      {'*', 6, 7, 42},
      {'*', kMax, 2, kMax},
      {'*', kMax, -2, kMin},
      {'*', kMin, -1, kMax},
      {'*', -65536, 65536, kMin},
      {'*', 65536, 65536, kMax},
      {'*', 0, kMin, 0},
      {'n', 5, 0, -5},
      {'n', kMin, 0, kMax},
      {'n', kMax, 0, -kMax},
  };
  for (const Case& c : cases) {
    int got = 0;
    switch (c.op) {
      case '+':
        got = SaturatingAdd(c.a, c.b);
        break;
      case '-':
        got = SaturatingSub(c.a, c.b);
        break;
      case '*':
        got = SaturatingMul(c.a, c.b);
        break;
      default:
        got = SaturatingNegate(c.a);
        break;
    }
    EXPECT_EQ(got, c.want) << c.a << " " << c.op << " " << c.b;
  }
}

TEST(Saturating, RealNumbersBecomeIntsInRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    int floor, ceil;
  };
  // -2.5 tells a floor from truncation, which gives -2. 2147483646.5 is exact in a double and its
  // ceiling is kMax itself, so neither result needs clamping. NaN gives 0.
  const Case cases[] = {
      {2.5, 2, 3},
      {-2.5, -3, -2},
      {3e9, kMax, kMax},
      {-3e9, kMin, kMin},
      {1e300, kMax, kMax},
      {kInf, kMax, kMax},
      {-kInf, kMin, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {2147483646.5, 2147483646, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingFloor(c.v), c.floor) << c.v;
    EXPECT_EQ(SaturatingCeil(c.v), c.ceil) << c.v;
  }
}

}  // namespace
