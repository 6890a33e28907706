/*
 * Builds the particle effects for a struck block and for a broken one as small trees of one-shot
 * systems. AddOneShot creates a child object with the settings the layers share, then AddDamage
 * and AddBurst overwrite lifetime, speed, size, colour and shape layer by layer. The chips system
 * is the root of each tree and the pointer handed back; the other layers hang under it and so
 * inherit its position and upward tilt.
 */
#include "game/content/MineParticles.hpp"

#include <memory>

#include "engine/core/World.hpp"
#include "game/content/MineMaterials.hpp"

namespace game {
namespace {

using engine::Color;
using engine::ParticleSystem;

// The function-local static makes the material on the first call and hands out the same instance
// afterwards, so a change to it would show in every system that uses it.
const std::shared_ptr<engine::Material>& DebrisMaterial() {
  static const auto m = MineMaterials::Debris();
  return m;
}
const std::shared_ptr<engine::Material>& SparksMaterial() {
  static const auto m = MineMaterials::Sparks();
  return m;
}

// A one-shot system on a child of `parent`, its cone opening upwards.
ParticleSystem* AddOneShot(engine::SceneObject& parent, const char* name, int count,
                           const std::shared_ptr<engine::Material>& material) {
  engine::SceneObject* o = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  // Lifts the emitter a quarter unit above the parent's origin, and the turn about X points the
  // cone up. A layer nested under another system must clear both values, or they apply twice.
  o->GetTransform().SetLocalPosition({0.0f, 0.25f, 0.0f});
  o->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->SetSharedMaterial(material);
  engine::ParticleMainModule& m = ps->Main();
  m.duration = 1.0f;
  m.loop = false;
  m.playOnAwake = false;
  m.simulationSpace = engine::ParticleSimulationSpace::World;
  // The cap equals the burst size, so one full burst fits. With the rate at zero, that single
  // burst at time 0 is the only source of particles.
  m.maxParticles = count;
  ps->Emission().rateOverTime = 0.0f;
  ps->Emission().bursts = {{0.0f, count, 1, 0.0f}};
  ps->Shape().shape = engine::ParticleShapeType::Cone;
  ps->ColorOverLifetime().enabled = true;
  ps->SizeOverLifetime().enabled = true;
  // Blocks are pooled and built ahead: their first hit should not allocate.
  ps->ReserveParticles();
  return ps;
}

}  // namespace

ParticleSystem* MineParticles::AddDamage(engine::SceneObject& parent, const Color& rock,
                                         const Color& spark) {
  ParticleSystem* chips = AddOneShot(parent, "DamageChips", 8, DebrisMaterial());
  engine::ParticleMainModule& m = chips->Main();
  m.startLifetime = {0.35f, 0.55f};
  m.startSpeed = {1.5f, 2.8f};
  m.startSize = {0.05f, 0.09f};
  m.startColor = rock;
  m.gravityModifier = 1.1f;
  chips->Shape().angle = 50.0f;
  chips->Shape().radius = 0.15f;
  // The end colour has zero alpha, so chips fade out over their life instead of vanishing at once.
  chips->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  chips->SizeOverLifetime().end = 0.5f;

  ParticleSystem* sparks = AddOneShot(chips->GetSceneObject(), "DamageSparks", 6, SparksMaterial());
  // Clears the offset and tilt from AddOneShot, because the chips object already carries them; a
  // second -90 degree turn would lay the cone on its side.
  sparks->GetTransform().SetLocalPosition(engine::vec3::zero);
  sparks->GetTransform().SetLocalEulerAngles(engine::vec3::zero);
  engine::ParticleMainModule& s = sparks->Main();
  s.startLifetime = {0.12f, 0.22f};
  s.startSpeed = {2.5f, 4.0f};
  s.startSize = {0.04f, 0.06f};
  s.startColor = spark;
  sparks->Shape().angle = 60.0f;
  sparks->Shape().radius = 0.05f;
  sparks->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  sparks->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
  sparks->SetLengthScale(1.0f);
  sparks->SetSpeedScale(0.05f);
  return chips;
}

// One burst emits 50 particles: 22 chips, 12 shards and 16 sparks. Sparks last at most 0.35 s
// while shards can last 1.0 s, so the flash is over before the debris is.
ParticleSystem* MineParticles::AddBurst(engine::SceneObject& parent, const Color& rock,
                                        const Color& gem) {
  ParticleSystem* chips = AddOneShot(parent, "BurstChips", 22, DebrisMaterial());
  engine::ParticleMainModule& m = chips->Main();
  m.startLifetime = {0.5f, 0.9f};
  m.startSpeed = {2.0f, 4.2f};
  m.startSize = {0.07f, 0.15f};
  m.startColor = rock;
  m.gravityModifier = 1.3f;
  chips->Shape().angle = 65.0f;
  chips->Shape().radius = 0.25f;
  chips->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  chips->SizeOverLifetime().end = 0.6f;

  ParticleSystem* shards = AddOneShot(chips->GetSceneObject(), "BurstShards", 12, DebrisMaterial());
  shards->GetTransform().SetLocalPosition(engine::vec3::zero);
  shards->GetTransform().SetLocalEulerAngles(engine::vec3::zero);
  engine::ParticleMainModule& g = shards->Main();
  g.startLifetime = {0.6f, 1.0f};
  g.startSpeed = {2.5f, 4.5f};
  g.startSize = {0.06f, 0.12f};
  g.startColor = gem;
  g.gravityModifier = 1.0f;
  shards->Shape().angle = 45.0f;
  shards->Shape().radius = 0.15f;
  shards->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  shards->SizeOverLifetime().end = 0.4f;

  ParticleSystem* flash = AddOneShot(chips->GetSceneObject(), "BurstSparks", 16, SparksMaterial());
  flash->GetTransform().SetLocalPosition(engine::vec3::zero);
  flash->GetTransform().SetLocalEulerAngles(engine::vec3::zero);
  engine::ParticleMainModule& s = flash->Main();
  s.startLifetime = {0.15f, 0.35f};
  s.startSpeed = {3.0f, 6.0f};
  s.startSize = {0.05f, 0.09f};
  s.startColor = Color(1.0f, 0.92f, 0.7f);
  // Replaces the cone set by AddOneShot, so these sparks leave in all directions, not just
  // upwards.
  flash->Shape().shape = engine::ParticleShapeType::Sphere;
  flash->Shape().radius = 0.1f;
  flash->ColorOverLifetime().start = gem;
  flash->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  flash->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
  flash->SetLengthScale(1.0f);
  flash->SetSpeedScale(0.06f);
  return chips;
}

}  // namespace game
