#pragma once
// Whole-number arithmetic for game values that come from data or a save file:
// every result stays inside int, stopping at the nearest end instead of
// wrapping (signed overflow is undefined behaviour, and a wrapped total is a
// wrong total). Hit points, item totals, prices, press and upgrade counts and
// scores all go through these wherever they add, subtract or multiply.
//
//   HP = SaturatingSub(HP, damage);          // a huge hit ends at INT_MIN, never wraps
//   const int ticks = SaturatingFloor(t);    // any float, NaN included, to an int
#include <climits>
#include <cmath>

namespace game {

constexpr int SaturatingAdd(int a, int b) {
  int r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? INT_MAX : INT_MIN;
}

constexpr int SaturatingSub(int a, int b) {
  int r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? INT_MAX : INT_MIN;
}

constexpr int SaturatingMul(int a, int b) {
  int r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
}

// -INT_MIN has no int: it ends at INT_MAX.
constexpr int SaturatingNegate(int a) { return a == INT_MIN ? INT_MAX : -a; }

// A real number as an int, clamped to int's range; NaN gives 0. A plain cast
// of a value outside the range is undefined behaviour.
inline int SaturatingToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
inline int SaturatingFloor(double v) { return SaturatingToInt(std::floor(v)); }
inline int SaturatingCeil(double v) { return SaturatingToInt(std::ceil(v)); }

}  // namespace game
