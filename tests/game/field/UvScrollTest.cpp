/*
 * Checks that a scrolling texture offset follows the world's time, stays within one texture width
 * and touches only the renderer's own material. A second test runs the component on an object
 * without a renderer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/field/UvScroll.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

TEST(UvScroll, ScrollsItsOwnMaterialsMainTextureWithTime) {
  testing_support::TestWorld t;
  auto shared = Material::Create("UnlitAdditive");
  SceneObject* o = t.world.CreateObject("Beam");
  auto* rend = o->AddComponent<MeshRenderer>(Mesh::Quad(), shared);
  auto* scroll = o->AddComponent<UvScroll>();
  scroll->scrollSpeed = 0.5f;
  t.Step();
  EXPECT_EQ(scroll->rend.Get(), rend);  // taken from its own object

  for (int frames : {30, 60, 150}) {
    t.Step(frames);
    const double time = t.world.GetTime().time;
    // The offset runs backwards and drops whole widths: at 3 s and speed 0.5 the texture has moved
    // 1.5 widths, which leaves -0.5.
    const double expected = -(time * 0.5 - std::floor(time * 0.5));
    const Vector2 offset = rend->GetMaterial()->MainTextureOffset();
    // A texture width further on looks the same: only the fraction is kept.
    EXPECT_NEAR(offset.x, expected, 1e-5) << time;
    EXPECT_GT(offset.x, -1.0f);
    EXPECT_EQ(offset.y, 0.0f);
  }
  // Other renderers may use the shared material, so the scroll must work on a separate copy.
  EXPECT_NE(rend->GetMaterial(), shared);  // the shared material is left alone
  EXPECT_EQ(shared->MainTextureOffset(), Vector2(0.0f));
}

TEST(UvScroll, WithoutARendererItDoesNothing) {
  testing_support::TestWorld t;
  t.world.CreateObject("Empty")->AddComponent<UvScroll>();
  t.Step(10);
  EXPECT_EQ(t.CountLogs(LogLevel::Error), 0);
}
