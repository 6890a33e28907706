#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Mesh.hpp"

namespace engine {
namespace {

// Every triangle must be clockwise seen from the side its normals face: in our
// left-handed frame cross(b - a, c - a) then points along the vertex normals.
void ExpectFacesOutward(const Mesh& mesh) {
  const auto& p = mesh.Positions();
  const auto& n = mesh.Normals();
  const auto& idx = mesh.Indices();
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const Vector3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
    const Vector3 normal = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
    ASSERT_GT(glm::dot(face, normal), 0.0f) << mesh.Name() << " triangle " << i / 3;
  }
}

TEST(MeshTest, BuiltInShapesAreValidUnitSizedAndFaceOutward) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    std::size_t triangles;
  };
  const Case cases[] = {
      {"Cube", [] { return Mesh::Cube(); }, {1, 1, 1}, 12},
      {"Quad", [] { return Mesh::Quad(); }, {1, 1, 0}, 2},
      {"Plane", [] { return Mesh::Plane(4); }, {1, 0, 1}, 32},
      {"Plane0", [] { return Mesh::Plane(0); }, {1, 0, 1}, 2},
      {"Sphere", [] { return Mesh::Sphere(12); }, {1, 1, 1}, 12 * 6 * 2 - 2 * 12},
      {"Cylinder", [] { return Mesh::Cylinder(8); }, {1, 1, 1}, 8 * 2 + 8 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = c.make();
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_FALSE(mesh->HasColors());
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    EXPECT_NEAR(mesh->GetBounds().size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().size().y, c.size.y, 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().size().z, c.size.z, 1e-4f);
    EXPECT_NEAR(glm::length(mesh->GetBounds().center), 0.0f, 1e-4f);
    ExpectFacesOutward(*mesh);
  }
  // The quad faces a camera looking along +Z.
  EXPECT_EQ(Mesh::Quad()->Normals()[0], vec3::back);
  EXPECT_EQ(Mesh::Plane()->Normals()[0], vec3::up);
}

TEST(MeshTest, IdsAreUniqueAndEditsBumpTheVersion) {
  auto a = Mesh::Cube();
  auto b = Mesh::Cube();
  EXPECT_NE(a->Id(), b->Id());
  const std::uint64_t id = a->Id();
  std::uint64_t v = a->Version();
  a->SetPositions({{0, 0, 0}, {0, 2, 0}, {3, 0, 0}});
  EXPECT_GT(a->Version(), v);
  EXPECT_EQ(a->Id(), id);
  // Bounds follow the positions.
  EXPECT_EQ(a->GetBounds().max(), Vector3(3, 2, 0));
  // Arrays no longer match: invalid until fixed.
  EXPECT_FALSE(a->IsValid());
  v = a->Version();
  a->SetIndices({0, 1, 2});
  a->SetUvs({{0, 0}, {0, 1}, {1, 0}});
  a->RecalculateNormals();
  EXPECT_GT(a->Version(), v);
  EXPECT_TRUE(a->IsValid());
  a->SetIndices({0, 1, 3});
  EXPECT_FALSE(a->IsValid());
  a->Clear();
  EXPECT_EQ(a->VertexCount(), 0u);
  EXPECT_EQ(a->GetBounds().size(), Vector3(0.0f));
}

TEST(MeshTest, RecalculatedNormalsAverageTheFacesAroundAVertex) {
  auto m = Mesh::Create();
  // Two triangles meeting at a right angle along the edge from (0,0,0) to (0,1,0):
  // one facing -Z, one facing -X.
  m->Set({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {}, std::vector<Vector2>(4), {},
         {0, 1, 2, 0, 3, 1});
  ASSERT_TRUE(m->IsValid());
  EXPECT_NEAR(glm::distance(m->Normals()[2], vec3::back), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(m->Normals()[3], vec3::left), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(m->Normals()[0], glm::normalize(Vector3(-1, 0, -1))), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
