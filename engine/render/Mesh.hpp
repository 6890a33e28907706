#pragma once
// Triangle mesh: positions, normals, uvs, optional vertex colours, 32-bit
// indices (three per triangle, clockwise seen from the front in our left-handed
// frame). Assets outlive scene objects, so meshes are shared through
// std::shared_ptr<Mesh>.
//
// Id() is unique per mesh and never reused; Version() is bumped by every edit,
// so a backend keeps one GPU buffer per Id() and re-uploads when the version
// it holds is older.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

  // Unit cube centred on the origin (size 1), 24 vertices with flat normals.
  static std::shared_ptr<Mesh> Cube();
  // Unit square in the XY plane facing -Z (towards a camera looking along +Z).
  static std::shared_ptr<Mesh> Quad();
  // Unit square in the XZ plane facing +Y, `subdivisions` cells per side (>= 1).
  static std::shared_ptr<Mesh> Plane(int subdivisions = 1);
  // Unit-diameter UV sphere: `segments` around (>= 3), segments / 2 rings.
  static std::shared_ptr<Mesh> Sphere(int segments = 24);
  // Unit-diameter cylinder of height 1 along Y, capped, `segments` around (>= 3).
  static std::shared_ptr<Mesh> Cylinder(int segments = 24);

  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& Positions() const { return positions_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Vector2>& Uvs() const { return uvs_; }
  // Empty when the mesh has no vertex colours (the backend uses white).
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  std::size_t VertexCount() const { return positions_.size(); }
  std::size_t TriangleCount() const { return indices_.size() / 3; }
  bool HasColors() const { return !colors_.empty(); }

  // Each setter bumps the version; positions also recompute the bounds.
  void SetPositions(std::vector<Vector3> positions);
  void SetNormals(std::vector<Vector3> normals);
  void SetUvs(std::vector<Vector2> uvs);
  void SetColors(std::vector<Color> colors);
  void SetIndices(std::vector<std::uint32_t> indices);
  // Everything at once (one version bump). Empty normals are recomputed.
  void Set(std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
           std::vector<Color> colors, std::vector<std::uint32_t> indices);
  void Clear();

  // Smooth normals: area-weighted average of the faces around each vertex.
  void RecalculateNormals();
  void RecalculateBounds();
  // Local-space box around every vertex; empty (zero extents at the origin) for no vertices.
  const Bounds& GetBounds() const { return bounds_; }

  // True when every array has one entry per vertex (or colours are absent), the index
  // count is a multiple of three and every index points at a vertex.
  bool IsValid() const;

 private:
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::string name_;
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
};

}  // namespace engine
