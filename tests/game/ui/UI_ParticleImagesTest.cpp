/*
 * Checks that a particle system is mirrored by UI images under a canvas: one image per possible
 * particle, with as many active as there are live particles. The view sits on the same object as
 * the system and copies position, size, colour and sprite each frame. Its images lag the
 * simulation by a frame, so positions are compared within the distance one step covers.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UI_ParticleImages.hpp"
#include "game/ui/UpgradePanelArt.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

struct SparkScene {
  testing_support::TestWorld t;
  ParticleSystem* ps = nullptr;
  UI_ParticleImages* view = nullptr;

  SparkScene() {
    t.world.BuildScene([this](World& w) {
      SceneObject* canvas = w.CreateObject("Canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      SceneObject* o = w.CreateObject("Sparks", &canvas->GetTransform());
      o->AddComponent<RectTransform>();
      ps = o->AddComponent<ParticleSystem>();
      // Nothing may emit until a test calls Play, or the count of zero at the start would not
      // hold.
      ps->Main().playOnAwake = false;
      ps->Main().loop = false;
      // Room for six but a burst of four keeps the two counts apart: six images exist, four are
      // shown.
      ps->Main().maxParticles = 6;
      ps->Main().startLifetime = 0.5f;
      ps->Main().startSpeed = 200.0f;
      ps->Main().startSize = 40.0f;
      ps->Main().startColor = Color(1.0f, 0.8f, 0.3f, 1.0f);
      // With no steady emission the burst is the sole source, so after the 0.5 s lifetime nothing
      // is left.
      ps->Emission().rateOverTime = 0.0f;
      ps->Emission().bursts = {{0.0f, 4, 1, 0.0f}};
      ps->Shape().shape = ParticleShapeType::Sphere;
      view = o->AddComponent<UI_ParticleImages>();
      view->sprite = UpgradePanelArt::Get("upgrade_spark");
    });
    t.Step();
  }
};

TEST(UI_ParticleImages, EveryLiveParticleShowsAsAnImageWhereItIs) {
  SparkScene s;
  EXPECT_EQ(s.view->ImageCount(), 6);  // one per particle the system can hold
  EXPECT_EQ(s.view->ShownCount(), 0);
  s.ps->Play();
  s.t.Step(3);
  ASSERT_EQ(s.ps->ParticleCount(), 4);
  EXPECT_EQ(s.view->ShownCount(), 4);
  std::vector<Image*> shown;
  // The search skips inactive objects, so it returns just the images in use and is empty when none
  // are shown.
  for (Image* image : s.view->GetSceneObject().GetComponentsInChildren<Image>()) {
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(image->GetSprite(), UpgradePanelArt::Get("upgrade_spark"));
    shown.push_back(image);
  }
  ASSERT_EQ(shown.size(), 4u);  // only the shown ones are active
  // Mirrored a frame behind the simulation: each image sits on one particle of the last frame.
  const float step = 200.0f * testing_support::TestWorld::kDt;
  for (Image* image : shown) {
    const Vector3 at = image->GetTransform().LocalPosition();
    EXPECT_EQ(at.z, 0.0f);
    bool onParticle = false;
    for (const Particle& p : s.ps->Particles()) {
      // Depth is left out: the sphere also throws particles along z, while the images stay flat at
      // z = 0. At 200 units a second one frame allows a gap of about 3.3 units.
      onParticle |= glm::length(Vector2(p.position) - Vector2(at)) <= step + 1e-3f;
    }
    EXPECT_TRUE(onParticle);
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(40.0f));
    EXPECT_EQ(image->GetColor(), Color(1.0f, 0.8f, 0.3f, 1.0f));
  }

  s.t.StepSeconds(0.6f);  // their lives are over
  EXPECT_EQ(s.view->ShownCount(), 0);
  EXPECT_TRUE(s.view->GetSceneObject().GetComponentsInChildren<Image>().empty());
}

TEST(UI_ParticleImages, HidingTheEffectHidesItsImages) {
  SparkScene s;
  s.ps->Play();
  s.t.Step(2);
  ASSERT_GT(s.view->ShownCount(), 0);
  s.view->GetSceneObject().SetActive(false);
  // No frame runs in between, so the images must be hidden by the deactivation itself and not by
  // the next update.
  EXPECT_EQ(s.view->ShownCount(), 0);
  s.view->GetSceneObject().SetActive(true);
  s.t.Step();
  EXPECT_EQ(s.view->ShownCount(), 0);  // the system cleared its particles too
  EXPECT_TRUE(s.view->GetSceneObject().GetComponentsInChildren<Image>().empty());
}

}  // namespace
