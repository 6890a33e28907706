/*
 * Checks that a root canvas regains its place, rotation, scale and size after something disturbs
 * it. Each case hangs the canvas under a scaled holder, lets it settle, applies one disturbance
 * and runs a single frame. The same expectations then hold for every case, because they are
 * computed from the current screen size and scale factor.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::Vector3;

// A root canvas left alone is not laid out again; whatever disturbs it (its own
// transform, a parent's, the screen, the scaler) is put right on the next frame.
TEST(Canvas, LayoutPutsRightWhateverMovedSinceTheLastOne) {
  struct Case {
    const char* name;
    // Applied after the canvas has settled. The holder is the canvas's parent, so a case can
    // disturb the canvas without touching its own transform.
    std::function<void(ui_test::UiTestScene&, engine::Transform& holder)> disturb;
  };
  const Case cases[] = {
      {"nothing", [](ui_test::UiTestScene&, engine::Transform&) {}},
      {"canvas moved",
       [](ui_test::UiTestScene& s, engine::Transform&) {
         s.Root().SetPosition({3, 4, 5});
       }},
      {"canvas turned",
       [](ui_test::UiTestScene& s, engine::Transform&) {
         s.Root().SetLocalEulerAngles({0, 0, 30});
       }},
      {"canvas scaled",
       [](ui_test::UiTestScene& s, engine::Transform&) {
         s.Root().SetLocalScale({3, 3, 3});
       }},
      {"holder scaled",
       [](ui_test::UiTestScene&, engine::Transform& h) {
         h.SetLocalScale({4, 4, 4});
       }},
      {"screen resized",
       [](ui_test::UiTestScene& s, engine::Transform&) {
         s.t.world.SetScreenSize({540, 960});
       }},
      {"scaler matches height",
       [](ui_test::UiTestScene& s, engine::Transform&) {
         s.t.world.SetScreenSize({1080, 2400});
         s.scaler->SetMatchWidthOrHeight(1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_test::UiTestScene s;
    engine::Transform& holder = s.t.world.CreateObject("holder")->GetTransform();
    // A parent scale other than 1 makes the layout compensate for it even in the case that
    // disturbs nothing.
    holder.SetLocalScale({0.5f, 0.5f, 0.5f});
    s.Root().SetParent(&holder);
    // The canvas must be laid out before the disturbance, or the first layout would hide a missed
    // change.
    s.t.Step(2);
    c.disturb(s, holder);
    s.t.Step();
    const engine::Vector2 screen(s.t.world.ScreenSize());
    const float scale = s.canvas->ScaleFactor();
    const Vector3 position = s.Root().Position();
    // The canvas is centred on the screen in pixels: a 540 x 960 screen puts it at (270, 480, 0).
    EXPECT_FLOAT_EQ(position.x, screen.x * 0.5f);
    EXPECT_FLOAT_EQ(position.y, screen.y * 0.5f);
    EXPECT_FLOAT_EQ(position.z, 0.0f);
    EXPECT_EQ(s.Root().Rotation(), engine::quat::identity);
    // World scale must equal the scale factor whatever the holder does. Under a holder scaled by
    // 4, the canvas's local scale has to be a quarter of that factor.
    EXPECT_NEAR(s.Root().LossyScale().x, scale, 1e-5f);
    EXPECT_NEAR(s.Root().LossyScale().y, scale, 1e-5f);
    EXPECT_EQ(s.canvas->CanvasSize(), screen / scale);
  }
}

}  // namespace
