/*
 * Builds a fixed scene in code and keeps it moving. BuildDemoScene creates the camera, light,
 * floor, cubes, beam, coin, particle systems and speaker, gives the animated ones to a single
 * DemoDriver component, and ends by building the HUD. The driver then works out glow, cracks, spin
 * and beam scroll from scene time in each Update. Flash, chime and particle bursts all use
 * kDemoBurstPeriod, which keeps them on one beat.
 */
#include "app/DemoScene.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureSprite.hpp"

namespace app {
namespace {

using namespace engine;

// A gold coin with a darker rim and a highlight, for the world sprite.
std::shared_ptr<Texture> CoinTexture() {
  constexpr int kSize = 64;
  auto t = Texture::Create(kSize, kSize);
  t->SetName("DemoCoin");
  t->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres are mapped to -1..1 so the coin is symmetrical: x = 0 gives about -0.984 and
      // x = 63 gives 0.984.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // One unit of r is 32 pixels, so this is the distance to the edge in pixels, clamped: the
      // alpha ramp is one pixel wide, and the corners, where r is about 1.39, stay clear.
      const float alpha = std::clamp((1.0f - r) * kSize * 0.5f, 0.0f, 1.0f);
      // The highlight is centred at (-0.35, 0.35) and fades to nothing at a distance of 1 / 1.6 =
      // 0.625.
      const float shine = std::clamp(1.0f - std::hypot(dx + 0.35f, dy - 0.35f) * 1.6f, 0.0f, 1.0f);
      Color c = r > 0.78f ? Color(0.8f, 0.5f, 0.1f) : Color(1.0f, 0.78f, 0.2f);
      c = LerpUnclamped(c, Color::White(), shine * 0.6f);
      t->SetPixel(x, y, c.WithAlpha(alpha));
    }
  }
  return t;
}

// Where a cube stands and its tint. Its index in the list also decides whether it gets a special
// role.
struct CubePlacement {
  Vector3 position;
  Color color;
};

// Moves what the demo animates; every value is a function of scene time.
class DemoDriver final : public Component {
 public:
  // Update resolves each handle afresh and skips those that give null, so one missing target does
  // not stop the rest of the animation.
  Handle<MeshRenderer> glowing;
  Handle<MeshRenderer> cracked;
  Handle<SceneObject> spinner;
  Handle<AudioSource> speaker;
  std::shared_ptr<Material> beam;
  std::shared_ptr<const AudioClip> chime;
  // The tints are kept here because Update clears the block before refilling it, and the cube's
  // colour has to be put back each time.
  Color glowingColor;
  Color crackedColor;

  void Update() override {
    const float t = Time::TimeSinceStart();
    if (MeshRenderer* r = glowing.Get()) {
      // A hit flash: the glow snaps wide, then tightens back to a thin edge.
      const float phase = std::fmod(t, kDemoBurstPeriod) / kDemoBurstPeriod;
      block_.Clear();
      block_.SetColor(shader_ids::Color(), glowingColor);
      // Phase runs from 0 to 1 over a period, so the tightness climbs from 1 towards 12. At t =
      // 2.25 the phase is 0.5 and the value 6.5.
      block_.SetFloat(shader_ids::GlowTightness(), 1.0f + 11.0f * phase);
      r->SetPropertyBlock(block_);
    }
    if (MeshRenderer* r = cracked.Get()) {
      // One block serves both cubes, so it is emptied first; otherwise the glow value set above
      // would go to the cracked cube too.
      block_.Clear();
      block_.SetColor(shader_ids::Color(), crackedColor);
      // Swings between 0.1 and 1.0, so the cracks never close fully.
      block_.SetFloat(shader_ids::CrackAmount(), 0.55f + 0.45f * std::sin(t * 1.7f));
      r->SetPropertyBlock(block_);
    }
    if (SceneObject* s = spinner.Get()) {
      // The angle is set outright from t rather than added to, so no error builds up; a full turn
      // takes 9 s.
      s->GetTransform().SetLocalEulerAngles({0.0f, t * 40.0f, 0.0f});
    }
    if (beam) beam->SetMainTextureOffset({-t * 1.5f, 0.0f});
    if (AudioSource* a = speaker.Get()) {
      const float dt = Time::DeltaTime();
      // Plays on the frame in which the count of whole periods changes. With dt = 0.02 and t =
      // 1.51 the count goes from 0 to 1. The first update may cross no such boundary, so first_
      // lets it play as well.
      if (std::floor((t - dt) / kDemoBurstPeriod) != std::floor(t / kDemoBurstPeriod) || first_) {
        a->PlayOneShot(chime, 0.6f);
      }
    }
    first_ = false;
  }

 private:
  MaterialPropertyBlock block_;
  bool first_ = true;
};

ParticleSystem* AddBurst(World& world, const char* name, const Vector3& position, int count,
                         const Color& color) {
  // Sets up what the two particle effects share and returns the system, so that the caller can
  // change single values afterwards.
  SceneObject* o = world.CreateObject(name);
  o->GetTransform().SetPosition(position);
  o->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the cone opens upwards
  auto* ps = o->AddComponent<ParticleSystem>();
  ParticleMainModule& m = ps->Main();
  // The looping system lasts exactly one burst period, so its burst comes round in step with the
  // chime and the flash.
  m.duration = kDemoBurstPeriod;
  m.loop = true;
  m.startLifetime = {0.9f, 1.6f};
  m.startSpeed = {2.0f, 4.0f};
  m.startSize = {0.1f, 0.24f};
  m.startColor = color;
  m.gravityModifier = 0.6f;
  m.simulationSpace = ParticleSimulationSpace::World;
  // With the steady rate at zero, the burst that carries count is the only emission until a caller
  // raises the rate, as is done for the sparks.
  ps->Emission().rateOverTime = 0.0f;
  ps->Emission().bursts = {{0.0f, count, 1, 0.0f}};
  ps->Shape().shape = ParticleShapeType::Cone;
  ps->Shape().angle = 35.0f;
  ps->Shape().radius = 0.2f;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  ps->SizeOverLifetime().enabled = true;
  ps->SizeOverLifetime().end = 0.3f;
  // A fixed seed makes the particles repeat from run to run; adding count gives the two systems
  // different seeds, as they use 48 and 20.
  ps->SetRandomSeed(0xD3E0u + static_cast<std::uint64_t>(count));
  return ps;
}

}  // namespace

void BuildDemoScene(World& world) {
  SceneObject* eye = world.CreateObject("Main Camera");
  eye->GetTransform().SetPosition({0.0f, 7.6f, -7.4f});
  // The position has to be set before this, as LookAt aims from where the camera stands.
  eye->GetTransform().LookAt(Vector3(0.0f, 0.0f, 0.9f));
  auto* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(50.0f);
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.17f));

  SceneObject* sun = world.CreateObject("Sun");
  sun->GetTransform().SetLocalEulerAngles({50.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<Light>();
  light->SetIntensity(1.05f);
  light->SetAmbientColor(Color(0.34f, 0.36f, 0.45f));

  // Floor: a checker tiled four by five, lit.
  auto floorMaterial = Material::Create("Lit");
  floorMaterial->SetName("DemoFloor");
  floorMaterial->SetMainColor(Color(0.62f, 0.56f, 0.5f));
  floorMaterial->SetMainTexture(
      ProceduralTexture::Checker(64, 64, 2, Color(0.95f, 0.93f, 0.9f), Color(0.72f, 0.7f, 0.68f)));
  // The tiling of 4 by 5 matches the floor's scale of 8 by 10, two units to a repeat on both axes,
  // so the checks are not stretched. Change the two together.
  floorMaterial->SetTextureScale("_MainTex", {4.0f, 5.0f});
  SceneObject* floor = world.CreateObject("Floor");
  floor->GetTransform().SetLocalScale({8.0f, 1.0f, 10.0f});
  floor->AddComponent<MeshRenderer>(Mesh::Plane(1), floorMaterial);

  // Cubes: one shared material, colours through property blocks, so all of them
  // go out in one instanced draw.
  auto cubeMaterial = Material::Create("Lit");
  cubeMaterial->SetName("DemoCube");
  cubeMaterial->SetMainTexture(
      ProceduralTexture::Noise(64, 64, 11, 6, 3, Color(0.78f, 0.78f, 0.8f), Color::White()));
  cubeMaterial->SetColor(shader_ids::GlowColor(), Color(1.0f, 0.95f, 0.75f, 0.9f));
  // This is the value for cubes whose block sets no tightness; the driver overrides it for the
  // glowing cube. The crack texture below is shared in the same way, and only the cracked cube
  // gets a crack amount from the driver.
  cubeMaterial->SetFloat(shader_ids::GlowTightness(), 0.0f);
  cubeMaterial->SetTexture(
      shader_ids::CrackTex(),
      ProceduralTexture::Cracks(128, 128, 5, 5, 0.05f, Color(0.08f, 0.05f, 0.04f)));
  const std::shared_ptr<Mesh> cube = Mesh::Cube();
  // A field of three columns and four rows; the front row holds the special ones.
  const Color palette[] = {
      Color(0.85f, 0.22f, 0.2f), Color(0.25f, 0.5f, 0.9f),   Color(0.3f, 0.75f, 0.35f),
      Color(0.95f, 0.75f, 0.2f), Color(0.62f, 0.35f, 0.8f),  Color(0.9f, 0.5f, 0.2f),
      Color(0.4f, 0.8f, 0.85f),  Color(0.85f, 0.85f, 0.82f), Color(0.55f, 0.42f, 0.32f),
      Color(0.35f, 0.6f, 0.45f), Color(0.8f, 0.4f, 0.55f),   Color(0.5f, 0.55f, 0.65f)};
  // Filled row by row, so the index is row * 3 + col, the same as in the palette: row 1, column 1
  // is cube 4. The palette must hold a colour for each of the twelve.
  std::vector<CubePlacement> cubes;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      cubes.push_back(
          {{-1.6f + 1.6f * static_cast<float>(col), 0.5f, -1.6f + 1.6f * static_cast<float>(row)},
           palette[row * 3 + col]});
    }
  }
  // Created ahead of the cubes because the loop below fills in its handles.
  auto* driver = world.CreateObject("DemoDriver")->AddComponent<DemoDriver>();
  MaterialPropertyBlock block;
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    SceneObject* o = world.CreateObject("Cube");
    o->GetTransform().SetPosition(cubes[i].position);
    o->GetTransform().SetLocalScale(Vector3(0.9f));
    auto* r = o->AddComponent<MeshRenderer>(cube, cubeMaterial);
    // Without this the emission set for cube 2 would carry over to the cubes after it.
    block.Clear();
    block.SetColor(shader_ids::Color(), cubes[i].color);
    if (i == 2) block.SetColor(shader_ids::EmissionColor(), Color(0.25f, 0.45f, 0.2f));
    r->SetPropertyBlock(block);
    // Indices 0 to 2 are the front row: 0 is cracked, 1 glows and 2 is emissive. Index 4, the
    // middle of the second row, spins.
    if (i == 1) {
      driver->glowing = r;
      driver->glowingColor = cubes[i].color;
    }
    if (i == 0) {
      driver->cracked = r;
      driver->crackedColor = cubes[i].color;
    }
    if (i == 4) driver->spinner = o;
  }

  // A beam: additive, its stripes scrolling through the texture offset.
  auto beamMaterial = Material::Create("UnlitAdditive");
  beamMaterial->SetName("DemoBeam");
  beamMaterial->SetMainColor(Color(0.4f, 0.8f, 1.0f, 0.9f));
  beamMaterial->SetMainTexture(
      ProceduralTexture::LaserBeam(128, 32, Color(0.9f, 1.0f, 1.0f), Color(0.2f, 0.5f, 1.0f), 4));
  beamMaterial->SetTextureScale("_MainTex", {3.0f, 1.0f});
  SceneObject* beam = world.CreateObject("Beam");
  beam->GetTransform().SetPosition({0.0f, 1.6f, 0.8f});
  beam->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
  beam->GetTransform().SetLocalScale({5.0f, 0.12f, 0.12f});
  beam->AddComponent<MeshRenderer>(cube, beamMaterial);
  // The driver shares the very material the renderer was given, so scrolling its offset moves the
  // stripes on the beam.
  driver->beam = beamMaterial;

  // A coin sprite hovering over the middle row.
  SceneObject* coin = world.CreateObject("Coin");
  coin->GetTransform().SetPosition({0.0f, 1.9f, 1.6f});
  auto* sprite = coin->AddComponent<SpriteRenderer>();
  sprite->SetSprite(TextureSprite::Create(CoinTexture()));
  sprite->SetSize({0.7f, 0.7f});

  // Bursts: sparks as billboards, streaks stretched along their flight.
  // Sparks also trickle between bursts, so any frame has some in the air.
  AddBurst(world, "Sparks", {0.0f, 1.0f, 0.0f}, 48, Color(1.0f, 0.75f, 0.3f))
      ->Emission()
      .rateOverTime = 14.0f;
  ParticleSystem* streaks =
      AddBurst(world, "Streaks", {0.0f, 1.0f, 0.0f}, 20, Color(0.5f, 0.85f, 1.0f));
  streaks->SetRenderMode(ParticleRenderMode::StretchedBillboard);
  streaks->SetLengthScale(1.0f);
  streaks->SetSpeedScale(0.12f);
  // These replace what AddBurst set: streaks are thinner, fly at 4 to 6 instead of 2 to 4, and
  // live at most 0.9 s instead of 1.6.
  streaks->Main().startSize = {0.05f, 0.08f};
  streaks->Main().startSpeed = {4.0f, 6.0f};
  streaks->Main().startLifetime = {0.5f, 0.9f};

  // A two-note chime with every burst.
  auto* speaker = driver->GetSceneObject().AddComponent<AudioSource>();
  // The driver starts each chime itself through PlayOneShot, so the source must not start on its
  // own.
  speaker->SetPlayOnAwake(false);
  driver->speaker = speaker;
  Tone low;
  low.wave = Waveform::Sine;
  low.duration = 0.12f;
  low.frequency = Synth::NoteHz(76);
  low.volume = 0.4f;
  Tone high = low;
  high.wave = Waveform::Triangle;
  // Starts 0.02 s short of the first note's length of 0.12 s, so the two overlap instead of
  // leaving a gap.
  high.start = 0.1f;
  high.duration = 0.2f;
  high.frequency = Synth::NoteHz(83);
  high.volume = 0.35f;
  driver->chime = Synth(0.5f).Add(low).Add(high).Normalize(0.7f).ToClip("DemoChime");

  BuildDemoHud(world);
}

}  // namespace app
