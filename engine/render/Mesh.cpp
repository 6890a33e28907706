/*
 * Stores mesh data as parallel vertex arrays plus an index list, and generates the basic shapes.
 * Edits replace whole arrays and raise the version, while the bounds are derived from the
 * positions and kept in step with them. Quad, Plane and Sphere fill the arrays directly and hand
 * them to Set, whereas Cube and Cylinder go through MeshBuilder. The setters don't check that the
 * arrays agree; IsValid does that on request.
 */
#include "engine/render/Mesh.hpp"

#include <atomic>
#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/render/MeshBuilder.hpp"

namespace engine {
namespace {
// Starts at 1, so no mesh gets id 0 at first. The atomic increment gives meshes created on
// different threads different ids.
std::atomic<std::uint64_t> gNextMeshId{1};
}  // namespace

Mesh::Mesh() : id_(gNextMeshId.fetch_add(1)) {}

// Normals, uvs and indices stay as they were, so after a change of vertex count IsValid can fail
// until they are replaced too.
void Mesh::SetPositions(std::vector<Vector3> positions) {
  positions_ = std::move(positions);
  RecalculateBounds();
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
  uvs_ = std::move(uvs);
  ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
  indices_ = std::move(indices);
  ++version_;
}

void Mesh::Set(std::vector<Vector3> positions, std::vector<Vector3> normals,
               std::vector<Vector2> uvs, std::vector<Color> colors,
               std::vector<std::uint32_t> indices) {
  positions_ = std::move(positions);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  colors_ = std::move(colors);
  indices_ = std::move(indices);
  RecalculateBounds();
  // This must come after the positions and indices are stored, since the normals are computed from
  // both.
  if (normals_.empty()) {
    RecalculateNormals();  // bumps the version
  } else {
    ++version_;
  }
}

void Mesh::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  bounds_ = {};
  ++version_;
}

void Mesh::RecalculateNormals() {
  // Starts every sum at zero and makes the array match the vertex count, whatever normals were
  // there before.
  normals_.assign(positions_.size(), Vector3(0.0f));
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    // A triangle with an index past the last vertex is skipped whole, so it adds nothing to its
    // valid corners either.
    if (a >= positions_.size() || b >= positions_.size() || c >= positions_.size()) continue;
    // The unnormalised cross product weighs each face by its area.
    const Vector3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (Vector3& n : normals_) n = SafeNormalize(n);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex rather than the origin keeps the box tight for a mesh that lies
  // away from the origin.
  Vector3 lo = positions_.front();
  Vector3 hi = lo;
  for (const Vector3& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

// A mesh with no vertices and no indices passes. Normals and uvs are required, so a mesh given
// only positions and indices fails.
bool Mesh::IsValid() const {
  const std::size_t n = positions_.size();
  if (normals_.size() != n || uvs_.size() != n) return false;
  if (!colors_.empty() && colors_.size() != n) return false;
  if (indices_.size() % 3 != 0) return false;
  for (std::uint32_t i : indices_) {
    if (i >= n) return false;
  }
  return true;
}

// --- Built-in shapes -----------------------------------------------------------

std::shared_ptr<Mesh> Mesh::Cube() {
  return MeshBuilder().AddBox(vec3::zero, vec3::one).Build("Cube");
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto mesh = Create();
  mesh->SetName("Quad");
  mesh->Set({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}},
            std::vector<Vector3>(4, vec3::back), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {},
            {0, 1, 2, 0, 2, 3});
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(int subdivisions) {
  const int n = std::max(subdivisions, 1);
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;
  // A row of n cells has n + 1 vertices, so this is the index step from one row to the next.
  const auto stride = static_cast<std::uint32_t>(n + 1);
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      const float v = static_cast<float>(j) / static_cast<float>(n);
      positions.emplace_back(u - 0.5f, 0.0f, v - 0.5f);
      uvs.emplace_back(u, v);
    }
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j) {
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
      // With n = 2 the stride is 3, and cell i = 1, j = 0 gets v00 = 1, v10 = 2, v01 = 4, v11 = 5.
      // Its triangles 1-4-5 and 1-5-2 both face +Y.
      const std::uint32_t v00 = j * stride + i, v10 = v00 + 1, v01 = v00 + stride, v11 = v01 + 1;
      indices.insert(indices.end(), {v00, v01, v11, v00, v11, v10});
    }
  }
  auto mesh = Create();
  mesh->SetName("Plane");
  // Taken before the call because positions is moved from in the same argument list, where the
  // evaluation order is not fixed.
  const std::size_t count = positions.size();
  mesh->Set(std::move(positions), std::vector<Vector3>(count, vec3::up), std::move(uvs), {},
            std::move(indices));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments) {
  const int segs = std::max(segments, 3);
  // 24 segments give 12 rings; 3 segments would give 1, which is raised to 2 so that there is a
  // row between the poles.
  const int rings = std::max(segs / 2, 2);
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;
  for (int r = 0; r <= rings; ++r) {
    const float lat =
        Mathf::PI * static_cast<float>(r) / static_cast<float>(rings) - Mathf::PI * 0.5f;
    // The last column repeats the first position with u = 1 instead of 0, so the texture does not
    // run backwards across the seam.
    for (int s = 0; s <= segs; ++s) {
      const float lon = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segs);
      const Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
      positions.push_back(n * 0.5f);
      normals.push_back(n);
      uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segs),
                       static_cast<float>(r) / static_cast<float>(rings));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segs + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segs); ++s) {
      const std::uint32_t bl = r * stride + s, br = bl + 1, tl = bl + stride, tr = tl + 1;
      // The pole rows would give zero-area triangles; leave them out.
      if (r + 1 != static_cast<std::uint32_t>(rings)) indices.insert(indices.end(), {bl, tl, tr});
      // In the bottom row bl and br both lie on the south pole; in the top row tl and tr meet at
      // the north pole.
      if (r != 0) indices.insert(indices.end(), {bl, tr, br});
    }
  }
  auto mesh = Create();
  mesh->SetName("Sphere");
  mesh->Set(std::move(positions), std::move(normals), std::move(uvs), {}, std::move(indices));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
  return MeshBuilder().AddCylinder(Matrix4x4(1.0f), segments).Build("Cylinder");
}

}  // namespace engine
