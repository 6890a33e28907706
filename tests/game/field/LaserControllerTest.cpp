#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/field/DestroyObj.hpp"
#include "game/field/LaserController.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

// A beam pointing straight down from `height`, optionally over a floor slab
// whose top is at y = 0, with both beam layers under a scale controller and
// an impact template that counts its spawns.
struct BeamScene {
  testing_support::TestWorld t;
  LaserController* laser = nullptr;
  ParticleSystem* add = nullptr;
  ParticleSystem* alpha = nullptr;
  SceneObject* scale = nullptr;
  int spawned = 0;

  BeamScene(float height, float size, bool floor) {
    t.world.BuildScene([&](World& w) {
      if (floor) {
        auto* box = w.CreateObject("Floor")->AddComponent<BoxCollider>();
        box->SetCenter({0.0f, -0.5f, 0.0f});
        box->SetSize({10.0f, 1.0f, 10.0f});
      }
      SceneObject* beam = w.CreateObject("Beam");
      beam->GetTransform().SetPosition({0.0f, height, 0.0f});
      beam->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
      scale = w.CreateObject("Scale", &beam->GetTransform());
      SceneObject* a = w.CreateObject("Add", &scale->GetTransform());
      add = a->AddComponent<ParticleSystem>();
      SceneObject* b = w.CreateObject("Alpha", &scale->GetTransform());
      alpha = b->AddComponent<ParticleSystem>();
      laser = beam->AddComponent<LaserController>();
      laser->OvarAll_Size = size;
      laser->laser_add = a;
      laser->laser_alpha = b;
      laser->trf_scaleController = scale;
      laser->hit_effect = {"Impact", [this](SceneObject& root) {
                             ++spawned;
                             root.AddComponent<DestroyObj>();
                           }};
    });
    t.Step(2);  // first frame, then a frame with the floor seen by the ray
  }
};

TEST(LaserController, BeamLengthFollowsTheHitWithinReach) {
  struct Case {
    float height;  // hit distance when there is a floor
    float size;
    bool floor;
    float lengthScale;
  };
  // 500 / 0.1 / 10 = 500 unhit; a hit at d: d * 10 / 0.1 / 10 / S, within 500 / 10 * S.
  const Case cases[] = {
      {20.0f, 1.0f, true, 200.0f},   // the rule's own example
      {20.0f, 1.0f, false, 500.0f},  // nothing to hit
      {60.0f, 1.0f, true, 500.0f},   // beyond the 50 units a size-1 beam reaches
      {50.0f, 1.0f, true, 500.0f},   // right at the end of its reach
      {60.0f, 2.0f, true, 300.0f},   // size 2 reaches 100
      {20.0f, 0.5f, true, 400.0f},   // size 0.5 reaches 25
      {30.0f, 0.5f, true, 500.0f},   // ... but not 30
  };
  for (const Case& c : cases) {
    BeamScene s(c.height, c.size, c.floor);
    SCOPED_TRACE(testing::Message() << "height " << c.height << " size " << c.size);
    EXPECT_NEAR(s.add->LengthScale(), c.lengthScale, 1e-2f);
    EXPECT_NEAR(s.alpha->LengthScale(), c.lengthScale, 1e-2f);
    EXPECT_EQ(s.add->StartSize().min, 0.1f);
    EXPECT_EQ(s.alpha->StartSize().max, 0.1f);
    EXPECT_EQ(s.scale->GetTransform().LocalScale(), Vector3(c.size));
  }
}

TEST(LaserController, EachBeamRunsFromTheMuzzleToWhereItEnds) {
  // Stretched particles are centred on the emitter, so a beam centred halfway
  // along its span covers exactly muzzle .. hit.
  for (const float size : {1.0f, 2.0f}) {
    BeamScene s(20.0f, size, true);
    for (const ParticleSystem* beam : {s.add, s.alpha}) {
      const Vector3 centre = beam->GetTransform().Position();
      EXPECT_NEAR(centre.y, 10.0f, 1e-3f) << size;
      const float shownLength =
          beam->StartSize().max * beam->GetTransform().LossyScale().x * beam->LengthScale();
      EXPECT_NEAR(shownLength, 20.0f, 1e-3f) << size;
    }
  }
  BeamScene far(20.0f, 1.0f, false);
  EXPECT_NEAR(far.add->GetTransform().Position().y, 20.0f - 25.0f, 1e-3f);  // 50 long, unhit
}

TEST(LaserController, SpawnsAnImpactAtTheHitEveryFrameScaledBySize) {
  BeamScene s(20.0f, 2.0f, true);
  const int before = s.spawned;
  EXPECT_GT(before, 0);
  s.t.Step(5);
  EXPECT_EQ(s.spawned, before + 5);
  int found = 0;
  for (Transform* root : s.t.world.RootTransforms()) {
    if (root->GetSceneObject().Name() != "Impact") continue;
    ++found;
    EXPECT_NEAR(glm::length(root->Position()), 0.0f, 1e-3f);  // on the floor under the beam
    EXPECT_EQ(root->LocalScale(), Vector3(2.0f));
    EXPECT_EQ(root->Rotation(), quat::identity);
  }
  EXPECT_EQ(found, s.spawned);  // none is 0.5 s old yet

  BeamScene unhit(20.0f, 1.0f, false);
  EXPECT_EQ(unhit.spawned, 0);
}

TEST(LaserController, AFadedBeamLeavesNoSparks) {
  BeamScene s(20.0f, 1.0f, true);
  s.add->Play();
  s.alpha->Play();
  s.t.Step();
  const int lit = s.spawned;
  s.t.Step(3);
  EXPECT_EQ(s.spawned, lit + 3);
  s.add->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  s.alpha->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  s.t.Step(3);
  EXPECT_EQ(s.spawned, lit + 3);
}

}  // namespace
