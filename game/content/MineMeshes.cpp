#include "game/content/MineMeshes.hpp"

#include <cmath>
#include <iterator>

#include "engine/core/Random.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/MeshBuilder.hpp"

namespace game {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

// A tilt that keeps a stone lying flat-ish: any yaw, a little roll and pitch.
Quaternion LyingTurn(engine::RandomStream& r, float tilt) {
  return engine::Euler(r.Range(-tilt, tilt), r.Range(0.0f, 360.0f), r.Range(-tilt, tilt));
}

// A lump of `count` boxes around the centre, their tops near `height`.
void AddRock(MeshBuilder& b, engine::RandomStream& r, int count, float width, float height,
             const Color& light, const Color& dark) {
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count > 1 ? count - 1 : 1);
    b.SetColor(engine::Lerp(light, dark, t * 0.8f));
    const Vector3 size{r.Range(0.7f, 1.0f) * width, r.Range(0.75f, 1.0f) * height,
                       r.Range(0.7f, 1.0f) * width};
    const engine::Vector2 off = r.InsideUnitCircle() * (width * 0.18f);
    b.AddBox({off.x, size.y * 0.42f, off.y}, size, LyingTurn(r, 14.0f));
  }
}

// A crystal leaning out of the rock from `base`, pointing roughly up and away.
void AddLeaningCrystal(MeshBuilder& b, engine::RandomStream& r, const Vector3& base, float lean,
                       float radius, float height) {
  Vector3 dir{base.x, 0.0f, base.z};
  dir = engine::SafeNormalize(dir);
  if (glm::length(dir) < 0.5f) dir = {0.0f, 0.0f, -1.0f};
  const Vector3 axis = engine::SafeNormalize(dir * lean + Vector3(0.0f, 1.0f, 0.0f));
  const Quaternion turn =
      engine::LookRotation(axis,
                           std::abs(axis.y) > 0.99f ? engine::vec3::forward : engine::vec3::up) *
      engine::AngleAxis(90.0f, engine::vec3::right) *
      engine::AngleAxis(r.Range(0.0f, 360.0f), engine::vec3::up);
  b.AddCrystal(engine::TRS(base, turn, engine::vec3::one), 6, radius, height, height * 0.35f);
}

Vector3 RingPoint(float angleDeg, float radius, float y) {
  const float a = glm::radians(angleDeg);
  return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// Handle from the grip up to the head, with a darker wrap at the grip.
void AddHandle(MeshBuilder& b, const Color& wood, const Color& wrap, float length) {
  b.SetColor(wood).AddBox({0.0f, length * 0.5f, 0.0f}, {0.095f, length, 0.095f});
  b.SetColor(wrap).AddBox({0.0f, 0.12f, 0.0f}, {0.115f, 0.22f, 0.115f});
}

}  // namespace

// The palettes below are the mine's: stone stays cool grey so that every ore
// colour pops against it, and the vertex colours stay near full brightness
// because the block material darkens them (the hit flash brightens back).
std::shared_ptr<engine::Mesh> MineMeshes::Stone() {
  engine::RandomStream r(101);
  MeshBuilder b;
  AddRock(b, r, 3, 0.62f, 0.42f, Color(0.86f, 0.85f, 0.84f), Color(0.62f, 0.62f, 0.64f));
  // A couple of pebbles at the foot make the outline less boxy.
  b.SetColor(Color(0.7f, 0.69f, 0.7f));
  b.AddBox({0.3f, 0.06f, -0.18f}, {0.14f, 0.12f, 0.12f}, LyingTurn(r, 20.0f));
  b.AddBox({-0.26f, 0.05f, 0.22f}, {0.12f, 0.1f, 0.14f}, LyingTurn(r, 20.0f));
  return b.Build("Stone");
}

std::shared_ptr<engine::Mesh> MineMeshes::StoneGold() {
  engine::RandomStream r(202);
  MeshBuilder b;
  AddRock(b, r, 3, 0.66f, 0.48f, Color(0.8f, 0.76f, 0.7f), Color(0.58f, 0.55f, 0.52f));
  // Gold flecks: flat nuggets stuck on the sides and top.
  b.SetColor(Color(1.0f, 0.8f, 0.25f));
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 60.0f + r.Range(-15.0f, 15.0f);
    const Vector3 p = RingPoint(a, r.Range(0.2f, 0.27f), r.Range(0.18f, 0.42f));
    b.AddBox(p, Vector3(r.Range(0.08f, 0.12f)), r.RotationUniform());
  }
  b.SetColor(Color(1.0f, 0.88f, 0.4f));
  AddLeaningCrystal(b, r, {0.08f, 0.38f, 0.05f}, 0.5f, 0.05f, 0.16f);
  AddLeaningCrystal(b, r, {-0.1f, 0.36f, -0.06f}, 0.6f, 0.045f, 0.13f);
  return b.Build("StoneGold");
}

std::shared_ptr<engine::Mesh> MineMeshes::Gold() {
  engine::RandomStream r(303);
  MeshBuilder b;
  // A heap of rounded nuggets: each a box with a smaller box turned inside it,
  // which softens the corners into an octagonal lump.
  const Color shades[] = {Color(1.0f, 0.86f, 0.3f), Color(1.0f, 0.74f, 0.18f),
                          Color(1.0f, 0.93f, 0.5f)};
  const Vector3 spots[] = {{0.0f, 0.2f, 0.0f},
                           {0.2f, 0.12f, 0.12f},
                           {-0.2f, 0.12f, 0.1f},
                           {0.05f, 0.12f, -0.2f},
                           {-0.1f, 0.36f, 0.04f}};
  const float sizes[] = {0.36f, 0.26f, 0.25f, 0.27f, 0.22f};
  for (int i = 0; i < 5; ++i) {
    b.SetColor(shades[i % 3]);
    const Quaternion turn = r.RotationUniform();
    const float s = sizes[i];
    b.AddBox(spots[i], {s, s * 0.8f, s}, turn);
    b.AddBox(spots[i], {s * 0.78f, s * 1.0f, s * 0.78f},
             turn * engine::AngleAxis(45.0f, engine::vec3::up));
  }
  // Bright points on top catch the eye.
  b.SetColor(Color(1.0f, 0.97f, 0.7f));
  AddLeaningCrystal(b, r, {0.05f, 0.42f, 0.0f}, 0.2f, 0.06f, 0.18f);
  return b.Build("Gold");
}

std::shared_ptr<engine::Mesh> MineMeshes::RedOre() {
  engine::RandomStream r(404);
  MeshBuilder b;
  AddRock(b, r, 3, 0.64f, 0.4f, Color(0.62f, 0.52f, 0.5f), Color(0.44f, 0.38f, 0.38f));
  // Rubies: short and chunky, five around and one in the middle.
  for (int i = 0; i < 5; ++i) {
    b.SetColor(i % 2 == 0 ? Color(1.0f, 0.2f, 0.22f) : Color(0.9f, 0.1f, 0.2f));
    const Vector3 p = RingPoint(static_cast<float>(i) * 72.0f + r.Range(-20.0f, 20.0f),
                                r.Range(0.12f, 0.2f), 0.3f);
    AddLeaningCrystal(b, r, p, 0.9f, r.Range(0.06f, 0.08f), r.Range(0.16f, 0.24f));
  }
  b.SetColor(Color(1.0f, 0.35f, 0.35f));
  AddLeaningCrystal(b, r, {0.0f, 0.34f, 0.0f}, 0.0f, 0.09f, 0.3f);
  return b.Build("RedOre");
}

std::shared_ptr<engine::Mesh> MineMeshes::BlueOre() {
  engine::RandomStream r(505);
  MeshBuilder b;
  AddRock(b, r, 2, 0.6f, 0.34f, Color(0.6f, 0.64f, 0.72f), Color(0.45f, 0.48f, 0.56f));
  // Sapphires: tall and slender, a crown of four around a tall centre.
  for (int i = 0; i < 4; ++i) {
    b.SetColor(i % 2 == 0 ? Color(0.3f, 0.6f, 1.0f) : Color(0.2f, 0.45f, 1.0f));
    const Vector3 p =
        RingPoint(static_cast<float>(i) * 90.0f + 45.0f + r.Range(-15.0f, 15.0f), 0.12f, 0.26f);
    AddLeaningCrystal(b, r, p, 0.45f, 0.055f, r.Range(0.3f, 0.4f));
  }
  b.SetColor(Color(0.5f, 0.8f, 1.0f));
  AddLeaningCrystal(b, r, {0.0f, 0.28f, 0.0f}, 0.0f, 0.08f, 0.5f);
  return b.Build("BlueOre");
}

std::shared_ptr<engine::Mesh> MineMeshes::GreenOre() {
  engine::RandomStream r(606);
  MeshBuilder b;
  AddRock(b, r, 3, 0.66f, 0.36f, Color(0.62f, 0.66f, 0.56f), Color(0.45f, 0.5f, 0.42f));
  // Emeralds: square-cut prisms in a tight cluster on one side.
  for (int i = 0; i < 6; ++i) {
    b.SetColor(i % 3 == 0 ? Color(0.45f, 1.0f, 0.55f) : Color(0.15f, 0.85f, 0.35f));
    const Vector3 p{r.Range(-0.16f, 0.16f), 0.3f, r.Range(-0.16f, 0.16f)};
    const Vector3 axis = engine::SafeNormalize(Vector3(p.x * 2.5f, 1.0f, p.z * 2.5f));
    const Quaternion turn = engine::LookRotation(axis, engine::vec3::forward) *
                            engine::AngleAxis(90.0f, engine::vec3::right);
    const float h = r.Range(0.18f, 0.32f);
    b.AddCrystal(engine::TRS(p, turn, engine::vec3::one), 4, r.Range(0.06f, 0.09f), h, h * 0.25f);
  }
  return b.Build("GreenOre");
}

std::shared_ptr<engine::Mesh> MineMeshes::Chest() {
  MeshBuilder b;
  const Color wood(0.72f, 0.45f, 0.25f);
  const Color woodDark(0.55f, 0.32f, 0.17f);
  const Color gold(1.0f, 0.82f, 0.3f);
  // Body and a lid standing a little proud of it.
  b.SetColor(wood).AddBox({0.0f, 0.22f, 0.0f}, {0.86f, 0.44f, 0.6f});
  b.SetColor(woodDark).AddBox({0.0f, 0.5f, 0.0f}, {0.9f, 0.14f, 0.64f});
  b.SetColor(wood).AddBox({0.0f, 0.6f, 0.0f}, {0.84f, 0.1f, 0.5f});
  // Gold bands over the lid and down the front and back, and corner caps.
  b.SetColor(gold);
  for (const float x : {-0.3f, 0.3f}) {
    b.AddBox({x, 0.33f, 0.0f}, {0.07f, 0.62f, 0.66f});
  }
  for (const float x : {-0.44f, 0.44f}) {
    b.AddBox({x, 0.05f, 0.0f}, {0.04f, 0.1f, 0.62f});
  }
  // The lock faces the camera (-Z).
  b.AddBox({0.0f, 0.42f, -0.33f}, {0.16f, 0.2f, 0.06f});
  b.SetColor(Color(0.35f, 0.22f, 0.1f)).AddBox({0.0f, 0.4f, -0.365f}, {0.04f, 0.07f, 0.02f});
  return b.Build("Chest");
}

std::shared_ptr<engine::Mesh> MineMeshes::WoodPickaxe() {
  MeshBuilder b;
  AddHandle(b, Color(0.85f, 0.65f, 0.4f), Color(0.55f, 0.35f, 0.2f), 0.9f);
  // A stone head lashed on: blunt and short.
  b.SetColor(Color(0.6f, 0.58f, 0.55f));
  b.AddBox({0.0f, 0.84f, 0.0f}, {0.42f, 0.12f, 0.11f});
  b.AddCrystal(engine::TRS({0.2f, 0.84f, 0.0f}, engine::AngleAxis(-100.0f, engine::vec3::forward),
                           engine::vec3::one),
               4, 0.055f, 0.08f, 0.08f);
  b.SetColor(Color(0.5f, 0.33f, 0.18f)).AddBox({0.0f, 0.84f, 0.0f}, {0.1f, 0.16f, 0.13f});
  return b.Build("WoodPickaxe");
}

std::shared_ptr<engine::Mesh> MineMeshes::IronPickaxe() {
  MeshBuilder b;
  AddHandle(b, Color(0.55f, 0.36f, 0.22f), Color(0.25f, 0.25f, 0.28f), 0.92f);
  // A steel head with two long curved points (each point two crystals bent down).
  const Color steel(0.82f, 0.85f, 0.9f);
  b.SetColor(Color(0.5f, 0.52f, 0.56f)).AddBox({0.0f, 0.86f, 0.0f}, {0.16f, 0.16f, 0.13f});
  b.SetColor(steel);
  for (const float side : {1.0f, -1.0f}) {
    b.AddBox({side * 0.16f, 0.86f, 0.0f}, {0.18f, 0.1f, 0.09f});
    b.AddCrystal(
        engine::TRS({side * 0.24f, 0.85f, 0.0f},
                    engine::AngleAxis(side * -110.0f, engine::vec3::forward), engine::vec3::one),
        4, 0.045f, 0.1f, 0.12f);
  }
  return b.Build("IronPickaxe");
}

std::shared_ptr<engine::Mesh> MineMeshes::CrystalPickaxe() {
  MeshBuilder b;
  AddHandle(b, Color(0.35f, 0.25f, 0.45f), Color(1.0f, 0.82f, 0.3f), 0.95f);
  // A gold collar holding a wide crystal head that tapers to two long points.
  b.SetColor(Color(1.0f, 0.82f, 0.3f)).AddBox({0.0f, 0.9f, 0.0f}, {0.16f, 0.18f, 0.15f});
  b.SetColor(Color(0.55f, 0.95f, 1.0f));
  for (const float side : {1.0f, -1.0f}) {
    b.AddCrystal(
        engine::TRS({side * 0.06f, 0.9f, 0.0f},
                    engine::AngleAxis(side * -95.0f, engine::vec3::forward), engine::vec3::one),
        6, 0.07f, 0.22f, 0.16f);
  }
  b.SetColor(Color(0.85f, 0.6f, 1.0f));
  b.AddCrystal(engine::TRS({0.0f, 0.98f, 0.0f}, engine::quat::identity, engine::vec3::one), 5,
               0.05f, 0.08f, 0.1f);
  return b.Build("CrystalPickaxe");
}

std::shared_ptr<engine::Mesh> MineMeshes::FieldRim(float width, float depth) {
  engine::RandomStream r(707);
  MeshBuilder b;
  // Boulders along the four edges, bigger at the back where the cave wall rises.
  auto boulder = [&](const Vector3& p, float s) {
    b.SetColor(engine::Lerp(Color(0.45f, 0.4f, 0.38f), Color(0.3f, 0.27f, 0.26f), r.Value()));
    b.AddBox(p, {s * r.Range(0.9f, 1.3f), s * r.Range(0.6f, 1.0f), s * r.Range(0.9f, 1.3f)},
             LyingTurn(r, 20.0f));
  };
  const float hx = width * 0.5f, hz = depth * 0.5f;
  for (float x = -hx; x <= hx + 0.01f; x += 0.55f) {
    boulder({x + r.Range(-0.1f, 0.1f), 0.1f, -hz - 0.25f}, r.Range(0.35f, 0.55f));
    boulder({x + r.Range(-0.1f, 0.1f), 0.35f, hz + 0.45f}, r.Range(0.7f, 1.1f));
    boulder({x + r.Range(-0.1f, 0.1f), 0.9f, hz + 1.2f}, r.Range(0.9f, 1.4f));
  }
  for (float z = -hz; z <= hz + 0.01f; z += 0.55f) {
    for (const float side : {-1.0f, 1.0f}) {
      boulder({side * (hx + 0.3f), 0.15f, z + r.Range(-0.1f, 0.1f)}, r.Range(0.45f, 0.7f));
      boulder({side * (hx + 0.9f), 0.5f, z + r.Range(-0.1f, 0.1f)}, r.Range(0.7f, 1.0f));
    }
  }
  return b.Build("FieldRim");
}

std::shared_ptr<engine::Mesh> MineMeshes::FieldPebbles(float width, float depth) {
  engine::RandomStream r(808);
  MeshBuilder b;
  // Darker than the floor and low, so they read as ground, never as flying chips.
  for (int i = 0; i < 45; ++i) {
    const float s = r.Range(0.04f, 0.09f);
    b.SetColor(engine::Lerp(Color(0.3f, 0.24f, 0.2f), Color(0.45f, 0.38f, 0.32f), r.Value()));
    b.AddBox({r.Range(-0.5f, 0.5f) * width, s * 0.25f, r.Range(-0.5f, 0.5f) * depth},
             {s, s * 0.6f, s * r.Range(0.7f, 1.3f)}, LyingTurn(r, 25.0f));
  }
  return b.Build("FieldPebbles");
}

std::shared_ptr<engine::Mesh> MineMeshes::WallCrystals(float width, float depth) {
  engine::RandomStream r(909);
  MeshBuilder b;
  const Color hues[] = {Color(0.75f, 0.45f, 1.0f), Color(0.4f, 0.85f, 1.0f),
                        Color(1.0f, 0.5f, 0.8f)};
  // Clusters in the back wall, where the camera sees the cave rise, and a few
  // low in the side walls; all lean out over the floor.
  const Vector3 spots[] = {{-0.36f, 0.3f, 0.5f},  {0.08f, 0.4f, 0.52f},  {0.4f, 0.3f, 0.5f},
                           {-0.52f, 0.3f, 0.25f}, {0.52f, 0.35f, -0.1f}, {-0.52f, 0.25f, -0.3f}};
  for (std::size_t i = 0; i < std::size(spots); ++i) {
    const Vector3 base{spots[i].x * (width + 0.4f), spots[i].y, spots[i].z * (depth + 0.4f)};
    const Vector3 out = engine::SafeNormalize(Vector3(-base.x, 0.0f, -base.z * 0.3f));
    b.SetColor(hues[i % 3]);
    for (int k = 0; k < 4; ++k) {
      const Vector3 axis = engine::SafeNormalize(out * r.Range(0.4f, 0.9f) +
                                                 Vector3(r.Range(-0.3f, 0.3f), 1.0f, 0.0f));
      const Quaternion turn = engine::LookRotation(axis, engine::vec3::forward) *
                              engine::AngleAxis(90.0f, engine::vec3::right);
      const float h = r.Range(0.3f, 0.6f);
      b.AddCrystal(engine::TRS(base + Vector3(r.Range(-0.12f, 0.12f), 0.0f, r.Range(-0.1f, 0.1f)),
                               turn, engine::vec3::one),
                   5, r.Range(0.07f, 0.12f), h, h * 0.35f);
    }
  }
  return b.Build("WallCrystals");
}

std::shared_ptr<engine::Mesh> MineMeshes::AreaSquare() {
  MeshBuilder b;
  // Corners seen from above, clockwise from the front: a filled centre and a
  // brighter frame around it (the frame's vertex colour is white, the centre's
  // dimmer, so the material's alpha shows the frame more strongly).
  const float h = 0.5f, in = 0.42f;
  b.SetColor(Color(1.0f, 1.0f, 1.0f, 0.45f));
  b.AddQuad({-in, 0.0f, -in}, {-in, 0.0f, in}, {in, 0.0f, in}, {in, 0.0f, -in});
  b.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
  b.AddQuad({-h, 0.0f, -h}, {-h, 0.0f, h}, {-in, 0.0f, in}, {-in, 0.0f, -in});
  b.AddQuad({in, 0.0f, -in}, {in, 0.0f, in}, {h, 0.0f, h}, {h, 0.0f, -h});
  b.AddQuad({-in, 0.0f, in}, {-h, 0.0f, h}, {h, 0.0f, h}, {in, 0.0f, in});
  b.AddQuad({-h, 0.0f, -h}, {-in, 0.0f, -in}, {in, 0.0f, -in}, {h, 0.0f, -h});
  return b.Build("AreaSquare");
}

}  // namespace game
