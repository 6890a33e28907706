/*
 * Feeds hand-made particles, sprites and small meshes to the quad builder and compares corners,
 * uvs and packed colours with values worked out by hand. The Append functions add four vertices
 * per quad to a vector owned by the caller, so a test that reuses the vector has to clear it
 * first. Where the camera sits at the origin and looks along +z, the screen axes match world x and
 * y, and expected corners can be read straight from the particle's position and size.
 * MeshFitsQuads, which decides whether a mesh batch can be drawn this way at all, is tested apart
 * from the conversion itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/QuadBuilder.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace {

using engine::ParticleBatch;
using engine::ParticleRenderMode;
using engine::ParticleVertex;
using engine::QuadVertex;
using engine::Vector3;
namespace QuadBuilder = engine::QuadBuilder;

// An absolute tolerance, fit for the small coordinates used here, which pass through float
// matrices.
constexpr float kTol = 1e-4f;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, kTol);
  EXPECT_NEAR(a.y, b.y, kTol);
  EXPECT_NEAR(a.z, b.z, kTol);
}

// The up vector is fixed to +y, so the line from eye to target must not be vertical: the cross
// product behind the view's right axis would be zero.
engine::Matrix4x4 LookFrom(const Vector3& eye, const Vector3& target) {
  return glm::lookAtLH(eye, target, Vector3(0, 1, 0));
}

ParticleVertex Particle(Vector3 position, float size, Vector3 velocity = {}) {
  ParticleVertex p;
  p.position = position;
  p.size = size;
  p.velocity = velocity;
  return p;
}

// first and count select a range of the particle array that is passed to AppendParticles next to
// the batch.
ParticleBatch Batch(std::uint32_t first, std::uint32_t count,
                    ParticleRenderMode mode = ParticleRenderMode::Billboard) {
  ParticleBatch b;
  b.first = first;
  b.count = count;
  b.renderMode = mode;
  return b;
}

TEST(QuadBuilderTest, BillboardIsASquareFacingTheCamera) {
  const std::vector<ParticleVertex> particles = {Particle({0, 0, 5}, 2.0f)};
  std::vector<QuadVertex> out;
  QuadBuilder::AppendParticles(Batch(0, 1), particles, LookFrom({0, 0, 0}, {0, 0, 1}), out);
  ASSERT_EQ(out.size(), 4u);
  // Size is the full edge length, so size 2 reaches 1 unit to each side. The corners run lower
  // left, lower right, upper right, upper left, and the other tests index vertices by that order.
  ExpectNear(out[0].position, {-1, -1, 5});
  ExpectNear(out[1].position, {1, -1, 5});
  ExpectNear(out[2].position, {1, 1, 5});
  ExpectNear(out[3].position, {-1, 1, 5});
  EXPECT_FLOAT_EQ(out[0].uv.x, 0.0f);
  EXPECT_FLOAT_EQ(out[2].uv.y, 1.0f);
}

TEST(QuadBuilderTest, BillboardStaysSquareToATiltedCamera) {
  const Vector3 eye{3, 6, -4}, target{0, 0, 2};
  const Vector3 forward = glm::normalize(target - eye);
  const std::vector<ParticleVertex> particles = {Particle(target, 1.0f)};
  std::vector<QuadVertex> out;
  QuadBuilder::AppendParticles(Batch(0, 1), particles, LookFrom(eye, target), out);
  ASSERT_EQ(out.size(), 4u);
  // An offset from the centre that is perpendicular to the view direction has a zero dot product
  // with it, so the quad lies parallel to the image plane.
  for (const QuadVertex& v : out) EXPECT_NEAR(glm::dot(v.position - target, forward), 0.0f, kTol);
  // Two edges that share a corner both measure 1, so the tilt neither stretches nor shortens the
  // quad.
  EXPECT_NEAR(glm::length(out[1].position - out[0].position), 1.0f, kTol);
  EXPECT_NEAR(glm::length(out[3].position - out[0].position), 1.0f, kTol);
}

TEST(QuadBuilderTest, StretchedBillboardRunsAlongTheVelocity) {
  // Length = size * lengthScale + speed * speedScale = 1 * 2 + 4 * 0.5 = 4, width = size.
  const std::vector<ParticleVertex> particles = {Particle({0, 0, 5}, 1.0f, {4, 0, 0})};
  ParticleBatch batch = Batch(0, 1, ParticleRenderMode::StretchedBillboard);
  batch.lengthScale = 2.0f;
  batch.speedScale = 0.5f;
  std::vector<QuadVertex> out;
  QuadBuilder::AppendParticles(batch, particles, LookFrom({0, 0, 0}, {0, 0, 1}), out);
  ASSERT_EQ(out.size(), 4u);
  // Tail (u = 0) behind the particle, head (u = 1) ahead of it, centred on it.
  EXPECT_NEAR(out[0].position.x, -2.0f, kTol);
  // Half of the length 4 on each side of the particle at x = 0.
  EXPECT_NEAR(out[1].position.x, 2.0f, kTol);
  // Vertices 0 and 3 span the width, which has to stay at the particle's size whatever the speed.
  EXPECT_NEAR(glm::length(out[3].position - out[0].position), 1.0f, kTol);
  EXPECT_FLOAT_EQ(out[0].uv.x, 0.0f);
  EXPECT_FLOAT_EQ(out[1].uv.x, 1.0f);
}

TEST(QuadBuilderTest, StretchedBillboardWithoutVisibleMotionFallsBackToASquare) {
  // Resting, and flying straight at the camera: no direction on screen to stretch along.
  const std::vector<ParticleVertex> particles = {Particle({0, 0, 5}, 1.0f),
                                                 Particle({0, 0, 5}, 1.0f, {0, 0, -3})};
  std::vector<QuadVertex> out;
  QuadBuilder::AppendParticles(Batch(0, 2, ParticleRenderMode::StretchedBillboard), particles,
                               LookFrom({0, 0, 0}, {0, 0, 1}), out);
  ASSERT_EQ(out.size(), 8u);
  // The on-screen part of both velocities is zero, also for (0, 0, -3). Normalising it would give
  // NaN corners, and EXPECT_NEAR fails on NaN.
  for (int q = 0; q < 2; ++q) {
    EXPECT_NEAR(glm::length(out[q * 4 + 1].position - out[q * 4].position), 1.0f, kTol);
    EXPECT_NEAR(glm::length(out[q * 4 + 3].position - out[q * 4].position), 1.0f, kTol);
  }
}

TEST(QuadBuilderTest, OnlyTheBatchRangeIsEmittedWithItsTextureTiling) {
  std::vector<ParticleVertex> particles;
  // Each particle's x equals its index, so a vertex position tells which particle it came from.
  for (int i = 0; i < 6; ++i) particles.push_back(Particle({static_cast<float>(i), 0, 5}, 1.0f));
  ParticleBatch batch = Batch(2, 3);
  // The first two numbers scale the uv and the last two shift it: u runs from 0.25 to 0.5 + 0.25 =
  // 0.75, v from 0.5 to 1.
  batch.texST = {0.5f, 0.5f, 0.25f, 0.5f};
  std::vector<QuadVertex> out;
  QuadBuilder::AppendParticles(batch, particles, LookFrom({0, 0, 0}, {0, 0, 1}), out);
  ASSERT_EQ(out.size(), 12u);
  // The left edge is half a size before the centre: 2 - 0.5 = 1.5. Vertex 8 starts the third quad,
  // at 4 - 0.5 = 3.5.
  EXPECT_NEAR(out[0].position.x, 1.5f, kTol);  // particle 2
  EXPECT_NEAR(out[8].position.x, 3.5f, kTol);  // particle 4
  EXPECT_FLOAT_EQ(out[0].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(out[0].uv.y, 0.5f);
  EXPECT_FLOAT_EQ(out[2].uv.x, 0.75f);
  EXPECT_FLOAT_EQ(out[2].uv.y, 1.0f);
  // A range past the end is clipped, not read.
  out.clear();
  // The range asks for particles 5 to 14 but only 0 to 5 exist, which leaves one quad.
  QuadBuilder::AppendParticles(Batch(5, 10), particles, LookFrom({0, 0, 0}, {0, 0, 1}), out);
  EXPECT_EQ(out.size(), 4u);
}

TEST(QuadBuilderTest, SpriteMapsTheUnitSquareThroughItsMatrix) {
  engine::SpriteDraw s;
  // The sprite's square runs from (0, 0) to (1, 1), not around its centre: the first corner lands
  // on the translation (1, 2, 3), the opposite one on (1 + 2, 2 + 4, 3).
  s.model = engine::TRS({1, 2, 3}, engine::quat::identity, {2, 4, 1});
  // Holds the uvs of two opposite corners, u0, v0, u1, v1, so u0 > u1 mirrors the sprite.
  s.uvRect = {1, 0, 0, 1};  // flipped in x
  s.color = engine::Color(1, 0, 0, 0.5f);
  std::vector<QuadVertex> out;
  QuadBuilder::AppendSprite(s, out);
  ASSERT_EQ(out.size(), 4u);
  ExpectNear(out[0].position, {1, 2, 3});
  ExpectNear(out[2].position, {3, 6, 3});
  EXPECT_FLOAT_EQ(out[0].uv.x, 1.0f);
  EXPECT_FLOAT_EQ(out[1].uv.x, 0.0f);
  EXPECT_EQ(out[0].rgba, engine::PackColor(s.color));
}

TEST(QuadBuilderTest, PackColorClampsAndOrdersBytesRgba) {
  const std::uint32_t c = engine::PackColor(engine::Color(1.5f, 0.0f, 0.5f, -1.0f));
  // Looks at the bytes as they lie in memory, so the check is on the byte order itself and not on
  // the integer's value, which depends on the machine's endianness.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&c);
  EXPECT_EQ(bytes[0], 255);
  EXPECT_EQ(bytes[1], 0);
  // 0.5 * 255 = 127.5 has to round up, not be cut to 127.
  EXPECT_EQ(bytes[2], 128);
  EXPECT_EQ(bytes[3], 0);
}

// A unit right triangle in an unlit, alpha-blended material.
engine::MeshBatch TriangleBatch() {
  auto mesh = engine::Mesh::Create();
  mesh->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetUvs({{0, 0}, {1, 0}, {0, 1}});
  // Only the second vertex has a green of 0.5, which lets the tint test see that vertex colours
  // are multiplied in.
  mesh->SetColors({engine::Color::White(), engine::Color(1, 0.5f, 1, 1), engine::Color::White()});
  mesh->SetIndices({0, 1, 2});
  // The instances stay unset; callers must point them at data that outlives their use of the
  // batch.
  engine::MeshBatch b;
  b.mesh = mesh;
  auto material = engine::Material::Create("Unlit");
  material->SetBlendMode(engine::BlendMode::Transparent);
  b.material = material;
  // The blend mode is set on the batch as well as on the material. The "opaque" case below changes
  // only this one, and that has to be enough to rule the mesh out.
  b.blend = engine::BlendMode::Transparent;
  return b;
}

TEST(QuadBuilderTest, OnlySmallUnlitMeshesWithoutEmissionDrawAsQuads) {
  struct Case {
    const char* name;
    // Plain function pointers suffice because the lambdas capture nothing.
    void (*change)(engine::MeshBatch& b, engine::InstanceData& d);
    bool fits;
  };
  const Case cases[] = {
      {"unlit and plain", [](auto&, auto&) {}, true},
      {"lit", [](auto& b, auto&) { b.material = engine::Material::Create("Lit"); }, false},
      {"opaque", [](auto& b, auto&) { b.blend = engine::BlendMode::Opaque; }, false},
      {"emissive",
       [](auto&, auto& d) {
         d.emission = {0.1f, 0, 0, 0};
       },
       false},
      {"colour above one",
       [](auto&, auto& d) {
         // Packed vertex colours clamp at 1, so a brighter tint would lose its extra brightness as
         // quads.
         d.color = {2, 1, 1, 1};
       },
       false},
      {"too many triangles", [](auto& b, auto&) { b.mesh = engine::Mesh::Sphere(24); }, false},
  };
  for (const Case& c : cases) {
    // Every case starts again from a batch that fits, so a refusal comes from the one property it
    // changed.
    engine::MeshBatch b = TriangleBatch();
    engine::InstanceData d;
    c.change(b, d);
    b.instances = std::span<const engine::InstanceData>(&d, 1);
    EXPECT_EQ(QuadBuilder::MeshFitsQuads(b), c.fits) << c.name;
  }
}

TEST(QuadBuilderTest, MeshTrianglesBecomeQuadsInWorldSpaceWithTiledUvsAndTints) {
  engine::MeshBatch b = TriangleBatch();
  engine::InstanceData d[2];
  d[0].model = glm::translate(engine::Matrix4x4(1.0f), Vector3(5, 0, 0));
  d[0].color = {1, 1, 1, 0.5f};
  d[0].texST = {2, 3, 0.25f, 0.5f};
  d[1].model = glm::scale(engine::Matrix4x4(1.0f), Vector3(2));
  b.instances = std::span<const engine::InstanceData>(d, 2);
  std::vector<QuadVertex> out;
  QuadBuilder::AppendMeshTriangles(b, out);
  // One triangle for each of two instances, each widened to a quad of four vertices by repeating
  // its last corner.
  ASSERT_EQ(out.size(), 8u);
  ExpectNear(out[0].position, {5, 0, 0});
  ExpectNear(out[1].position, {6, 0, 0});
  ExpectNear(out[2].position, {5, 1, 0});
  ExpectNear(out[3].position, out[2].position);  // the second triangle has no area
  // Scale times uv plus offset: 1 * 2 + 0.25 = 2.25 for u, and 1 * 3 + 0.5 = 3.5 for v.
  EXPECT_NEAR(out[1].uv.x, 2.25f, kTol);
  EXPECT_NEAR(out[2].uv.y, 3.5f, kTol);
  // Vertex colour (1, 0.5, 1, 1) times instance colour (1, 1, 1, 0.5).
  EXPECT_EQ(out[1].rgba, engine::PackColor(engine::Color(1, 0.5f, 1, 0.5f)));
  // The second instance starts at vertex 4, so this is its third corner, (0, 1, 0) doubled.
  ExpectNear(out[6].position, {0, 2, 0});
  // The second instance never sets a colour, and its default has to leave the vertex colour
  // unchanged.
  EXPECT_EQ(out[5].rgba, engine::PackColor(engine::Color(1, 0.5f, 1, 1)));
}

}  // namespace
