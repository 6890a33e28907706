#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasScaler.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::CanvasScaler;

// The scaler keeps its last factor: after any change it answers what a scaler
// made with the new settings answers, to the bit.
TEST(CanvasScaler, KeptFactorFollowsEveryChange) {
  struct Step {
    const char* name;
    std::function<void(CanvasScaler&)> change;
    engine::Vector2Int screen;
  };
  const Step steps[] = {
      {"first ask", [](CanvasScaler&) {}, {1080, 1920}},
      {"same again", [](CanvasScaler&) {}, {1080, 1920}},
      {"screen", [](CanvasScaler&) {}, {720, 1600}},
      {"match", [](CanvasScaler& s) { s.SetMatchWidthOrHeight(0.7f); }, {720, 1600}},
      {"reference",
       [](CanvasScaler& s) {
         s.SetReferenceResolution({800, 1200});
       },
       {720, 1600}},
      {"constant size",
       [](CanvasScaler& s) {
         s.SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
         s.SetConstantScaleFactor(3.0f);
       },
       {720, 1600}},
      {"back to screen size",
       [](CanvasScaler& s) { s.SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize); },
       {720, 1600}},
      {"empty screen", [](CanvasScaler&) {}, {0, 1600}},
  };
  testing_support::TestWorld t;
  auto* kept = t.world.CreateObject("kept")->AddComponent<CanvasScaler>();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.change(*kept);
    // A scaler made now with the same settings has nothing kept to answer from.
    auto* other = t.world.CreateObject("other")->AddComponent<CanvasScaler>();
    other->SetScaleMode(kept->GetScaleMode());
    other->SetReferenceResolution(kept->ReferenceResolution());
    other->SetMatchWidthOrHeight(kept->MatchWidthOrHeight());
    other->SetConstantScaleFactor(kept->ConstantScaleFactor());
    EXPECT_EQ(kept->ScaleFactorFor(s.screen), other->ScaleFactorFor(s.screen));
  }
}

}  // namespace
