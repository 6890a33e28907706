#include "game/field/LaserContent.hpp"

#include <array>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "game/field/DestroyObj.hpp"
#include "game/field/LaserController.hpp"
#include "game/field/LaserManager.hpp"
#include "game/field/PoolItem_Laser.hpp"
#include "game/field/PoolManager.hpp"
#include "game/field/UvScroll.hpp"

namespace game {
namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vector3;

// A colour's look: the white-hot core, the colour it glows in, and a deeper
// shade for the alpha-blended body that gives the beam its colour on a bright
// floor (additive light alone washes out there).
struct LaserLook {
  Color core;
  Color glow;
  Color body;
};

LaserLook LookOf(LaserType type) {
  switch (type) {
    case LaserType::Blue:
      return {Color(0.85f, 0.96f, 1.0f), Color(0.25f, 0.6f, 1.0f), Color(0.1f, 0.35f, 1.0f)};
    case LaserType::Red:
      return {Color(1.0f, 0.92f, 0.86f), Color(1.0f, 0.28f, 0.2f), Color(0.9f, 0.08f, 0.05f)};
    case LaserType::Green:
      return {Color(0.9f, 1.0f, 0.9f), Color(0.3f, 1.0f, 0.4f), Color(0.05f, 0.75f, 0.15f)};
  }
  return LookOf(LaserType::Blue);
}

// Materials and textures are made once per colour and shared by every shot.
struct LaserMaterials {
  std::shared_ptr<engine::Material> beamCore;  // additive, scrolling core
  std::shared_ptr<engine::Material> beamBody;  // alpha-blended colour body
  std::shared_ptr<engine::Material> flare;     // additive soft dots
  std::shared_ptr<engine::Material> spark;     // additive streaks
};

std::shared_ptr<engine::Texture> SoftDot() {
  static const std::shared_ptr<engine::Texture> tex = [] {
    auto t = engine::ProceduralTexture::SoftDot(64, 0.15f);
    t->SetName("laser_soft_dot");
    return t;
  }();
  return tex;
}

LaserMaterials MakeMaterials(LaserType type) {
  const LaserLook look = LookOf(type);
  const std::string name = LaserTypeName(type);
  LaserMaterials m;
  // Four pulses a tile, three tiles along the beam: pulses about a hand apart
  // on a beam of two and a half units, running down towards the target.
  auto coreTex = engine::ProceduralTexture::LaserBeam(128, 32, Color::White(), look.glow, 4);
  coreTex->SetName("laser_core_" + name);
  m.beamCore = engine::Material::Create("UnlitAdditive");
  m.beamCore->SetMainTexture(coreTex);
  m.beamCore->SetMainColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
  m.beamCore->SetTextureScale("_MainTex", {3.0f, 1.0f});

  auto bodyTex = engine::ProceduralTexture::LaserBeam(128, 32, look.glow, look.body, 2);
  bodyTex->SetName("laser_body_" + name);
  m.beamBody = engine::Material::Create("Sprite");
  m.beamBody->SetMainTexture(bodyTex);
  m.beamBody->SetMainColor(Color(1.0f, 1.0f, 1.0f, 0.75f));
  m.beamBody->SetTextureScale("_MainTex", {1.5f, 1.0f});

  m.flare = engine::Material::Create("UnlitAdditive");
  m.flare->SetMainTexture(SoftDot());
  m.spark = engine::Material::Create("UnlitAdditive");
  m.spark->SetMainTexture(SoftDot());
  return m;
}

const LaserMaterials& MaterialsOf(LaserType type) {
  static const std::array<LaserMaterials, 3> all = {MakeMaterials(LaserType::Blue),
                                                    MakeMaterials(LaserType::Red),
                                                    MakeMaterials(LaserType::Green)};
  switch (type) {
    case LaserType::Blue:
      return all[0];
    case LaserType::Red:
      return all[1];
    case LaserType::Green:
      return all[2];
  }
  return all[0];
}

// A system that only plays when told (the shot plays and stops its effects).
ParticleSystem* AddSystem(SceneObject& o, std::shared_ptr<engine::Material> material,
                          int maxParticles) {
  auto* ps = o.AddComponent<ParticleSystem>();
  ps->SetSharedMaterial(std::move(material));
  engine::ParticleMainModule& main = ps->Main();
  main.playOnAwake = false;
  main.loop = true;
  main.duration = 1.0f;
  main.maxParticles = maxParticles;
  main.simulationSpace = engine::ParticleSimulationSpace::Local;
  return ps;
}

// One beam layer: short-lived streaks emitted at the layer's origin, barely
// moving, so each is a fixed streak along the beam; a few overlap at a time
// and their fading makes the beam shimmer.
ParticleSystem* AddBeamLayer(SceneObject& o, std::shared_ptr<engine::Material> material,
                             Color color, float rate, float lifetime) {
  ParticleSystem* ps = AddSystem(o, std::move(material), 16);
  engine::ParticleMainModule& main = ps->Main();
  main.startLifetime = lifetime;
  main.startSpeed = 0.01f;  // only gives the streak its direction
  main.startColor = color;
  ps->Emission().rateOverTime = rate;
  ps->Shape().shape = engine::ParticleShapeType::None;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().start = Color(1.0f, 1.0f, 1.0f, 1.0f);
  ps->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.35f);
  ps->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
  ps->SetSpeedScale(0.0f);
  return ps;
}

void BuildLaser(SceneObject& root, LaserType type) {
  engine::World& w = root.GetWorld();
  const LaserLook look = LookOf(type);
  const LaserMaterials& mat = MaterialsOf(type);

  auto* item = root.AddComponent<PoolItem_Laser>();
  item->laserType = type;

  // The beam: pointing straight down (forward = -y) from its muzzle, which
  // the shot puts 2.5 units above the target. The muzzle flare is the beam
  // object's own system; Play and Stop reach the layers below it.
  SceneObject* beam = w.CreateObject("Beam", &root.GetTransform());
  beam->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  ParticleSystem* muzzle = AddSystem(*beam, mat.flare, 8);
  muzzle->Main().startLifetime = 0.18f;
  muzzle->Main().startSpeed = 0.0f;
  muzzle->Main().startSize = engine::ParticleRange(0.45f, 0.65f);
  muzzle->Main().startColor = look.glow;
  muzzle->Emission().rateOverTime = 30.0f;
  muzzle->Shape().shape = engine::ParticleShapeType::None;
  muzzle->SizeOverLifetime().enabled = true;
  muzzle->SizeOverLifetime().start = 0.7f;
  muzzle->SizeOverLifetime().end = 1.2f;
  muzzle->ColorOverLifetime().enabled = true;
  muzzle->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  item->eff_laser = muzzle;

  SceneObject* scale = w.CreateObject("ScaleController", &beam->GetTransform());
  SceneObject* add = w.CreateObject("LaserAdd", &scale->GetTransform());
  ParticleSystem* addBeam = AddBeamLayer(*add, mat.beamCore, Color::White(), 40.0f, 0.1f);
  add->AddComponent<UvScroll>()->scrollSpeed = 2.5f;
  SceneObject* alpha = w.CreateObject("LaserAlpha", &scale->GetTransform());
  ParticleSystem* bodyBeam = AddBeamLayer(*alpha, mat.beamBody, Color::White(), 25.0f, 0.12f);
  alpha->AddComponent<UvScroll>()->scrollSpeed = 1.2f;
  // The body draws first, the bright core over it.
  bodyBeam->SetSortingOrder(0);
  addBeam->SetSortingOrder(1);

  auto* controller = beam->AddComponent<LaserController>();
  // A bold beam: 0.22 units is about seventy pixels across on a phone, its
  // white-hot core a third of that.
  controller->width = 0.22f;
  controller->hit_effect = LaserContent::HitSpark(type);
  controller->laser_add = add;
  controller->laser_alpha = alpha;
  controller->trf_scaleController = scale;

  // The impact at the block's foot: a flare that swells and fades over and
  // over, and sparks thrown up and out that fall back. Pointed up (forward = +y).
  SceneObject* impact = w.CreateObject("Impact", &root.GetTransform());
  impact->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  ParticleSystem* flare = AddSystem(*impact, mat.flare, 12);
  flare->Main().startLifetime = 0.3f;
  flare->Main().startSpeed = 0.0f;
  flare->Main().startSize = engine::ParticleRange(0.9f, 1.3f);
  flare->Main().startColor = look.glow.WithAlpha(0.8f);
  flare->Emission().rateOverTime = 18.0f;
  flare->Shape().shape = engine::ParticleShapeType::None;
  flare->SizeOverLifetime().enabled = true;
  flare->SizeOverLifetime().start = 0.5f;
  flare->SizeOverLifetime().end = 1.1f;
  flare->ColorOverLifetime().enabled = true;
  flare->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  item->eff_hit = flare;

  SceneObject* sparks = w.CreateObject("Sparks", &impact->GetTransform());
  ParticleSystem* spray = AddSystem(*sparks, mat.spark, 48);
  spray->Main().startLifetime = engine::ParticleRange(0.25f, 0.55f);
  spray->Main().startSpeed = engine::ParticleRange(1.5f, 3.5f);
  spray->Main().startSize = engine::ParticleRange(0.035f, 0.06f);
  spray->Main().startColor = engine::Lerp(look.core, look.glow, 0.4f);
  spray->Main().gravityModifier = 0.6f;
  spray->Main().simulationSpace = engine::ParticleSimulationSpace::World;
  spray->Emission().rateOverTime = 70.0f;
  spray->Shape().shape = engine::ParticleShapeType::Cone;
  spray->Shape().angle = 55.0f;
  spray->Shape().radius = 0.2f;
  spray->ColorOverLifetime().enabled = true;
  spray->ColorOverLifetime().end = look.glow.WithAlpha(0.0f);
  spray->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
  spray->SetLengthScale(1.0f);
  spray->SetSpeedScale(0.05f);
}

void BuildHitSpark(SceneObject& root, LaserType type) {
  engine::World& w = root.GetWorld();
  const LaserLook look = LookOf(type);
  const LaserMaterials& mat = MaterialsOf(type);
  root.AddComponent<DestroyObj>();
  // A few sparks off the top of the block, up and out (forward = +y).
  SceneObject* sparks = w.CreateObject("Sparks", &root.GetTransform());
  sparks->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->SetSharedMaterial(mat.spark);
  engine::ParticleMainModule& main = ps->Main();
  main.loop = false;
  main.duration = 0.1f;
  main.maxParticles = 3;
  main.startLifetime = engine::ParticleRange(0.2f, 0.4f);
  main.startSpeed = engine::ParticleRange(1.2f, 2.6f);
  main.startSize = engine::ParticleRange(0.03f, 0.05f);
  main.startColor = look.core;
  main.gravityModifier = 0.8f;
  main.simulationSpace = engine::ParticleSimulationSpace::World;
  ps->Emission().rateOverTime = 0.0f;
  ps->Emission().bursts = {{0.0f, 2, 1, 0.0f}};
  ps->Shape().shape = engine::ParticleShapeType::Cone;
  ps->Shape().angle = 70.0f;
  ps->Shape().radius = 0.05f;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().end = look.glow.WithAlpha(0.0f);
  ps->SetRenderMode(engine::ParticleRenderMode::StretchedBillboard);
  ps->SetLengthScale(1.0f);
  ps->SetSpeedScale(0.04f);
  // And a flash on the spot, gone in a blink.
  SceneObject* flash = w.CreateObject("Flash", &root.GetTransform());
  auto* dot = flash->AddComponent<ParticleSystem>();
  dot->SetSharedMaterial(mat.flare);
  dot->Main().loop = false;
  dot->Main().duration = 0.1f;
  dot->Main().maxParticles = 1;
  dot->Main().startLifetime = 0.12f;
  dot->Main().startSpeed = 0.0f;
  dot->Main().startSize = engine::ParticleRange(0.3f, 0.45f);
  dot->Main().startColor = look.core.WithAlpha(0.9f);
  dot->Emission().rateOverTime = 0.0f;
  dot->Emission().bursts = {{0.0f, 1, 1, 0.0f}};
  dot->Shape().shape = engine::ParticleShapeType::None;
}

}  // namespace

engine::Template LaserContent::Laser(LaserType type) {
  return {std::string("Laser_") + LaserTypeName(type),
          [type](SceneObject& root) { BuildLaser(root, type); }};
}

engine::Template LaserContent::HitSpark(LaserType type) {
  return {std::string("LaserSpark_") + LaserTypeName(type),
          [type](SceneObject& root) { BuildHitSpark(root, type); }};
}

LaserManager* BuildLaserContent(PoolManager& pool, SceneObject& host) {
  pool.pf_laser_blue = LaserContent::Laser(LaserType::Blue);
  pool.pf_laser_red = LaserContent::Laser(LaserType::Red);
  pool.pf_laser_green = LaserContent::Laser(LaserType::Green);
  return host.AddComponent<LaserManager>();
}

}  // namespace game
