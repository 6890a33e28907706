/*
 * Collects parts into shared vertex and index arrays and moves them into a Mesh at the end. Each
 * part sets up a Placement for its matrix, then emits corners in its own space through AddVertex
 * and AddIndices, which apply the current transform, colour and winding. AddQuad and AddTriangle
 * set no placement of their own, so they serve both callers and the larger parts. OreChunk and
 * Pickaxe are recipes that run a local builder through these same steps.
 */
#include "engine/render/MeshBuilder.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {

// Parts are written in their own space and placed by a matrix: positions go through
// it, normals through its inverse transpose, and a mirroring matrix flips the winding
// so faces still point outwards.
class MeshBuilder::Placement {
 public:
  // The old matrix is copied in the initialiser list, before the body overwrites it. The new
  // matrix replaces the current one and is not multiplied with it; the destructor puts the old one
  // back on scope exit.
  Placement(MeshBuilder& b, const Matrix4x4& m) : b_(b), saved_(b.xf_) { b.SetTransform(m); }
  ~Placement() { b_.SetTransform(saved_); }
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

 private:
  MeshBuilder& b_;
  Matrix4x4 saved_;
};

void MeshBuilder::SetTransform(const Matrix4x4& m) {
  xf_ = m;
  // Plain scaling would tilt normals off their surface. With scale (2, 1, 1) a normal along (1, 1,
  // 0) must become (0.5, 1, 0), which is what the inverse transpose gives before normalising.
  normalXf_ = glm::transpose(glm::inverse(glm::mat3(m)));
  // A scale of (-1, 1, 1) has determinant -1 and flips; mirroring on two axes gives +1 and is just
  // a rotation.
  flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
}

MeshBuilder& MeshBuilder::SetColor(const Color& color) {
  color_ = color;
  // Once set, this stays set when the colour goes back to white, because coloured vertices may
  // already be stored.
  if (!(color == Color::White())) colored_ = true;
  return *this;
}

// Pushes to all four arrays together so they stay the same length. A colour is stored even for
// white, so vertices added before the first tint already have theirs.
std::uint32_t MeshBuilder::AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
  positions_.push_back(MultiplyPoint(xf_, p));
  normals_.push_back(SafeNormalize(normalXf_ * n));
  uvs_.push_back(uv);
  colors_.push_back(color_);
  return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (flip_) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
  // Computed in the part's own space; AddVertex carries it through the normal matrix, so it must
  // not be transformed here.
  const Vector3 n = SafeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i0 = AddVertex(a, n, {0.0f, 0.0f});
  const std::uint32_t i1 = AddVertex(b, n, {0.5f, 1.0f});
  const std::uint32_t i2 = AddVertex(c, n, {1.0f, 0.0f});
  AddIndices(i0, i1, i2);
  return *this;
}

MeshBuilder& MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c,
                                  const Vector3& d) {
  // Only the first three corners set the normal, so d should lie in their plane. The two triangles
  // share the diagonal from a to c.
  const Vector3 n = SafeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i0 = AddVertex(a, n, {0.0f, 0.0f});
  const std::uint32_t i1 = AddVertex(b, n, {0.0f, 1.0f});
  const std::uint32_t i2 = AddVertex(c, n, {1.0f, 1.0f});
  const std::uint32_t i3 = AddVertex(d, n, {1.0f, 0.0f});
  AddIndices(i0, i1, i2);
  AddIndices(i0, i2, i3);
  return *this;
}

MeshBuilder& MeshBuilder::AddBox(const Vector3& center, const Vector3& size,
                                 const Quaternion& rotation) {
  // The size becomes the scale, so the faces below are written for a unit cube with corners at
  // 0.5.
  Placement place(*this, TRS(center, rotation, size));
  // Each face seen from outside: `up` is its up, right = up x (-normal) in our frame.
  const Vector3 faces[6][2] = {{vec3::right, vec3::up},   {vec3::left, vec3::up},
                               {vec3::up, vec3::forward}, {vec3::down, vec3::back},
                               {vec3::forward, vec3::up}, {vec3::back, vec3::up}};
  for (const auto& f : faces) {
    const Vector3 n = f[0] * 0.5f;
    const Vector3 u = f[1] * 0.5f;
    // For the right face this gives r = (0, 0, 0.5), and the corners run from (0.5, -0.5, -0.5)
    // up, across to +Z and down, which is clockwise from outside.
    const Vector3 r = glm::cross(f[1], -f[0]) * 0.5f;
    AddQuad(n - r - u, n - r + u, n + r + u, n + r - u);
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(const Matrix4x4& transform, int segments) {
  Placement place(*this, transform);
  const int segs = std::max(segments, 3);
  auto rim = [&](int k, float y) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(segs);
    return Vector3(0.5f * std::cos(a), y, 0.5f * std::sin(a));
  };
  // Side, smooth around.
  const auto first = static_cast<std::uint32_t>(positions_.size());
  // One extra column closes the seam with u = 1 at the position where u = 0 began.
  for (int k = 0; k <= segs; ++k) {
    const Vector3 b = rim(k, -0.5f);
    const Vector3 t = rim(k, 0.5f);
    // The rim has radius 0.5, so doubling x and z gives a unit normal.
    const Vector3 n{b.x * 2.0f, 0.0f, b.z * 2.0f};
    const float u = static_cast<float>(k) / static_cast<float>(segs);
    AddVertex(b, n, {u, 0.0f});
    AddVertex(t, n, {u, 1.0f});
  }
  for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segs); ++k) {
    // Each column adds a bottom and then a top vertex. With first = 0, k = 1 gives bl = 2, tl = 3,
    // br = 4, tr = 5.
    const std::uint32_t bl = first + 2 * k, tl = bl + 1, br = bl + 2, tr = bl + 3;
    AddIndices(bl, tl, tr);
    AddIndices(bl, tr, br);
  }
  // Caps, fanned from their centres.
  for (const float y : {0.5f, -0.5f}) {
    const Vector3 n{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
    // The caps get their own vertices, since a rim vertex shared with the side could not hold both
    // normals.
    const std::uint32_t c = AddVertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const auto ring = static_cast<std::uint32_t>(positions_.size());
    for (int k = 0; k < segs; ++k) {
      const Vector3 p = rim(k, y);
      AddVertex(p, n, {p.x + 0.5f, p.z + 0.5f});
    }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segs); ++k) {
      const std::uint32_t a = ring + k;
      // The cap ring has no repeated column, so the last slice wraps: with 12 segments, k = 11
      // joins back to ring + 0.
      const std::uint32_t b = ring + (k + 1) % static_cast<std::uint32_t>(segs);
      // The angle runs from +X towards +Z, so the top needs the reverse order of the bottom to
      // face outwards.
      if (y > 0.0f) {
        AddIndices(c, b, a);
      } else {
        AddIndices(c, a, b);
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddCrystal(const Matrix4x4& transform, int sides, float radius,
                                     float height, float tipHeight) {
  Placement place(*this, transform);
  const int n = std::max(sides, 3);
  auto corner = [&](int k, float y) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
    return Vector3(radius * std::cos(a), y, radius * std::sin(a));
  };
  const Vector3 tip{0.0f, height + tipHeight, 0.0f};
  const Vector3 base{0.0f, 0.0f, 0.0f};
  // Each side adds a wall, a tip face and a base slice with their own vertices, which keeps the
  // edges hard: 10 vertices per side, 60 for six sides.
  for (int k = 0; k < n; ++k) {
    const Vector3 b0 = corner(k, 0.0f), b1 = corner(k + 1, 0.0f);
    const Vector3 t0 = corner(k, height), t1 = corner(k + 1, height);
    AddQuad(b0, t0, t1, b1);
    AddTriangle(t0, tip, t1);
    AddTriangle(base, b0, b1);
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh, const Matrix4x4& transform) {
  Placement place(*this, transform);
  // The source indices count from 0, so they are shifted past what is already here: after 24
  // vertices, index 5 becomes 29.
  const auto first = static_cast<std::uint32_t>(positions_.size());
  // AddVertex reads color_, so the loop overwrites it per vertex and the caller's colour is
  // restored afterwards.
  const Color saved = color_;
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    if (mesh.HasColors()) {
      color_ = mesh.Colors()[i];
      if (!(color_ == Color::White())) colored_ = true;
    }
    AddVertex(mesh.Positions()[i], i < mesh.Normals().size() ? mesh.Normals()[i] : vec3::up,
              i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2(0.0f));
  }
  color_ = saved;
  const auto& idx = mesh.Indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    AddIndices(first + idx[i], first + idx[i + 1], first + idx[i + 2]);
  }
  return *this;
}

// The arrays are moved out, not copied. Resetting the whole builder also returns the colour, its
// flag and the transform to their defaults, so a reused builder starts from white.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
  auto mesh = Mesh::Create();
  mesh->SetName(std::move(name));
  // An all-white mesh needs no colour stream.
  if (!colored_) colors_.clear();
  mesh->Set(std::move(positions_), std::move(normals_), std::move(uvs_), std::move(colors_),
            std::move(indices_));
  *this = MeshBuilder();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::OreChunk(std::uint64_t seed, const Color& rock,
                                            const Color& crystal, int crystals) {
  RandomStream random(seed);
  MeshBuilder b;
  // The rock: a few boxes turned at random, overlapping into a lumpy stone.
  b.SetColor(rock);
  for (int i = 0; i < 3; ++i) {
    // Braced initialisers evaluate left to right, so the draws keep a fixed order and a seed gives
    // the same chunk. Adding or reordering draws changes the chunks that existing seeds produce.
    const Vector3 size{random.Range(0.55f, 0.8f), random.Range(0.45f, 0.65f),
                       random.Range(0.55f, 0.8f)};
    const Vector3 offset = random.InsideUnitSphere() * 0.1f;
    b.AddBox(offset, size, random.RotationUniform());
  }
  // Crystals stick out of the upper half, leaning away from the centre.
  b.SetColor(crystal);
  for (int i = 0; i < crystals; ++i) {
    Vector3 dir = random.OnUnitSphere();
    // Lifts every direction above the horizon: (1, 0, 0) becomes (1, 0.3, 0), about 17 degrees up.
    dir.y = std::abs(dir.y) + 0.3f;
    dir = SafeNormalize(dir);
    // The right-hand turn takes the crystal's +Y axis to +Z, and LookRotation then takes +Z to
    // dir. Near the vertical, up is almost parallel to dir and can't fix the roll, so forward is
    // used.
    const Quaternion turn = LookRotation(dir, std::abs(dir.y) > 0.99f ? vec3::forward : vec3::up) *
                            AngleAxis(90.0f, vec3::right);
    const float h = random.Range(0.25f, 0.45f);
    // The base sits 0.2 from the centre. With h from 0.25 to 0.45 the tip ends between 0.55 and
    // 0.83 out.
    const Matrix4x4 m = TRS(dir * 0.2f, turn, vec3::one);
    b.AddCrystal(m, 5, random.Range(0.06f, 0.1f), h, h * 0.4f);
  }
  return b.Build("OreChunk");
}

std::shared_ptr<Mesh> MeshBuilder::Pickaxe(const Color& handle, const Color& head) {
  MeshBuilder b;
  b.SetColor(handle).AddBox({0.0f, 0.0f, 0.0f}, {0.08f, 1.0f, 0.08f});
  // The head is 0.36 wide, so it ends at x = 0.18 and -0.18, where the two tips start; they reach
  // 0.18 + 0.12 + 0.1 = 0.4.
  b.SetColor(head).AddBox({0.0f, 0.45f, 0.0f}, {0.36f, 0.12f, 0.12f});
  // Tips point along +X and -X: a crystal along +Y turned -90 / +90 degrees about Z.
  b.AddCrystal(TRS({0.18f, 0.45f, 0.0f}, AngleAxis(-90.0f, vec3::forward), vec3::one), 4, 0.06f,
               0.12f, 0.1f);
  b.AddCrystal(TRS({-0.18f, 0.45f, 0.0f}, AngleAxis(90.0f, vec3::forward), vec3::one), 4, 0.06f,
               0.12f, 0.1f);
  return b.Build("Pickaxe");
}

}  // namespace engine
