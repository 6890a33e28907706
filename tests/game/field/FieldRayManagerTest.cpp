/*
 * Drives the field ray with simulated presses, moves and releases and checks where the attack area
 * shows. A test sets the pointer first and then steps the world, because the ray reacts while a
 * frame runs. Points are given in field coordinates and projected through the scene's camera, so
 * the area is expected at the very point that was pressed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;
using field_test::TraceCapture;

namespace {

class FieldRayManagerTest : public ::testing::Test {
 protected:
  Vector3 AreaAt() const { return s.area->GetTransform().Position(); }
  // A full-screen UI image in front of everything.
  void CoverWithUi() {
    SceneObject* root = s.t.world.CreateObject("canvas");
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    SceneObject* panel = s.t.world.CreateObject("panel", &root->GetTransform());
    panel->SetLayer(Layers::NameToLayer("UI"));
    panel->AddComponent<RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
    panel->AddComponent<Image>();
  }

  FieldTestScene s;
};

TEST_F(FieldRayManagerTest, PressOnTheFieldShowsTheAreaAtTheHitPoint) {
  TraceCapture trace;
  s.Press({1.5f, 0.0f, -2.0f});
  s.t.Step();
  EXPECT_TRUE(s.AreaShown());
  EXPECT_NEAR(AreaAt().x, 1.5f, 1e-3f);
  EXPECT_NEAR(AreaAt().y, 0.0f, 1e-3f);  // the tile's surface
  EXPECT_NEAR(AreaAt().z, -2.0f, 1e-3f);
  EXPECT_EQ(s.ray->currentRayState, RayState::rayOFF);

  s.Move({-1.0f, 0.0f, 3.0f});  // dragging follows the finger
  s.t.Step();
  EXPECT_NEAR(AreaAt().x, -1.0f, 1e-3f);
  EXPECT_NEAR(AreaAt().z, 3.0f, 1e-3f);

  s.Release();
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  const auto pointer = trace.Events("pointer");
  // The drag in between adds no event. Events() also ends the recording, so it has to come after
  // the release.
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0]["state"], "down");
  EXPECT_EQ(pointer[1]["state"], "up");
}

TEST_F(FieldRayManagerTest, PressMissingTheFieldLeavesTheAreaHiddenUntilAHeldFrameHitsIt) {
  s.Press({8.0f, 0.0f, 0.0f});  // beyond the 10 x 10 tile
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  s.Move({2.0f, 0.0f, 0.0f});
  s.t.Step();
  EXPECT_TRUE(s.AreaShown());
  EXPECT_NEAR(AreaAt().x, 2.0f, 1e-3f);
}

TEST_F(FieldRayManagerTest, ObjectsOnOtherLayersAndUiInFrontAreSkipped) {
  // The block's box reaches from y = 0 to 0.5 under a camera at y = 10, so a ray at the origin
  // meets its top before the tile.
  s.PlaceBlock({0.0f, 0.0f, 0.0f});  // its collider is hit first, on the default layer
  CoverWithUi();
  s.t.StepSeconds(0.3f);
  s.Press({0.0f, 0.0f, 0.0f});
  s.t.Step();
  // The image, the block and the tile give at least three results; the first two are checked in
  // order.
  ASSERT_GE(s.ray->RayResult.size(), 3u);
  EXPECT_EQ(s.ray->RayResult[0].module, RaycastModule::Graphic);
  EXPECT_EQ(s.ray->RayResult[1].GetSceneObject()->Name(), "Placed");
  EXPECT_TRUE(s.AreaShown());
  EXPECT_NEAR(AreaAt().y, 0.0f, 1e-3f);  // the tile below the block, not the block's top
}

TEST_F(FieldRayManagerTest, ReleaseHidesTheAreaWhereverThePointerIs) {
  s.Press({0.0f, 0.0f, 0.0f});
  s.t.Step();
  s.Move({30.0f, 0.0f, 0.0f});  // off the field
  s.t.Step();
  // Leaving the field does not hide the area; that takes the release.
  EXPECT_TRUE(s.AreaShown());
  s.Release();
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
}

TEST_F(FieldRayManagerTest, TapWithinOneFrameLeavesNothingShown) {
  TraceCapture trace;
  s.Press({0.0f, 0.0f, 0.0f});
  s.Release();
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  EXPECT_EQ(trace.Events("pointer").size(), 2u);  // pressed and released
}

TEST_F(FieldRayManagerTest, MissingRayFieldLayerHitsNothing) {
  // Layer names are static state and not part of the scene, so the name is put back below; the
  // same held press then finds the tile.
  Layers::SetName(field_test::kRayFieldLayer, "");
  EXPECT_EQ(FieldRayManager::layerNo(), -1);
  s.Press({0.0f, 0.0f, 0.0f});
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  Layers::SetName(field_test::kRayFieldLayer, "RayField");  // looked up on each read
  EXPECT_EQ(FieldRayManager::layerNo(), field_test::kRayFieldLayer);
  s.t.Step();
  EXPECT_TRUE(s.AreaShown());
}

TEST_F(FieldRayManagerTest, SecondManagerRemovesItself) {
  // The scene's own manager is already in place, so the newcomer's component is gone by the end of
  // the next frame and Inst() stays as it was.
  SceneObject* other = s.t.world.CreateObject("other");
  other->AddComponent<FieldRayManager>();
  s.t.Step();
  EXPECT_EQ(FieldRayManager::Inst(), s.ray);
  EXPECT_EQ(other->GetComponent<FieldRayManager>(), nullptr);
}

}  // namespace
