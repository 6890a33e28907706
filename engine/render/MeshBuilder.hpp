#pragma once
// Builds simple meshes in code from parts (boxes, cylinders, crystals, other
// meshes), each placed by a matrix and tinted by a vertex colour: a pickaxe from
// a few boxes, an ore chunk from crystals.
//
//   auto pickaxe = MeshBuilder()
//       .SetColor(wood).AddBox({0, 0, 0}, {0.1f, 1.0f, 0.1f})
//       .SetColor(iron).AddBox({0, 0.45f, 0}, {0.7f, 0.12f, 0.12f})
//       .Build("Pickaxe");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

class MeshBuilder {
 public:
  // Colour given to the vertices of the parts added next (white at first).
  MeshBuilder& SetColor(const Color& color);

  // A box of `size` centred at `center`, turned by `rotation`; flat normals.
  MeshBuilder& AddBox(const Vector3& center, const Vector3& size,
                      const Quaternion& rotation = quat::identity);
  // A capped cylinder along the local Y axis, placed by `transform`.
  MeshBuilder& AddCylinder(const Matrix4x4& transform, int segments = 12);
  // A pointed crystal: an n-sided prism with a pyramid tip on top, along +Y from the base
  // centre, placed by `transform`; flat normals.
  MeshBuilder& AddCrystal(const Matrix4x4& transform, int sides = 6, float radius = 0.2f,
                          float height = 1.0f, float tipHeight = 0.3f);
  // One quad from four corners in order (clockwise seen from the front).
  MeshBuilder& AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
  // A copy of another mesh placed by `transform` (its vertex colours are kept when it has
  // them, else the current colour is used).
  MeshBuilder& AddMesh(const Mesh& mesh, const Matrix4x4& transform = Matrix4x4(1.0f));
  // One triangle with flat normal.
  MeshBuilder& AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);

  std::size_t VertexCount() const { return positions_.size(); }
  // Makes the mesh (vertex colours included) and leaves the builder empty.
  std::shared_ptr<Mesh> Build(std::string name = {});
  // A chunk of ore: a rough rock with `crystals` crystals sticking out, from a seed.
  static std::shared_ptr<Mesh> OreChunk(std::uint64_t seed, const Color& rock, const Color& crystal,
                                        int crystals = 5);
  // A pickaxe along +Y: handle, head and two tips.
  static std::shared_ptr<Mesh> Pickaxe(const Color& handle, const Color& head);

 private:
  class Placement;
  void SetTransform(const Matrix4x4& m);
  std::uint32_t AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv);
  void AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Color color_ = Color::White();
  bool colored_ = false;  // some vertex is not white: the mesh keeps its colours
  Matrix4x4 xf_{1.0f};
  glm::mat3 normalXf_{1.0f};
  bool flip_ = false;
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
