/*
 * Checks the order in which the UI system lists root canvases and physics raycasters. Each test
 * creates objects with mixed sort keys, asks the world's system to fill a list and compares object
 * names. Canvases come lowest key first and raycasters highest first, with ties in creation order
 * both ways.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using ::testing::ElementsAre;

// Comparing names instead of pointers makes a failed order readable.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& list) {
  std::vector<std::string> out;
  for (const T* c : list) out.push_back(c->GetSceneObject().Name());
  return out;
}

// Equal keys keep the order the objects joined in, whatever the keys around them.
TEST(UiSystemTest, CanvasesSortBackToFrontAndTiesKeepTheirOrder) {
  testing_support::TestWorld t;
  // The three 3s and two 1s are kept apart by other keys, so an unstable sort is likely to show.
  const int orders[] = {3, 1, 3, 0, 1, -2, 3};
  for (int i = 0; i < 7; ++i) {
    auto* canvas = t.world.CreateObject("c" + std::to_string(i))->AddComponent<engine::Canvas>();
    canvas->SetSortOrder(orders[i]);
  }
  std::vector<engine::Canvas*> out;
  t.world.Service<engine::UiSystem>().RootCanvasesInDrawOrder(out);
  EXPECT_THAT(Names(out), ElementsAre("c5", "c3", "c1", "c4", "c0", "c2", "c6"));
  // Asked again into the same list: replaced, not appended.
  t.world.Service<engine::UiSystem>().RootCanvasesInDrawOrder(out);
  EXPECT_EQ(out.size(), 7u);
}

TEST(UiSystemTest, RaycastersSortByCameraDepthHighestFirstAndTiesKeepTheirOrder) {
  testing_support::TestWorld t;
  const float depths[] = {0.0f, 2.0f, 0.0f, -1.0f, 2.0f};
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject* o = t.world.CreateObject("r" + std::to_string(i));
    // The depth sits on the camera, so each raycaster shares an object with one. Depth 2 puts r1
    // and r4 first, and -1 puts r3 last.
    o->AddComponent<engine::Camera>()->SetDepth(depths[i]);
    o->AddComponent<engine::PhysicsRaycaster>();
  }
  std::vector<engine::PhysicsRaycaster*> out;
  t.world.Service<engine::UiSystem>().PhysicsRaycasters(out);
  EXPECT_THAT(Names(out), ElementsAre("r1", "r4", "r0", "r2", "r3"));
}

}  // namespace
