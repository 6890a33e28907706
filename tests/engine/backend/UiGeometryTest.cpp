/*
 * Checks the geometry helpers for UI images with plain numbers: rectangles sent through a matrix,
 * radial fills and fitting to an aspect ratio. Radial fills are judged by the area they cover and
 * the side they lie on, so the tests don't depend on how a shape is cut into quads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/UiGeometry.hpp"

namespace {

using engine::QuadVertex;
using engine::Rect;
using engine::Vector4;
namespace UiGeometry = engine::UiGeometry;

// Leaves positions as they are, so vertices can be compared with the input rect directly.
const engine::Matrix4x4 kIdentity{1.0f};
const Vector4 kUnitUv{0, 0, 1, 1};

// Area covered by quads that are either rectangles or triangles with a repeated corner.
float Area(const std::vector<QuadVertex>& v) {
  float area = 0.0f;
  // Written as q + 3 < size because size - 3 would wrap around for an empty, unsigned size.
  for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
    // Splits the quad into corners 0, 1, 2 and 0, 2, 3. A repeated corner makes one triangle flat,
    // and it adds zero.
    for (int t = 0; t < 2; ++t) {
      const auto& a = v[q].position;
      const auto& b = v[q + 1 + t].position;
      const auto& c = v[q + 2 + t].position;
      // The absolute value makes winding irrelevant, but overlapping quads count twice and would
      // show up as too much area.
      area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
  }
  return area;
}

struct RadialCase {
  const char* name;
  Rect rect;
  float amount;
  int origin;  // 0 bottom, 1 right, 2 top, 3 left
  bool clockwise;
  float area;
  // Every vertex lies on this side: sign of x and y (0: either).
  int xSide;
  int ySide;
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, CoversTheSweptPart) {
  const RadialCase& c = GetParam();
  std::vector<QuadVertex> out;
  UiGeometry::AppendRadial360(c.rect, kUnitUv, c.amount, c.origin, c.clockwise, kIdentity,
                              0xFFFFFFFFu, out);
  // Area alone can't tell the top-right quarter from the top-left one; the side checks below
  // settle that.
  EXPECT_NEAR(Area(out), c.area, 1e-3f);
  for (const QuadVertex& v : out) {
    if (c.xSide != 0) {
      // Multiplying by the sign turns both directions into one test: x = -0.5 with side -1 gives
      // 0.5. The small slack admits vertices on the axis.
      EXPECT_GE(v.position.x * static_cast<float>(c.xSide), -1e-4f);
    }
    if (c.ySide != 0) {
      EXPECT_GE(v.position.y * static_cast<float>(c.ySide), -1e-4f);
    }
  }
}

// Centred on the origin, so a coordinate's sign tells the half it lies in. The square's area is 4,
// the wide rect's 8.
const Rect kSquare{-1, -1, 2, 2};
const Rect kWide{-2, -1, 4, 2};

// EighthFromTop sweeps 0.125 * 360 = 45 degrees, which ends at the corner (1, 1): the triangle (0,
// 0), (0, 1), (1, 1) has area 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    ::testing::Values(
        RadialCase{"Empty", kSquare, 0.0f, 0, true, 0.0f, 0, 0},
        RadialCase{"Full", kSquare, 1.0f, 0, true, 4.0f, 0, 0},
        // From the top, clockwise on screen (y up): the top-right quarter.
        RadialCase{"QuarterFromTopClockwise", kSquare, 0.25f, 2, true, 1.0f, 1, 1},
        RadialCase{"QuarterFromTopCounter", kSquare, 0.25f, 2, false, 1.0f, -1, 1},
        // Half from the bottom, clockwise: up the left side.
        RadialCase{"HalfFromBottomClockwise", kSquare, 0.5f, 0, true, 2.0f, -1, 0},
        RadialCase{"HalfFromRightCounter", kSquare, 0.5f, 1, false, 2.0f, 0, 1},
        // Half of any rectangle is half its area; an eighth of a square is a triangle.
        RadialCase{"HalfOfAWideRectFromLeft", kWide, 0.5f, 3, true, 4.0f, 0, 1},
        RadialCase{"EighthFromTop", kSquare, 0.125f, 2, true, 0.5f, 1, 1},
        RadialCase{"ThreeQuarters", kSquare, 0.75f, 0, true, 3.0f, 0, 0},
        RadialCase{"AmountClamped", kSquare, 1.7f, 0, true, 4.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiGeometryTest, RectGoesThroughTheMatrixWithItsUvs) {
  const engine::Matrix4x4 m = engine::TRS({100, 50, 0}, engine::quat::identity, {2, 2, 1});
  std::vector<QuadVertex> out;
  UiGeometry::AppendRect({-10, -5, 20, 10}, {0.25f, 0.5f, 0.75f, 1.0f}, m, 0x11223344u, out);
  ASSERT_EQ(out.size(), 4u);
  // The lower corner: -10 * 2 + 100 = 80 and -5 * 2 + 50 = 40. The opposite corner (10, 5) gives
  // 120 and 60.
  EXPECT_FLOAT_EQ(out[0].position.x, 80.0f);
  EXPECT_FLOAT_EQ(out[0].position.y, 40.0f);
  EXPECT_FLOAT_EQ(out[2].position.x, 120.0f);
  EXPECT_FLOAT_EQ(out[2].position.y, 60.0f);
  EXPECT_FLOAT_EQ(out[0].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(out[2].uv.y, 1.0f);
  EXPECT_EQ(out[3].rgba, 0x11223344u);
}

TEST(UiGeometryTest, RadialUvsFollowPositions) {
  std::vector<QuadVertex> out;
  // 0.3 of a turn is 108 degrees, so the sweep ends partway along a side and its last vertex needs
  // an interpolated uv.
  UiGeometry::AppendRadial360({0, 0, 10, 10}, {0, 0, 1, 1}, 0.3f, 0, true, kIdentity, 0u, out);
  // Without vertices the loop below would pass without checking anything.
  ASSERT_FALSE(out.empty());
  for (const QuadVertex& v : out) {
    EXPECT_NEAR(v.uv.x, v.position.x / 10.0f, 1e-5f);
    EXPECT_NEAR(v.uv.y, v.position.y / 10.0f, 1e-5f);
  }
}

TEST(UiGeometryTest, FitAspectKeepsTheCentreAndTheShape) {
  const Rect fit = UiGeometry::FitAspect({0, 0, 200, 100}, {50, 50});
  // The height is the limit: a square shape in 200 x 100 becomes 100 x 100 and is centred at x =
  // 100.
  EXPECT_FLOAT_EQ(fit.width, 100.0f);
  EXPECT_FLOAT_EQ(fit.height, 100.0f);
  EXPECT_FLOAT_EQ(fit.center().x, 100.0f);
  EXPECT_FLOAT_EQ(fit.center().y, 50.0f);
  // A zero size has no aspect ratio, so the rect has to come back unchanged.
  const Rect same = UiGeometry::FitAspect({0, 0, 200, 100}, {0, 0});
  EXPECT_EQ(same, (Rect{0, 0, 200, 100}));
}

}  // namespace
