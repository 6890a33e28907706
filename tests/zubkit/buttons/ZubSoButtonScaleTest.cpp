/*
 * Loads button looks from JSON text and checks the scale, colour and duration each returns for a
 * state. Values outside the single animation states, such as ON, OFF or two states combined, fall
 * back to fixed defaults. The remaining tests cover default construction, the error for a missing
 * field and the shipped assets.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"

namespace {

using Zubkit::ButtonAnimationEvent;
using Zubkit::ZubSoButtonScale;
using Zubkit::ZubSoButtonTint;
using Ev = ButtonAnimationEvent;

// Each number is different, so a lookup that reads the wrong field shows up. There is no
// First_duration here: it is 0 without being loaded.
constexpr const char* kScaleJson = R"({
  "First_scale": 0.1, "Idle_duration": 11, "Idle_scale": 1.1, "Hover_duration": 12,
  "Hover_scale": 1.2, "Down_duration": 13, "Down_scale": 1.3, "Cancel_duration": 14,
  "Cancel_scale": 1.4, "Click_duration": 15, "Click_scale": 1.5, "Disable_duration": 16,
  "Disable_scale": 1.6})";

struct Lookup {
  Ev ev;
  float scale;
  int duration;
};

TEST(ZubSoButtonScaleTest, LookupsByStateAndForAnythingElse) {
  const auto so = engine::Assets::LoadText<ZubSoButtonScale>(kScaleJson);
  // The last three rows are the fallback, scale 1 and 100 ms. Idle | Hover matches neither state,
  // so it gets no mix of 1.1 and 1.2.
  const Lookup table[] = {
      {Ev::First, 0.1f, 0},    {Ev::Idle, 1.1f, 11},
      {Ev::Hover, 1.2f, 12},   {Ev::Down, 1.3f, 13},
      {Ev::Cancel, 1.4f, 14},  {Ev::Click, 1.5f, 15},
      {Ev::Disable, 1.6f, 16}, {Ev::ON, 1.0f, 100},
      {Ev::OFF, 1.0f, 100},    {Ev::Idle | Ev::Hover, 1.0f, 100},
  };
  for (const Lookup& l : table) {
    SCOPED_TRACE(Zubkit::ToString(l.ev));
    EXPECT_FLOAT_EQ(so.GetScale(l.ev), l.scale);
    EXPECT_EQ(so.GetMiliDuration(l.ev), l.duration);
  }
  EXPECT_EQ(so.First_duration(), 0);
  EXPECT_EQ(so.Click(), "Click");
  EXPECT_EQ(so.First(), "First");
}

TEST(ZubSoButtonScaleTest, ConstructedDefaultsAreOneAndAHundredMilliseconds) {
  const ZubSoButtonScale so;
  for (Ev ev : Zubkit::kButtonAnimationEvents) {
    EXPECT_FLOAT_EQ(so.GetScale(ev), 1.0f);
    // First is the exception to the 100 ms default, as its duration is 0 for a constructed look
    // too.
    EXPECT_EQ(so.GetMiliDuration(ev), ev == Ev::First ? 0 : 100);
  }
}

TEST(ZubSoButtonScaleTest, AMissingFieldIsAnErrorNamingIt) {
  try {
    // The second argument is the name the error message must carry, along with the first field
    // found missing after First_scale.
    engine::Assets::LoadText<ZubSoButtonScale>(R"({"First_scale": 1})", "look.json");
    FAIL() << "expected an AssetError";
  } catch (const engine::AssetError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("look.json"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Idle_duration"));
  }
}

// The colours come in four forms: hex with or without alpha, and arrays of three or four numbers.
// Without an alpha the colour is opaque, so [1, 1, 0] equals (1, 1, 0, 1), and the 80 ending
// Down_color is 128 of 255.
TEST(ZubSoButtonTintTest, ColoursByStateAndClearForAnythingElse) {
  const auto so = engine::Assets::LoadText<ZubSoButtonTint>(R"({
    "First_color": "#000000", "Idle_duration": 21, "Idle_color": "#FF0000",
    "Hover_duration": 22, "Hover_color": [0, 1, 0, 1], "Down_duration": 23,
    "Down_color": "#0000FF80", "Cancel_duration": 24, "Cancel_color": "#FFFFFF",
    "Click_duration": 25, "Click_color": [1, 1, 0], "Disable_duration": 26,
    "Disable_color": "#808080"})");
  EXPECT_EQ(so.GetColor(Ev::First), engine::Color::Black());
  EXPECT_EQ(so.GetColor(Ev::Idle), engine::Color::Red());
  EXPECT_EQ(so.GetColor(Ev::Hover), engine::Color::Green());
  EXPECT_FLOAT_EQ(so.GetColor(Ev::Down).a, 128.0f / 255.0f);
  EXPECT_EQ(so.GetColor(Ev::Click), engine::Color(1, 1, 0, 1));
  EXPECT_EQ(so.GetColor(Ev::ON), engine::Color::Clear());
  EXPECT_EQ(so.GetColor(Ev::Down | Ev::Click), engine::Color::Clear());
  EXPECT_EQ(so.GetMiliDuration(Ev::First), 0);
  EXPECT_EQ(so.GetMiliDuration(Ev::Disable), 26);
  EXPECT_EQ(so.GetMiliDuration(Ev::ON), 100);
  EXPECT_EQ(ZubSoButtonTint().GetColor(Ev::Cancel), engine::Color::White());
}

TEST(ZubSoButtonAssetsTest, TheShippedLooksLoadCleanly) {
  testing_support::TestWorld t;
  // The results are dropped on purpose: a missing field would throw and fail the test, and a stray
  // one would raise the warning count.
  engine::Assets::LoadData<ZubSoButtonScale>("ZubSoButtonScale_Default");
  engine::Assets::LoadData<ZubSoButtonScale>("ZubSoButtonScale_PopIn");
  engine::Assets::LoadData<ZubSoButtonTint>("ZubSoButtonTint_Default");
  engine::Assets::LoadData<ZubSoButtonTint>("ZubSoButtonTint_Item");
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);  // no stray fields
}

}  // namespace
