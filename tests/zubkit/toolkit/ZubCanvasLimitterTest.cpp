#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/ZubCanvasLimitter.hpp"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Zubkit::ZubCanvasLimitMax;
using Zubkit::ZubCanvasLimitter;

// A root canvas scaled to the window (reference 1080 x 1920, matching width)
// and a panel stretched over it that carries the limiter.
struct LimiterScene {
  LimiterScene(engine::Vector2Int screen, std::optional<ZubCanvasLimitMax> caps) {
    t.world.SetScreenSize(screen);
    engine::SceneObject* root = t.world.CreateObject("canvas");
    root->AddComponent<engine::CanvasScaler>();
    canvas = root->AddComponent<engine::Canvas>();
    activation_test::Build(
        t.world, "safe",
        [&](engine::SceneObject& o) {
          panel = o.AddComponent<RectTransform>();
          panel->SetAnchors({0, 0}, {1, 1});
          panel->SetOffsetMin({0, 0});
          panel->SetOffsetMax({0, 0});
          limiter = o.AddComponent<ZubCanvasLimitter>();
          if (caps) limiter->limitMax = std::make_shared<const ZubCanvasLimitMax>(*caps);
        },
        &canvas->GetTransform());
  }
  testing_support::TestWorld t;
  engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  ZubCanvasLimitter* limiter = nullptr;
};

ZubCanvasLimitMax Caps(float top, float bottom) {
  ZubCanvasLimitMax caps;
  caps.top = top;
  caps.bottom = bottom;
  return caps;
}

struct LimitCase {
  const char* name;
  engine::Vector2Int screen;
  std::optional<ZubCanvasLimitMax> caps;
  float lower, upper;         // insets in canvas units
  float bandBottom, bandTop;  // the panel's edges on screen, in pixels
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ZubCanvasLimitterTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ZubCanvasLimitterTest, InsetsTheBandBeyondNineBySixteenOnCreation) {
  const LimitCase& c = GetParam();
  LimiterScene s(c.screen, c.caps);
  // Once right away and once after a frame's layout pass.
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_FLOAT_EQ(s.panel->OffsetMin().x, 0.0f);
    EXPECT_NEAR(s.panel->OffsetMin().y, c.lower, 1e-3f);
    EXPECT_FLOAT_EQ(s.panel->OffsetMax().x, 0.0f);
    EXPECT_NEAR(s.panel->OffsetMax().y, -c.upper, 1e-3f);
    const engine::Rect band = s.panel->WorldRect();
    EXPECT_NEAR(band.xMin(), 0.0f, 1e-2f);
    EXPECT_NEAR(band.xMax(), static_cast<float>(c.screen.x), 1e-2f);
    EXPECT_NEAR(band.yMin(), c.bandBottom, 1e-2f);
    EXPECT_NEAR(band.yMax(), c.bandTop, 1e-2f);
    s.t.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ZubCanvasLimitterTest,
    ::testing::Values(
        // (2400 - 1920) / 2 = 240 px on each edge, at one pixel per unit.
        LimitCase{"Tall1080x2400", {1080, 2400}, std::nullopt, 240, 240, 240, 2160},
        LimitCase{"Exact1080x1920", {1080, 1920}, std::nullopt, 0, 0, 0, 1920},
        // Wider than 9:16: nothing to trim.
        LimitCase{"Wide1080x1600", {1080, 1600}, std::nullopt, 0, 0, 0, 1600},
        // Half a pixel per unit: 120 px of excess are 240 units.
        LimitCase{"HalfScale540x1200", {540, 1200}, std::nullopt, 240, 240, 120, 1080},
        // 4/3 pixels per unit: 320 px are 240 units.
        LimitCase{"Scaled1440x3200", {1440, 3200}, std::nullopt, 240, 240, 320, 2880},
        LimitCase{"NoCaps", {1080, 2400}, Caps(-1, -1), 240, 240, 240, 2160},
        // top caps the lower inset, bottom the upper one.
        LimitCase{"TopCapsTheLowerInset", {1080, 2400}, Caps(100, -1), 100, 240, 100, 2160},
        LimitCase{"BottomCapsTheUpperInset", {1080, 2400}, Caps(-1, 50), 240, 50, 240, 2350},
        LimitCase{"CapsAboveTheExcess", {1080, 2400}, Caps(300, 240), 240, 240, 240, 2160},
        LimitCase{"ZeroCaps", {1080, 2400}, Caps(0, 0), 0, 0, 0, 2400},
        // Caps are canvas units too: 100 units at half scale are 50 px.
        LimitCase{"CapAtHalfScale", {540, 1200}, Caps(100, -1), 100, 240, 50, 1080}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(ZubCanvasLimitterClearTest, ClearLimitLogsAndRestoresTheFullRectangle) {
  LimiterScene s({1080, 2400}, std::nullopt);
  ASSERT_NEAR(s.panel->OffsetMin().y, 240.0f, 1e-3f);
  // The line is info level, which test runs may filter out.
  const engine::LogLevel level = engine::Log::MinLevel();
  engine::Log::SetMinLevel(engine::LogLevel::Info);
  s.limiter->ClearLimit();
  engine::Log::SetMinLevel(level);
  ASSERT_EQ(s.t.logs.size(), 1u);
  EXPECT_EQ(s.t.logs[0].text, "CanvasLimitter.ClearLimit");
  EXPECT_EQ(s.panel->OffsetMin(), Vector2(0, 0));
  EXPECT_EQ(s.panel->OffsetMax(), Vector2(0, 0));
  EXPECT_NEAR(s.panel->WorldRect().yMin(), 0.0f, 1e-2f);
  EXPECT_NEAR(s.panel->WorldRect().yMax(), 2400.0f, 1e-2f);
  // And SetLimit puts the band back.
  s.limiter->SetLimit();
  EXPECT_NEAR(s.panel->WorldRect().yMin(), 240.0f, 1e-2f);
}

}  // namespace
