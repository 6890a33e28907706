/*
 * Tests meshes assembled from boxes, cylinders, crystals and other meshes under a placement,
 * chiefly that the result is valid and its triangles face outward. The builder collects geometry
 * through chained calls until Build hands it over and empties the builder.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.hpp"

namespace engine {
namespace {

// Takes each triangle's cross product as its facing and requires it to point away from the inside
// point and to agree with the normal of its first vertex. This suits shapes where the inside point
// lies behind every face, as in a convex one.
void ExpectFacesAwayFrom(const Mesh& mesh, const Vector3& inside) {
  const auto& p = mesh.Positions();
  const auto& idx = mesh.Indices();
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const Vector3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
    const Vector3 centroid = (p[idx[i]] + p[idx[i + 1]] + p[idx[i + 2]]) / 3.0f;
    ASSERT_GT(glm::dot(face, centroid - inside), 0.0f) << "triangle " << i / 3;
    ASSERT_GT(glm::dot(face, mesh.Normals()[idx[i]]), 0.0f) << "triangle " << i / 3;
  }
}

TEST(MeshBuilderTest, PlacedBoxesKeepColoursAndFaceOutward) {
  MeshBuilder b;
  b.SetColor(Color::Red()).AddBox({1, 2, 3}, {2, 4, 6}, Euler(0, 30, 0));
  EXPECT_EQ(b.VertexCount(), 24u);
  auto mesh = b.Build("Box");
  EXPECT_EQ(b.VertexCount(), 0u);  // the builder is empty again
  EXPECT_EQ(mesh->Name(), "Box");
  ASSERT_TRUE(mesh->IsValid());
  ASSERT_TRUE(mesh->HasColors());
  EXPECT_EQ(mesh->Colors()[5], Color::Red());
  // The turn is about y, so the height of 4 survives it while the x and z extents change.
  EXPECT_NEAR(mesh->GetBounds().size().y, 4.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(mesh->GetBounds().center, Vector3(1, 2, 3)), 0.0f, 1e-4f);
  ExpectFacesAwayFrom(*mesh, {1, 2, 3});
}

TEST(MeshBuilderTest, AMirroringPlacementFlipsTheWinding) {
  auto cube = Mesh::Cube();
  // A negative scale on one axis reverses the order of the corners, so triangles left unflipped
  // would face inward.
  const Matrix4x4 mirror = glm::scale(Matrix4x4(1.0f), Vector3(-1, 1, 1));
  auto mesh = MeshBuilder().AddMesh(*cube, mirror).AddCylinder(mirror).Build();
  ASSERT_TRUE(mesh->IsValid());
  EXPECT_FALSE(mesh->HasColors());  // all white: no colour stream
  ExpectFacesAwayFrom(*mesh, vec3::zero);
}

TEST(MeshBuilderTest, CrystalsAndPresetMeshes) {
  auto crystal = MeshBuilder().AddCrystal(Matrix4x4(1.0f), 6, 0.2f, 1.0f, 0.3f).Build();
  ASSERT_TRUE(crystal->IsValid());
  // The top is the sum of 1.0 and 0.3, the last two arguments.
  EXPECT_NEAR(crystal->GetBounds().max().y, 1.3f, 1e-5f);
  ExpectFacesAwayFrom(*crystal, {0, 0.5f, 0});

  auto pickaxe = MeshBuilder::Pickaxe(Color(0.5f, 0.3f, 0.1f), Color::Gray());
  ASSERT_TRUE(pickaxe->IsValid());
  EXPECT_TRUE(pickaxe->HasColors());
  EXPECT_GT(pickaxe->GetBounds().size().x, 0.5f);           // head with its tips
  EXPECT_NEAR(pickaxe->GetBounds().size().y, 1.0f, 0.05f);  // the handle, head on top

  auto ore1 = MeshBuilder::OreChunk(1, Color::Gray(), Color::Blue());
  auto ore2 = MeshBuilder::OreChunk(1, Color::Gray(), Color::Blue());
  auto ore3 = MeshBuilder::OreChunk(2, Color::Gray(), Color::Blue());
  ASSERT_TRUE(ore1->IsValid());
  EXPECT_EQ(ore1->Positions(), ore2->Positions());
  EXPECT_NE(ore1->Positions(), ore3->Positions());
  EXPECT_LT(glm::length(ore1->GetBounds().size()), 3.0f);
}

}  // namespace
}  // namespace engine
