/*
 * Checks how the renderers, sprites, lights and particle systems of a world are turned into a list
 * of sorted, batched draws. Tests fill the fixture's world, collect into the fixture's list and
 * inspect batches, instances and draw order. The list is kept between collections, so repeated
 * calls also exercise what it remembers from earlier ones. The parameterized tests at the end
 * build on this: they change one thing, collect again and require the same batches as a newly made
 * list. Batch contents are compared by pointer for meshes and materials, so sharing one object is
 * what lets renderers merge.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

// The members are public because the change functions at the end of the tests get the fixture by
// reference and use its world, mesh, material and Add.
class RenderListTest : public ::testing::Test {
 public:
  // Every object is named "r", which one test uses to find it again. Mesh and material may be
  // null, for tests that need incomplete renderers.
  MeshRenderer* Add(const std::shared_ptr<Mesh>& m, const std::shared_ptr<Material>& mat,
                    const Vector3& position = vec3::zero) {
    SceneObject* o = t.world.CreateObject("r");
    o->GetTransform().SetPosition(position);
    return o->AddComponent<MeshRenderer>(m, mat);
  }
  // Collects into the same list each time, so a second call in a test runs on a list that already
  // holds a frame.
  void Collect(const RenderView& view = {}) { RenderList::Collect(t.world, view, list); }

  testing_support::TestWorld t;
  RenderList list;
  // Shared by the tests: renderers given this mesh and the material below belong to one batch
  // unless something else sets them apart.
  std::shared_ptr<Mesh> cube = Mesh::Cube();
  std::shared_ptr<Material> lit = Material::Create("Lit");
};

TEST_F(RenderListTest, OneMeshAndMaterialMakeOneBatch) {
  for (int i = 0; i < 1000; ++i) Add(cube, lit, {static_cast<float>(i), 0, 0});
  Collect();
  ASSERT_EQ(list.OpaqueBatches().size(), 1u);
  const MeshBatch& b = list.OpaqueBatches()[0];
  EXPECT_EQ(b.instances.size(), 1000u);
  EXPECT_EQ(b.mesh, cube);
  EXPECT_EQ(b.material, lit);
  EXPECT_EQ(list.DrawCallCount(), 1u);
  EXPECT_EQ(list.MeshInstanceCount(), 1000u);
  // Each instance carries its own world matrix.
  std::vector<float> xs;
  for (const InstanceData& d : b.instances) xs.push_back(d.model[3].x);
  // Sorted because the order of instances within an opaque batch isn't part of what is tested.
  // Column 3 of the matrix holds the position, and whole numbers up to 999 are exact in a float.
  std::sort(xs.begin(), xs.end());
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(xs[static_cast<std::size_t>(i)], static_cast<float>(i));
}

TEST_F(RenderListTest, InstanceMatricesMatchTheTransforms) {
  MeshRenderer* root = Add(cube, lit, {1, 2, 3});
  root->GetTransform().SetLocalEulerAngles({10, 20, 30});
  // Uneven and mirrored scale under a rotation gives the child a sheared matrix, which a shortcut
  // built from position, rotation and scale alone would get wrong.
  root->GetTransform().SetLocalScale({1, 2, -3});
  MeshRenderer* child = Add(cube, lit);
  child->GetTransform().SetParent(&root->GetTransform(), false);
  child->GetTransform().SetLocalPosition({0, 1, 0});
  child->GetTransform().SetLocalEulerAngles({0, 45, 0});
  Collect();
  ASSERT_EQ(list.Instances().size(), 2u);
  for (const InstanceData& d : list.Instances()) {
    // Tells the two apart by position. The child sits one unit up in a parent scaled by 2 on that
    // axis, so it is 2 units away from the root and can't be mistaken for it.
    const bool isRoot = d.model[3] == Vector4(1, 2, 3, 1);
    const Matrix4x4 expected = (isRoot ? root : child)->GetTransform().LocalToWorldMatrix();
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(glm::distance(d.model[c], expected[c]), 0.0f, 1e-5f)
          << (isRoot ? "root" : "child");
    }
  }
}

TEST_F(RenderListTest, MaterialsMeshesAndTextureOverridesSplitBatches) {
  auto other = Material::Create("Lit");
  auto unlit = Material::Create("Unlit");
  auto sphere = Mesh::Sphere(8);
  for (int i = 0; i < 3; ++i) {
    Add(cube, lit);
    Add(cube, other);
    Add(sphere, lit);
    Add(cube, unlit);
  }
  // Same mesh and material as the first group, so only the overriding texture can move this
  // renderer into a batch of its own.
  MeshRenderer* textured = Add(cube, lit);
  MaterialPropertyBlock b;
  b.SetTexture("_MainTex", Texture::Create(2, 2));
  textured->SetPropertyBlock(b);
  Collect();
  // Four combinations with 3 instances each, plus the textured one alone, make 5 batches and 13
  // instances.
  ASSERT_EQ(list.OpaqueBatches().size(), 5u);
  std::size_t total = 0;
  for (const MeshBatch& batch : list.OpaqueBatches()) {
    total += batch.instances.size();
    EXPECT_EQ(batch.instances.size(), batch.mainTexture != nullptr ? 1u : 3u);
  }
  EXPECT_EQ(total, 13u);
  // Opaque batches come grouped by queue, then material.
  for (std::size_t i = 1; i < list.OpaqueBatches().size(); ++i) {
    // Equal ids are allowed, because one material can span several batches: here "lit" is used
    // with the cube, the sphere and the texture override.
    EXPECT_LE(list.OpaqueBatches()[i - 1].material->Id(), list.OpaqueBatches()[i].material->Id());
  }
}

TEST_F(RenderListTest, DisabledInactiveDestroyedAndIncompleteRenderersAreLeftOut) {
  MeshRenderer* kept = Add(cube, lit);
  MeshRenderer* disabled = Add(cube, lit);
  disabled->SetEnabled(false);
  MeshRenderer* inactive = Add(cube, lit);
  inactive->GetSceneObject().SetActive(false);
  SceneObject* parent = t.world.CreateObject("parent");
  MeshRenderer* underInactive = Add(cube, lit);
  // The renderer's own object stays active; only its parent is switched off, so the check has to
  // take the whole chain into account.
  underInactive->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  Add(nullptr, lit);
  Add(cube, nullptr);
  MeshRenderer* destroyed = Add(cube, lit);
  MeshRenderer* destroyedNow = Add(cube, lit);
  // Covers both ways to destroy: a whole object, which the step below completes, and a single
  // component removed on the spot while its object stays.
  t.world.Destroy(&destroyed->GetSceneObject());
  t.world.DestroyImmediate(destroyedNow);
  t.Step();

  Collect();
  ASSERT_EQ(list.OpaqueBatches().size(), 1u);
  EXPECT_EQ(list.OpaqueBatches()[0].instances.size(), 1u);
  EXPECT_EQ(Vector3(list.OpaqueBatches()[0].instances[0].model[3]),
            kept->GetTransform().Position());

  // Renderers must come back once their reason for being left out is gone. The kept, the
  // re-enabled and the child of the reactivated parent make 3; the inactive one stays out.
  parent->SetActive(true);
  disabled->SetEnabled(true);
  Collect();
  EXPECT_EQ(list.MeshInstanceCount(), 3u);
}

TEST_F(RenderListTest, NothingDanglesAfterRenderersAreDestroyedAcrossFrames) {
  std::vector<Handle<SceneObject>> objects;
  for (int i = 0; i < 50; ++i) objects.emplace_back(&Add(cube, lit)->GetSceneObject());
  for (int round = 0; round < 5; ++round) {
    // Each round removes every fifth object, so the gaps are spread over the registry and not only
    // at its end. The counts go 40, 30, 20, 10 and 0.
    for (int i = round; i < 50; i += 5) t.world.Destroy(objects[static_cast<std::size_t>(i)].Get());
    t.Step();
    Collect();
    EXPECT_EQ(list.MeshInstanceCount(), static_cast<std::size_t>(50 - 10 * (round + 1)));
    // The registry has to shrink along with the list; an entry left behind would point to a
    // destroyed renderer.
    EXPECT_EQ(t.world.Service<RenderRegistry>().RendererCount(), list.MeshInstanceCount());
  }
  // The list holds its own references: the mesh outlives a frame whose renderers are gone.
  Add(Mesh::Cube(), lit);
  Collect();
  // All earlier objects named "r" are gone by now, so this finds the one just added. The list is
  // deliberately not collected again before the checks.
  t.world.DestroyImmediate(t.world.Find("r"));
  EXPECT_EQ(list.MeshInstanceCount(), 1u);
  EXPECT_TRUE(list.OpaqueBatches()[0].mesh->IsValid());
}

TEST_F(RenderListTest, InstancesResolveMaterialValuesAndBlockOverrides) {
  lit->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 1));
  lit->SetFloat("_GlowTightness", 3.0f);
  lit->SetTextureOffset("_MainTex", {0.5f, 0});
  MeshRenderer* plain = Add(cube, lit, {0, 0, 0});
  MeshRenderer* flashed = Add(cube, lit, {1, 0, 0});
  MeshRenderer* cracked = Add(cube, lit, {2, 0, 0});
  MaterialPropertyBlock flash;
  flash.SetColor("_Color", Color::White());
  MaterialPropertyBlock crack;
  // This block sets no colour. Since a new block replaces the old one as a whole, the colour falls
  // back to the material's instead of staying white.
  crack.SetFloat("_GlowTightness", 6.0f);
  crack.SetFloat("_CrackAmount", 0.5f);
  flashed->SetPropertyBlock(flash);
  cracked->SetPropertyBlock(flash);
  cracked->SetPropertyBlock(crack);  // replaces the flash: back to the material's colour
  (void)plain;
  Collect();
  // Colour and float overrides travel in the instance data, so unlike a texture override they
  // don't split the batch.
  ASSERT_EQ(list.OpaqueBatches().size(), 1u);
  const auto& instances = list.OpaqueBatches()[0].instances;
  // Looks instances up by their x position, as their order in the batch isn't assumed. On a miss
  // it records a failure and returns the first one, so the test can go on.
  auto at = [&](float x) -> const InstanceData& {
    for (const InstanceData& d : instances) {
      if (d.model[3].x == x) return d;
    }
    ADD_FAILURE() << "no instance at x=" << x;
    return instances.front();
  };
  EXPECT_EQ(at(0).color, Vector4(0.2f, 0.4f, 0.6f, 1));
  // The glow value lands in x and the crack value in y. The material sets no crack value, which
  // leaves 0 there.
  EXPECT_EQ(at(0).params, Vector4(3, 0, 0, 0));
  // Texture scale is in the first two parts and offset in the last two, so the offset of 0.5 shows
  // up in z.
  EXPECT_EQ(at(0).texST, Vector4(1, 1, 0.5f, 0));
  EXPECT_EQ(at(1).color, Vector4(1, 1, 1, 1));
  EXPECT_EQ(at(1).params, Vector4(3, 0, 0, 0));
  EXPECT_EQ(at(2).color, Vector4(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(at(2).params, Vector4(6, 0.5f, 0, 0));
}

TEST_F(RenderListTest, ScrollingAnOwnMaterialTouchesOnlyThatRenderer) {
  MeshRenderer* beam = Add(cube, lit);
  Add(cube, lit);
  // GetMaterial gives the renderer a material of its own, so the edit doesn't reach the shared
  // one. The price is a second batch.
  beam->GetMaterial()->SetTextureOffset("_MainTex", {-0.25f, 0});
  Collect();
  ASSERT_EQ(list.OpaqueBatches().size(), 2u);
  for (const MeshBatch& b : list.OpaqueBatches()) {
    const float expected = b.material == lit ? 0.0f : -0.25f;
    EXPECT_EQ(b.instances[0].texST.z, expected);
  }
}

TEST_F(RenderListTest, TransparentItemsComeBackToFront) {
  auto glass = Material::Create("Unlit");
  glass->SetBlendMode(BlendMode::Transparent);
  auto glow = Material::Create("UnlitAdditive");
  Add(cube, glass, {0, 0, 1});
  Add(cube, glass, {0, 0, 9});
  Add(cube, glass, {0, 0, 4});
  Add(cube, glow, {0, 0, 6});
  SceneObject* s = t.world.CreateObject("sprite");
  s->GetTransform().SetPosition({0, 0, 7});
  s->AddComponent<SpriteRenderer>()->SetSprite(TextureSprite::Create(Texture::Create(4, 4)));
  Add(cube, lit, {0, 0, 100});  // opaque: not in the transparent list

  RenderView view;
  // With the camera at z = -1, an object's distance is its z plus 1.
  view.position = {0, 0, -1};
  Collect(view);
  EXPECT_EQ(list.OpaqueBatches().size(), 1u);
  ASSERT_EQ(list.TransparentBatches().size(), 2u);
  const MeshBatch& glassBatch =
      list.TransparentBatches()[list.TransparentBatches()[0].material == glass ? 0 : 1];
  ASSERT_EQ(glassBatch.instances.size(), 3u);
  EXPECT_EQ(glassBatch.instances[0].model[3].z, 9.0f);
  EXPECT_EQ(glassBatch.instances[1].model[3].z, 4.0f);
  EXPECT_EQ(glassBatch.instances[2].model[3].z, 1.0f);
  // A batch is drawn as one, so it is placed by its farthest instance: the cube at z = 9 gives 10,
  // although the others are only 5 and 2 away.
  EXPECT_FLOAT_EQ(glassBatch.distance, 10.0f);

  // Glass (farthest at 10), then the sprite (8), then the additive cube (7).
  ASSERT_EQ(list.TransparentDraws().size(), 3u);
  EXPECT_EQ(list.TransparentDraws()[0].kind, TransparentKind::Mesh);
  EXPECT_EQ(list.TransparentBatches()[list.TransparentDraws()[0].index].material, glass);
  EXPECT_EQ(list.TransparentDraws()[1].kind, TransparentKind::Sprite);
  EXPECT_EQ(list.TransparentDraws()[2].kind, TransparentKind::Mesh);
  EXPECT_EQ(list.TransparentBatches()[list.TransparentDraws()[2].index].material, glow);

  // Sorting order beats distance.
  s->GetComponent<SpriteRenderer>()->SetSortingOrder(-1);
  Collect(view);
  EXPECT_EQ(list.TransparentDraws()[0].kind, TransparentKind::Sprite);
}

TEST_F(RenderListTest, LayersOutsideTheCullingMaskAreLeftOut) {
  Add(cube, lit)->GetSceneObject().SetLayer(3);
  Add(cube, lit)->GetSceneObject().SetLayer(5);
  RenderView view;
  // The mask has one bit per layer. Only bit 5 is set, so the object on layer 3 is dropped.
  view.cullingMask = 1u << 5;
  Collect(view);
  EXPECT_EQ(list.MeshInstanceCount(), 1u);
}

TEST_F(RenderListTest, FrustumCullingLeavesOutWhatTheCameraCannotSee) {
  Add(cube, lit, {0, 0, 0});                                              // in front
  Add(cube, lit, {0, 0, -20});                                            // behind the camera
  Add(cube, lit, {100, 0, 0});                                            // far to the side
  Add(cube, lit, {0, 0, 500});                                            // past the far plane
  Add(cube, lit, {6.2f, 0, 0})->GetTransform().SetLocalScale({2, 2, 2});  // straddles the edge
  RenderView view;
  view.position = {0, 0, -10};
  view.view = glm::lookAtLH(view.position, Vector3(0, 0, 0), vec3::up);
  // With a 60 degree view, the visible half width at z = 0 is 10 * tan 30, about 5.77. The last
  // cube has its centre outside at 6.2 but reaches back in, so testing centres alone would lose
  // it.
  view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
  Collect(view);
  EXPECT_EQ(list.MeshInstanceCount(), 5u);  // culling is opt-in
  view.frustumCull = true;
  Collect(view);
  // What remains is the cube in front and the one on the edge.
  EXPECT_EQ(list.MeshInstanceCount(), 2u);
}

TEST_F(RenderListTest, TheFirstEnabledLightLightsTheScene) {
  // A world without lights must say so through the flag, so that no one reads the light's other
  // values as real.
  Collect();
  EXPECT_FALSE(list.Light().present);
  SceneObject* a = t.world.CreateObject("sun");
  // The light shines along its object's forward axis, so a pitch of 90 degrees turns it straight
  // down.
  a->GetTransform().SetEulerAngles({90, 0, 0});  // pitched down
  Light* sun = a->AddComponent<Light>();
  sun->SetColor(Color::Yellow());
  sun->SetIntensity(1.5f);
  sun->SetAmbientColor(Color::Gray());
  SceneObject* b = t.world.CreateObject("moon");
  b->AddComponent<Light>()->SetIntensity(0.2f);
  Collect();
  ASSERT_TRUE(list.Light().present);
  EXPECT_NEAR(glm::distance(list.Light().direction, vec3::down), 0.0f, 1e-5f);
  EXPECT_EQ(list.Light().color, Color::Yellow());
  EXPECT_FLOAT_EQ(list.Light().intensity, 1.5f);
  EXPECT_EQ(list.Light().ambient, Color::Gray());
  // With the first light gone, the second takes over at the next collection.
  t.world.DestroyImmediate(a);
  Collect();
  EXPECT_FLOAT_EQ(list.Light().intensity, 0.2f);
}

TEST_F(RenderListTest, SpritesCarryPivotSizeFlipsAndTint) {
  auto tex = Texture::Create(64, 32);
  // A region of 32 pixels at 32 pixels per unit is 1 unit wide and high. The pivot at the bottom
  // centre puts it from 9.5 to 10.5 in x and from 0 to 1 in y.
  auto sprite = TextureSprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.0f}, 32.0f);
  SceneObject* o = t.world.CreateObject("s");
  o->GetTransform().SetPosition({10, 0, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetColor(Color(1, 1, 1, 0.5f));
  r->SetFlipX(true);
  EXPECT_EQ(r->Size(), Vector2(1, 1));
  EXPECT_EQ(r->GetBounds().min(), Vector3(9.5f, 0, 0));
  EXPECT_EQ(r->GetBounds().max(), Vector3(10.5f, 1, 0));
  Collect();
  ASSERT_EQ(list.Sprites().size(), 1u);
  const SpriteDraw& d = list.Sprites()[0];
  EXPECT_EQ(d.texture, tex);
  // The region covers u from 0 to 0.5. Flipping swaps the two u values and leaves the quad where
  // it is, which the matrix checks below confirm.
  EXPECT_EQ(d.uvRect, Vector4(0.5f, 0, 0, 1));  // left half of the texture, mirrored
  EXPECT_EQ(d.color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(MultiplyPoint(d.model, {0, 0, 0}), Vector3(9.5f, 0, 0));
  EXPECT_EQ(MultiplyPoint(d.model, {1, 1, 0}), Vector3(10.5f, 1, 0));
  // An explicit size replaces the one derived from the pixels: 4 wide around x = 10 ends at 12,
  // and 2 high ends at y = 2.
  r->SetSize({4, 2});
  r->SetFlipX(false);
  r->SetFlipY(true);
  Collect();
  EXPECT_EQ(list.Sprites()[0].uvRect, Vector4(0, 1, 0.5f, 0));
  EXPECT_EQ(MultiplyPoint(list.Sprites()[0].model, {1, 1, 0}), Vector3(12, 2, 0));
}

TEST_F(RenderListTest, ParticleBatchesTakeTheMaterialTint) {
  SceneObject* o = t.world.CreateObject("fx");
  // Set up while inactive, so that the system first plays with these settings.
  o->SetActive(false);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->Emission().rateOverTime = 0.0f;
  ps->Emission().bursts = {{0.0f, 4}};
  ps->Main().startColor = Color(1, 0.5f, 0.5f, 1);
  auto additive = Material::Create("UnlitAdditive");
  additive->SetMainColor(Color(0.5f, 1, 1, 1));
  ps->SetSharedMaterial(additive);
  o->SetActive(true);
  Collect();
  // The system is already playing here, but one without particles must not produce an empty batch.
  EXPECT_TRUE(list.ParticleBatches().empty());  // nothing emitted before the first frame
  t.Step();
  Collect();
  ASSERT_EQ(list.ParticleBatches().size(), 1u);
  EXPECT_EQ(list.ParticleBatches()[0].blend, BlendMode::Additive);
  EXPECT_EQ(list.ParticleVertices().size(), 4u);
  // Start colour times material colour, part by part: 1 * 0.5, 0.5 * 1 and 0.5 * 1 give 0.5 in
  // each, with alpha 1.
  EXPECT_EQ(list.ParticleVertices()[0].color, Color(0.5f, 0.5f, 0.5f, 1));
  ASSERT_EQ(list.TransparentDraws().size(), 1u);
  EXPECT_EQ(list.TransparentDraws()[0].kind, TransparentKind::Particles);
}

TEST_F(RenderListTest, InstancesFormOneArrayInBatchOrderReusedEachFrame) {
  auto glass = Material::Create("Unlit");
  glass->SetBlendMode(BlendMode::Transparent);
  for (int i = 0; i < 100; ++i) {
    // Odd indices share one material and form one batch; even ones each get a new material and
    // form 50 more, so 51 are opaque. The 10 glass cubes all fit in one.
    Add(cube, i % 2 ? lit : Material::Create("Lit"), {0, 0, static_cast<float>(i)});
    if (i % 10 == 0) Add(cube, glass, {0, 0, static_cast<float>(i)});
  }
  Collect();
  const InstanceData* storage = list.Instances().data();
  std::uint32_t next = 0;
  // Opaque batches come first in the array and transparent ones follow without a gap, so a running
  // count must match each batch's start and end at the array's size.
  for (auto batches : {list.OpaqueBatches(), list.TransparentBatches()}) {
    for (const MeshBatch& b : batches) {
      EXPECT_EQ(b.firstInstance, next);
      EXPECT_EQ(b.instances.data(), storage + next);
      next += static_cast<std::uint32_t>(b.instances.size());
    }
  }
  EXPECT_EQ(next, list.Instances().size());
  EXPECT_EQ(list.OpaqueBatches().size(), 51u);
  EXPECT_EQ(list.TransparentBatches().size(), 1u);
  t.Step();
  Collect();
  // The second collection needs the same room, so it has to refill the existing storage. A
  // different address would mean an allocation each frame.
  EXPECT_EQ(list.Instances().data(), storage);
}

// A list collected every frame remembers what it derived from each renderer;
// after any one change it must still give what a list seeing the world for the
// first time gives.
struct ChangeCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it can't capture anything and reach what
  // they need through the parameters.
  void (*change)(RenderListTest& f, std::vector<MeshRenderer*>& rs, RenderView& view);
};

class RenderListChangeTest : public RenderListTest,
                             public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // Compares batches in order, including where each begins in the instance array. Mesh, material
  // and texture are compared by pointer, which works because both lists are collected from the
  // same world.
  static void ExpectSameBatches(std::span<const MeshBatch> a, std::span<const MeshBatch> b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].mesh, b[i].mesh);
      EXPECT_EQ(a[i].material, b[i].material);
      EXPECT_EQ(a[i].mainTexture, b[i].mainTexture);
      EXPECT_EQ(a[i].sortingOrder, b[i].sortingOrder);
      EXPECT_EQ(a[i].firstInstance, b[i].firstInstance);
      // Has to stop here on a mismatch, since the comparison below reads as many bytes from the
      // second batch as the first one holds.
      ASSERT_EQ(a[i].instances.size(), b[i].instances.size());
      EXPECT_EQ(
          std::memcmp(a[i].instances.data(), b[i].instances.data(), a[i].instances.size_bytes()), 0)
          << "batch " << i;
    }
  }
};

TEST_P(RenderListChangeTest, MatchesAFreshList) {
  auto glass = Material::Create("Unlit");
  glass->SetBlendMode(BlendMode::Transparent);
  std::vector<MeshRenderer*> rs;
  for (int i = 0; i < 8; ++i) {
    // Mixes the cases on purpose: indices 0, 3 and 6 get spheres of their own, 3 and 7 are glass,
    // and the rest share the cube and the opaque material.
    rs.push_back(Add(i % 3 == 0 ? Mesh::Sphere(6) : cube, i % 4 == 3 ? glass : lit,
                     {static_cast<float>(i) - 4.0f, 0, 0}));
  }
  // Makes one renderer depend on another's transform, which the case that changes only the parent
  // needs.
  rs[1]->GetTransform().SetParent(&rs[0]->GetTransform());
  RenderView view;
  view.position = {0, 0, -10};
  view.view = glm::lookAtLH(view.position, Vector3(0, 0, 0), vec3::up);
  view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
  view.frustumCull = true;
  Collect(view);
  // The first call fills the list's memory and this one runs with everything unchanged, so the
  // change below meets a list that has settled.
  Collect(view);  // a second frame in which nothing changed

  GetParam().change(*this, rs, view);
  t.Step();
  Collect(view);
  // Collected from the same world with the same view after the step, so any difference can only
  // come from what the older list kept.
  RenderList fresh;
  RenderList::Collect(t.world, view, fresh);
  EXPECT_EQ(list.MeshInstanceCount(), fresh.MeshInstanceCount());
  ExpectSameBatches(list.OpaqueBatches(), fresh.OpaqueBatches());
  ExpectSameBatches(list.TransparentBatches(), fresh.TransparentBatches());
}

// Builds a new block on each call with exactly one edit, so two results differ in their colour but
// not in how often they were changed.
MaterialPropertyBlock Tint(const Color& c) {
  MaterialPropertyBlock b;
  b.SetColor("_Color", c);
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfChange, RenderListChangeTest,
    ::testing::Values(
        ChangeCase{"Move",
                   [](auto&, auto& rs, auto&) {
                     rs[2]->GetTransform().SetPosition({1, 2, 3});
                   }},
        ChangeCase{"MoveParent",
                   [](auto&, auto& rs, auto&) {
                     // Touches only the parent. The child at index 1 must get a new matrix
                     // although nothing was set on it.
                     rs[0]->GetTransform().SetLocalScale({2, 1, 1});
                   }},
        ChangeCase{"OutOfView",
                   [](auto&, auto& rs, auto&) {
                     // The camera is at z = -10 looking towards positive z, so -50 is behind it
                     // and a renderer that was drawn before has to disappear.
                     rs[4]->GetTransform().SetPosition({0, 0, -50});
                   }},
        ChangeCase{"CameraTurns",
                   [](auto&, auto&, RenderView& v) {
                     // Turns the camera by about 72 degrees, with only 30 visible to each side.
                     // What is in view changes while no renderer does, so visibility can't be
                     // remembered per renderer alone.
                     v.view = glm::lookAtLH(v.position, Vector3(30, 0, 0), vec3::up);
                   }},
        ChangeCase{"OtherMesh", [](auto&, auto& rs, auto&) { rs[2]->SetMesh(Mesh::Sphere(4)); }},
        ChangeCase{
            "OtherMaterial",
            [](auto&, auto& rs, auto&) { rs[2]->SetSharedMaterial(Material::Create("Unlit")); }},
        ChangeCase{"SharedMaterialEdited",
                   [](auto& f, auto&, auto&) { f.lit->SetColor("_Color", Color::Red()); }},
        // Two fresh blocks carry the same version of their own; the values differ.
        ChangeCase{"AnotherBlockOfTheSameVersion",
                   [](auto&, auto& rs, auto&) {
                     rs[2]->SetPropertyBlock(Tint(Color::Green()));
                     rs[5]->SetPropertyBlock(Tint(Color::Green()));
                     // Replaces the green block before any collection sees it, so only blue may
                     // appear in the instance data.
                     rs[5]->SetPropertyBlock(Tint(Color::Blue()));
                   }},
        ChangeCase{"BlockTexture",
                   [](auto&, auto& rs, auto&) {
                     // A texture override changes which batch the renderer belongs to, not just
                     // its instance values.
                     MaterialPropertyBlock b;
                     b.SetTexture("_MainTex", Texture::Create(2, 2));
                     rs[2]->SetPropertyBlock(b);
                   }},
        ChangeCase{"SortingOrder", [](auto&, auto& rs, auto&) { rs[3]->SetSortingOrder(4); }},
        ChangeCase{"Disabled", [](auto&, auto& rs, auto&) { rs[2]->SetEnabled(false); }},
        // The last renderer moves into the freed registry slot; a new one takes the end.
        ChangeCase{"DestroyedAndReplaced",
                   [](auto& f, auto& rs, auto&) {
                     // From here on the pointer at index 2 is invalid. The test doesn't use the
                     // vector again after the change.
                     f.t.world.DestroyImmediate(&rs[2]->GetSceneObject());
                     f.Add(f.cube, f.lit, {0.5f, 1, 0});
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
