/*
 * Checks mesh renderers in a small test world: the bounds they derive from mesh and transform, the
 * property overrides and materials they hold, and when the world's RenderRegistry lists them. The
 * tests build renderers through the fixture's helper, which puts each on a new object and hands it
 * the one shared material. Listing is read back from the registry instead of the renderer, so
 * those tests cover the link between the two across enabling, activation and destruction.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/Renderer.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  MeshRenderer* Make(const std::shared_ptr<Mesh>& mesh, Transform* parent = nullptr) {
    SceneObject* o = t.world.CreateObject("r", parent);
    return o->AddComponent<MeshRenderer>(mesh, material);
  }
  // Asks the registry anew on each call, so a test can change a renderer and compare the count
  // straight after.
  std::size_t Registered() { return t.world.Service<RenderRegistry>().MeshRenderers().size(); }

  testing_support::TestWorld t;
  std::shared_ptr<Material> material = Material::Create("Lit");
};

// Compares by distance, so one tolerance covers all three axes together, and prints the actual
// values on failure.
void ExpectBounds(const Bounds& b, const Vector3& center, const Vector3& size) {
  EXPECT_NEAR(glm::distance(b.center, center), 0.0f, 1e-4f)
      << b.center.x << "," << b.center.y << "," << b.center.z;
  EXPECT_NEAR(glm::distance(b.size(), size), 0.0f, 1e-4f)
      << b.size().x << "," << b.size().y << "," << b.size().z;
}

TEST_F(RendererTest, WorldBoundsFollowPositionRotationScaleAndParents) {
  // Both the sine and cosine of 45 degrees. A box 2 wide and 1 deep turned by 45 about Y spans 2 *
  // 0.7071 + 1 * 0.7071 = 2.1213 along X and also along Z.
  const float c45 = std::sqrt(0.5f);
  struct Case {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    Vector3 center;
    Vector3 size;
  };
  const Case cases[] = {
      {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
      {"moved and scaled", {1, 2, 3}, {0, 0, 0}, {2, 3, 4}, {1, 2, 3}, {2, 3, 4}},
      {"negative scale", {0, 0, 0}, {0, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {2, 1, 1}},
      {"turned 45 about Y",
       {0, 0, 0},
       {0, 45, 0},
       {2, 1, 1},
       {0, 0, 0},
       {2 * c45 + c45, 1, 2 * c45 + c45}},
      {"turned 90 about Z", {0, 1, 0}, {0, 0, 90}, {2, 1, 1}, {0, 1, 0}, {1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer* r = Make(Mesh::Cube());
    Transform& tr = r->GetTransform();
    tr.SetLocalPosition(c.position);
    tr.SetLocalEulerAngles(c.euler);
    tr.SetLocalScale(c.scale);
    ExpectBounds(r->GetBounds(), c.center, c.size);
    // The local bounds stay the mesh's unit cube whatever the transform does.
    ExpectBounds(r->GetLocalBounds(), {0, 0, 0}, {1, 1, 1});
  }
}

TEST_F(RendererTest, BoundsOfAnOffCentreMeshUnderAScaledParent) {
  SceneObject* parent = t.world.CreateObject("parent");
  parent->GetTransform().SetLocalScale({2, 2, 2});
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  auto mesh = Mesh::Create();
  mesh->SetPositions({{1, 0, 0}, {3, 1, 0}});
  MeshRenderer* r = Make(mesh, &parent->GetTransform());
  r->GetTransform().SetLocalEulerAngles({0, 90, 0});  // +X turns to -Z
  // Mesh centre (2, 0.5, 0) and size (2, 1, 0) turn to (0, 0.5, -2) and (0, 1, 2). The parent
  // doubles them, then adds 10 to x.
  ExpectBounds(r->GetBounds(), {10, 1, -4}, {0, 2, 4});
}

TEST_F(RendererTest, AFlatSquareScaledKeepsItsHeightAndTakesTheWidth) {
  // What the strike area does: width and depth from a parameter, the height as it is.
  MeshRenderer* r = Make(Mesh::Plane());
  const float height = r->GetBounds().size().y;
  // The plane's height is 0, so this sets a zero Y scale; the bounds must still come out finite.
  r->GetTransform().SetLocalScale({3.5f, height, 3.5f});
  EXPECT_FLOAT_EQ(r->GetBounds().size().x, 3.5f);
  EXPECT_FLOAT_EQ(r->GetBounds().size().x * 0.5f, 1.75f);
  EXPECT_FLOAT_EQ(r->GetBounds().size().y, 0.0f);
}

TEST_F(RendererTest, ApplyingABlockReplacesTheWholeOverrideSet) {
  MeshRenderer* r = Make(Mesh::Cube());
  MaterialPropertyBlock flash;
  MaterialPropertyBlock crack;
  flash.SetColor("_Color", Color::White());
  crack.SetFloat("_GlowTightness", 6.0f);

  r->SetPropertyBlock(flash);
  EXPECT_TRUE(r->HasPropertyBlock());
  r->SetPropertyBlock(crack);
  MaterialPropertyBlock read;
  // Put there beforehand, to show that reading clears the target instead of merging into it.
  read.SetFloat("_Stale", 1.0f);
  r->GetPropertyBlock(read);
  EXPECT_FALSE(read.HasProperty("_Color"));  // the flash is gone
  EXPECT_FALSE(read.HasProperty("_Stale"));  // reading replaces the target's contents
  EXPECT_FLOAT_EQ(read.GetFloat("_GlowTightness"), 6.0f);

  // The renderer holds a copy: later edits of the block do not reach it until applied.
  crack.SetFloat("_GlowTightness", 9.0f);
  EXPECT_FLOAT_EQ(r->PropertyBlock().GetFloat("_GlowTightness"), 6.0f);
  // An empty block counts as having no block at all.
  r->SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(RendererTest, OwnMaterialIsACopyMadeOnce) {
  MeshRenderer* a = Make(Mesh::Cube());
  MeshRenderer* b = Make(Mesh::Cube());
  // The first call makes the private copy, which from then on is also what SharedMaterial returns
  // for this renderer.
  const std::shared_ptr<Material> own = a->GetMaterial();
  EXPECT_NE(own, material);
  EXPECT_EQ(a->GetMaterial(), own);
  EXPECT_EQ(a->SharedMaterial(), own);
  own->SetMainTextureOffset({-0.5f, 0});
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(b->SharedMaterial(), material);
  // Setting a shared material again drops the private copy.
  a->SetSharedMaterial(material);
  // The test still holds the old copy, so the new one cannot reuse its address and the comparison
  // is meaningful.
  EXPECT_NE(a->GetMaterial(), own);
}

TEST_F(RendererTest, RegisteredOnlyWhileActiveAndEnabled) {
  MeshRenderer* r = Make(Mesh::Cube());
  SceneObject& o = r->GetSceneObject();
  EXPECT_EQ(Registered(), 1u);
  r->SetEnabled(false);
  EXPECT_EQ(Registered(), 0u);
  // Enabled again first, so that the next zero can come only from the inactive object.
  r->SetEnabled(true);
  o.SetActive(false);
  EXPECT_EQ(Registered(), 0u);
  o.SetActive(true);
  EXPECT_EQ(Registered(), 1u);
  t.world.Destroy(&o);
  EXPECT_EQ(Registered(), 1u);  // deferred to the end of the frame
  t.Step();
  EXPECT_EQ(Registered(), 0u);
}

TEST_F(RendererTest, RemovalKeepsTheOtherEntries) {
  std::vector<MeshRenderer*> rs;
  for (int i = 0; i < 5; ++i) rs.push_back(Make(Mesh::Cube()));
  t.world.DestroyImmediate(&rs[1]->GetSceneObject());
  rs[3]->SetEnabled(false);
  // Takes a component, not its object, so both ways of destroying are covered beside disabling.
  t.world.DestroyImmediate(rs[0]);
  auto listed = t.world.Service<RenderRegistry>().MeshRenderers();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), rs[2]), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), rs[4]), listed.end());
  rs[3]->SetEnabled(true);
  EXPECT_EQ(Registered(), 3u);
}

}  // namespace
}  // namespace engine
