/*
 * Turns the renderers registered in a world into sorted draw lists for one view. Collect resets
 * the list, copies the main light, batches the meshes, appends sprites and particles, then orders
 * everything transparent. Mesh work is cached between calls: a record per renderer position holds
 * its instance data, bounds and visibility, and a gather per mesh, material, texture and order
 * collects instances into one batch. Versions and stamps decide what is recomputed. Mesh batches
 * hold spans into the shared instance array, so that array must not be resized once they are
 * built.
 */
#include "engine/render/RenderList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
namespace {

// The range check comes first because shifting a 32-bit mask by a negative amount or by 32 and
// more is undefined. A layer outside 0..31 is in no mask.
bool InMask(LayerMask mask, int layer) {
  return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

InstanceData MaterialValues(const Material& m) {
  InstanceData d;
  d.color = m.GetColor(shader_ids::Color()).ToVector4();
  d.emission = m.GetColor(shader_ids::EmissionColor()).ToVector4();
  d.params = Vector4(m.GetFloat(shader_ids::GlowTightness()), m.GetFloat(shader_ids::CrackAmount()),
                     0.0f, 0.0f);
  // Without the property, scale 1 and offset 0 leave the texture coordinates unchanged.
  d.texST = m.HasProperty(shader_ids::MainTexST()) ? m.GetVector(shader_ids::MainTexST())
                                                   : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
  return d;
}

// The shader property ids the list reads, fetched once: each shader_ids call
// is an out-of-line call behind a guard, and the loops below ask per renderer.
struct ListIds {
  int color = shader_ids::Color();
  int emission = shader_ids::EmissionColor();
  int glow = shader_ids::GlowTightness();
  int crack = shader_ids::CrackAmount();
  int texST = shader_ids::MainTexST();
  int mainTex = shader_ids::MainTex();
};

const ListIds& Ids() {
  static const ListIds ids;
  return ids;
}

// Overrides from a renderer's block win over the material's values.
void ApplyBlock(const MaterialPropertyBlock& block, InstanceData& d) {
  const ListIds& ids = Ids();
  for (const PropertyValue& v : block.Values()) {
    // Textures do not belong in InstanceData; MainTextureOf resolves them, and they become part of
    // the batch key.
    if (v.type == ShaderPropertyType::Texture) continue;
    if (v.id == ids.color) {
      d.color = v.value;
    } else if (v.id == ids.emission) {
      d.emission = v.value;
    } else if (v.id == ids.glow) {
      d.params.x = v.value.x;
    } else if (v.id == ids.crack) {
      d.params.y = v.value.x;
    } else if (v.id == ids.texST) {
      d.texST = v.value;
    }
  }
}

// The texture a material draws with unless a block overrides it.
const std::shared_ptr<Texture>& MaterialTexture(const Material& m,
                                                const std::shared_ptr<Texture>& fallback) {
  const int mainTex = Ids().mainTex;
  for (const PropertyValue& v : m.Values()) {
    if (v.id == mainTex && v.type == ShaderPropertyType::Texture) return v.texture;
  }
  // The result is a reference, so the fallback must outlive its use; the callers pass a
  // function-static null pointer.
  return fallback;
}

// A block's texture override, or null.
const std::shared_ptr<Texture>* BlockTexture(const MaterialPropertyBlock& b) {
  if (b.IsEmpty()) return nullptr;
  const int mainTex = Ids().mainTex;
  for (const PropertyValue& v : b.Values()) {
    // The address of the stored pointer is returned, so an override that holds a null texture
    // still counts as an override and hides the material's texture.
    if (v.id == mainTex) return v.type == ShaderPropertyType::Texture ? &v.texture : nullptr;
  }
  return nullptr;
}

const std::shared_ptr<Texture>& MainTextureOf(const Material& m, const MaterialPropertyBlock& b,
                                              const std::shared_ptr<Texture>& fallback) {
  if (const std::shared_ptr<Texture>* t = BlockTexture(b)) return *t;
  return MaterialTexture(m, fallback);
}

std::size_t HashKey(const void* mesh, const void* material, const void* texture, int order) {
  auto mix = [](std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
  };
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(mesh);
  h = mix(h, reinterpret_cast<std::uintptr_t>(material));
  h = mix(h, reinterpret_cast<std::uintptr_t>(texture));
  h = mix(h, static_cast<std::uint32_t>(order));
  // The table keeps only the low bits of the hash, while aligned pointers differ mostly in higher
  // ones. These steps fold the high bits down so that keys spread over the slots.
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

float MaxAbs(const Vector3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void RenderList::Reset(const RenderView& view) {
  view_ = view;
  light_ = LightData{};
  // Clearing releases last frame's references; the vectors keep their capacity.
  opaque_.clear();
  transparent_.clear();
  instanceCount_ = 0;
  // Gathers survive with a count of zero, so the gather index cached in each record can still be
  // used by the next CollectMeshes.
  for (Gather& g : gathers_) g.count = 0;
  rendererGather_.clear();
  sprites_.clear();
  particleBatches_.clear();
  particleVertices_.clear();
  transparentDraws_.clear();
  if (view.frustumCull) {
    // Rows of the clip matrix give the planes: row3 +- row0 (left, right), +- row1, +- row2.
    const Matrix4x4 m = view.projection * view.view;
    // GLM matrices are indexed column first, so m[0..3][0] is row 0.
    const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when its dot product with every plane is at least 0; r3 + r0, for example,
    // states w + x >= 0. The planes are not normalised, which is enough for a sign test.
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // A camera that stays put keeps every unmoved renderer's verdict.
    if (!std::equal(std::begin(planes), std::end(planes), planes_)) {
      std::copy(std::begin(planes), std::end(planes), planes_);
      // Zero is skipped on wraparound because Refresh uses it to mark bounds that still need a
      // test.
      if (++viewStamp_ == 0) viewStamp_ = 1;
    }
  }
}

bool RenderList::Visible(const Bounds& b) const {
  if (!view_.frustumCull) return true;
  for (const Vector4& p : planes_) {
    const Vector3 n(p);
    // This is how far the box extends along the plane normal. For normal (1, 0, 0), w = 5 and
    // extent 2, a centre at x = -6 gives -6 + 5 + 2 = 1 and is kept, while x = -8 gives -1 and is
    // culled. A box may pass every plane and still lie outside near a corner, so the test can keep
    // too much but does not drop a visible box.
    const float reach = glm::dot(b.extents, glm::abs(n));
    if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

void RenderList::GrowTable() {
  // Emptied by moving the stamp on, then every gather put back.
  const std::size_t size = std::max<std::size_t>(64, table_.size());
  // At least half the slots stay free with one more gather added, which ends every probe at an
  // empty slot. With 64 slots, 31 gathers still fit (32 * 2 = 64), and 32 gathers double the
  // table. Starting at 64 and doubling keeps the size a power of two, as the masks below need.
  const std::size_t wanted = (gathers_.size() + 1) * 2 > size ? size * 2 : size;
  if (table_.size() != wanted) table_.assign(wanted, Slot{});
  // A slot is occupied only if its stamp equals stamp_, so advancing the stamp empties the table
  // without touching it. When the counter wraps, old stamps could match again, so all are cleared
  // and counting restarts at 1.
  if (++stamp_ == 0) {
    for (Slot& s : table_) s.stamp = 0;
    stamp_ = 1;
  }
  const std::size_t mask = table_.size() - 1;
  for (std::uint32_t g = 0; g < gathers_.size(); ++g) {
    const Key& k = gathers_[g].key;
    std::size_t i = HashKey(k.mesh, k.material, k.texture, k.sortingOrder) & mask;
    while (table_[i].stamp == stamp_) i = (i + 1) & mask;
    table_[i] = {k, stamp_, g};
  }
}

// Releases the mesh, material and texture references of batches nobody drew. Erasing shifts the
// gather indices, so the table is rebuilt; indices cached in records may go stale, which
// CollectMeshes detects by comparing keys.
void RenderList::DropUnusedGathers() {
  const auto unused = [](const Gather& g) { return g.count == 0; };
  if (std::none_of(gathers_.begin(), gathers_.end(), unused)) return;
  std::erase_if(gathers_, unused);
  GrowTable();
}

std::uint32_t RenderList::GatherFor(const Key& key, const MeshRenderer& r) {
  // Growth must precede the probe, since it changes the mask and moves the slots.
  if (table_.empty() || (gathers_.size() + 1) * 2 > table_.size()) GrowTable();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = HashKey(key.mesh, key.material, key.texture, key.sortingOrder) & mask;
  while (table_[i].stamp == stamp_) {
    if (table_[i].key == key) return table_[i].gather;
    i = (i + 1) & mask;
  }
  static const std::shared_ptr<Texture> kNoTexture;
  const auto index = static_cast<std::uint32_t>(gathers_.size());
  Gather& g = gathers_.emplace_back();
  // The key holds raw pointers, while the shared pointers below keep those objects alive. An
  // address in a key therefore cannot be reused by another object as long as the gather exists.
  g.key = key;
  g.mesh = r.GetMesh();
  g.material = r.SharedMaterial();
  g.texture = MainTextureOf(*g.material, r.PropertyBlock(), kNoTexture);
  g.values = MaterialValues(*g.material);
  g.materialVersion = g.material->Version();
  // The probe ended on the first free slot of this key's chain, so a later lookup finds it there.
  // The index is stored rather than a pointer because gathers_ may reallocate.
  table_[i] = {key, stamp_, index};
  return index;
}

void RenderList::Refresh(const Seen& seen, Record& rec, InstanceData& data) {
  const Mesh& mesh = *seen.mesh;
  const Material& material = *seen.material;
  // Records are matched by position in the registry's list, and another renderer may have taken
  // the position. The handle's index and generation reveal that, and a mismatch refreshes both
  // halves. Handle index 0 never counts as the same.
  const bool same = rec.handleIndex == seen.handleIndex &&
                    rec.handleGeneration == seen.handleGeneration && rec.handleIndex != 0;
  // The id is compared along with the address, because a new mesh may be allocated where a freed
  // one was.
  const bool moved = !same || rec.transformVersion != seen.transformVersion || rec.mesh != &mesh ||
                     rec.meshId != mesh.Id() || rec.meshVersion != mesh.Version();
  const bool restyled = !same || rec.material != &material || rec.materialId != material.Id() ||
                        rec.materialVersion != material.Version() ||
                        rec.blockVersion != seen.blockVersion;
  if (!moved && !restyled) return;
  rec.handleIndex = seen.handleIndex;
  rec.handleGeneration = seen.handleGeneration;
  if (restyled) {
    static const std::shared_ptr<Texture> kNoTexture;
    // MaterialValues returns a fresh InstanceData, so the matrix is carried over; a renderer that
    // was only restyled does not recompute it below.
    const Matrix4x4 model = data.model;
    data = MaterialValues(material);
    data.model = model;
    const MaterialPropertyBlock& block = seen.renderer->PropertyBlock();
    if (!block.IsEmpty()) ApplyBlock(block, data);
    rec.texture = MainTextureOf(material, block, kNoTexture).get();
    rec.material = &material;
    rec.materialId = material.Id();
    rec.materialVersion = material.Version();
    rec.blockVersion = seen.blockVersion;
  }
  if (moved) {
    data.model = seen.object->GetTransform().LocalToWorldMatrix();
    rec.bounds = TransformBounds(data.model, mesh.GetBounds());
    // Zero matches no current stamp, so the new bounds are tested again even if the camera stood
    // still.
    rec.viewStamp = 0;
    rec.transformVersion = seen.transformVersion;
    rec.mesh = &mesh;
    rec.meshId = mesh.Id();
    rec.meshVersion = mesh.Version();
  }
}

void RenderList::CollectMeshes(const RenderRegistry& registry) {
  // Marks a renderer that is not drawn. One entry is pushed per renderer either way, so
  // rendererGather_[i] always belongs to renderers[i].
  constexpr std::uint32_t kSkip = ~0u;
  const auto renderers = registry.MeshRenderers();
  const std::size_t n = renderers.size();
  // Records only grow; entries past the current renderer count stay behind and are checked by
  // handle when their position is used again.
  if (records_.size() < n) {
    records_.resize(n);
    recordData_.resize(n);
  }
  seen_.resize(n);

  // What the renderers say, then what their objects say: two short loops of
  // independent loads.
  for (std::size_t i = 0; i < n; ++i) {
    const MeshRenderer& r = *renderers[i];
    Seen& s = seen_[i];
    s.renderer = &r;
    s.mesh = r.GetMesh().get();
    s.material = r.SharedMaterial().get();
    s.object = &r.GetSceneObject();
    s.blockVersion = r.PropertyBlockVersion();
    s.handleIndex = r.HandleIndex();
    s.handleGeneration = r.HandleGeneration();
    s.sortingOrder = r.SortingOrder();
  }
  for (Seen& s : seen_) {
    s.layer = s.object->Layer();
    s.transformVersion = s.object->GetTransform().Version();
  }

  // Bring each drawn renderer's record up to date, find its batch and count the
  // batches' instances; a record's batch of the last frame is mostly still its own.
  for (std::size_t i = 0; i < n; ++i) {
    const Seen& s = seen_[i];
    if (s.mesh == nullptr || s.material == nullptr || !InMask(view_.cullingMask, s.layer)) {
      rendererGather_.push_back(kSkip);
      continue;
    }
    Record& rec = records_[i];
    Refresh(s, rec, recordData_[i]);
    // The frustum test runs only if the planes or the bounds changed since the stored verdict.
    if (view_.frustumCull && rec.viewStamp != viewStamp_) {
      rec.visible = Visible(rec.bounds);
      rec.viewStamp = viewStamp_;
    }
    if (view_.frustumCull && !rec.visible) {
      rendererGather_.push_back(kSkip);
      continue;
    }
    // Opaque batches ignore the sorting order, so opaque renderers that differ only in it share
    // one batch. For transparent ones it affects draw order and must split them.
    const Key key{s.mesh, s.material, rec.texture,
                  s.material->IsTransparent() ? s.sortingOrder : 0};
    // The cached index may be out of range or point at another gather after unused ones were
    // dropped, so both the range and the key are checked before it is trusted.
    if (rec.gather >= gathers_.size() || !(gathers_[rec.gather].key == key)) {
      rec.gather = GatherFor(key, *s.renderer);
    }
    ++gathers_[rec.gather].count;
    rendererGather_.push_back(rec.gather);
  }

  // Batch order: opaque before transparent; opaque grouped by queue, material, mesh.
  order_.clear();
  for (std::uint32_t i = 0; i < gathers_.size(); ++i) {
    if (gathers_[i].count > 0) order_.push_back(i);
  }
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t x, std::uint32_t y) {
    const Gather& a = gathers_[x];
    const Gather& b = gathers_[y];
    const bool ta = a.material->IsTransparent();
    const bool tb = b.material->IsTransparent();
    // True when only y is transparent, which puts x, the opaque one, first.
    if (ta != tb) return tb;
    if (a.material->RenderQueue() != b.material->RenderQueue()) {
      return a.material->RenderQueue() < b.material->RenderQueue();
    }
    if (a.material->Id() != b.material->Id()) return a.material->Id() < b.material->Id();
    if (a.mesh->Id() != b.mesh->Id()) return a.mesh->Id() < b.mesh->Id();
    // std::less gives unrelated pointers a consistent order, which the built-in < does not
    // promise.
    if (a.key.texture != b.key.texture)
      return std::less<const Texture*>{}(a.key.texture, b.key.texture);
    return a.key.sortingOrder < b.key.sortingOrder;
  });
  std::uint32_t total = 0;
  // A running sum gives each batch its own contiguous run: counts 3, 2 and 4 start at 0, 3 and 5,
  // with a total of 9.
  for (std::uint32_t i : order_) {
    gathers_[i].cursor = total;
    total += gathers_[i].count;
  }
  // Any growth happens here, before spans into the array are taken. It never shrinks, so
  // instanceCount_ tells how many entries are in use.
  if (instances_.size() < total) instances_.resize(total);
  instanceCount_ = total;

  // Pass 2: copy every drawn record into its batch's run.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t g = rendererGather_[i];
    if (g == kSkip) continue;
    instances_[gathers_[g].cursor++] = recordData_[i];
  }

  for (std::uint32_t i : order_) {
    Gather& g = gathers_[i];
    const bool transparent = g.material->IsTransparent();
    MeshBatch& b = (transparent ? transparent_ : opaque_).emplace_back();
    // The gather may date from an earlier frame, so its copied values are renewed when the
    // material's version has moved.
    if (g.materialVersion != g.material->Version()) {
      g.values = MaterialValues(*g.material);
      g.materialVersion = g.material->Version();
    }
    b.blend = g.material->GetBlendMode();
    b.renderQueue = g.material->RenderQueue();
    b.sortingOrder = g.key.sortingOrder;
    b.materialValues = g.values;
    // The copy pass left the cursor at the end of the run, so subtracting the count gives its
    // start: 5 - 2 = 3 for the second batch in the example above.
    b.firstInstance = g.cursor - g.count;
    b.instances = std::span<const InstanceData>(instances_.data() + b.firstInstance, g.count);
    b.mesh = g.mesh;
    b.material = g.material;
    b.mainTexture = g.texture;
  }
  // This comes last because order_ and rendererGather_ hold indices that erasing would shift. The
  // batches have their own shared pointers by now.
  DropUnusedGathers();
}

void RenderList::Collect(World& world, const RenderView& view, RenderList& out) {
  out.Reset(view);
  RenderRegistry& registry = world.Service<RenderRegistry>();
  static const std::shared_ptr<Texture> kNoTexture;

  if (const engine::Light* light = registry.MainLight()) {
    out.light_.present = true;
    out.light_.direction = light->Direction();
    out.light_.color = light->GetColor();
    out.light_.intensity = light->Intensity();
    out.light_.ambient = light->AmbientColor();
  }

  out.CollectMeshes(registry);

  for (SpriteRenderer* r : registry.SpriteRenderers()) {
    if (r->GetSprite() == nullptr) continue;
    if (!InMask(view.cullingMask, r->GetSceneObject().Layer())) continue;
    if (view.frustumCull && !out.Visible(r->GetBounds())) continue;
    // The default material stands in for a missing one, so SortTransparent can read the render
    // queue without a null check.
    const std::shared_ptr<Material>& material =
        r->SharedMaterial() != nullptr ? r->SharedMaterial() : SpriteRenderer::DefaultMaterial();
    const MaterialPropertyBlock& block = r->PropertyBlock();
    SpriteDraw& s = out.sprites_.emplace_back();
    const Matrix4x4 world = r->GetTransform().LocalToWorldMatrix();
    // The quad matrix applies first, in the sprite's own space, and the object's transform second.
    s.model = world * r->LocalQuadMatrix();
    const Color tint = block.HasProperty(shader_ids::Color()) ? block.GetColor(shader_ids::Color())
                                                              : material->GetMainColor();
    s.color = r->GetColor() * tint;
    s.uvRect = r->UvRect();
    // The sprite's own texture, unless the renderer's block overrides it.
    const PropertyValue* texOverride = block.Find(shader_ids::MainTex());
    s.texture = texOverride != nullptr && texOverride->type == ShaderPropertyType::Texture
                    ? texOverride->texture
                    : r->GetSprite()->GetTexture();
    s.material = material;
    s.sortingOrder = r->SortingOrder();
    // Measured from the object's origin, the translation column, not from the centre of the quad.
    s.distance = glm::length(Vector3(world[3]) - view.position);
  }

  // Only awake systems can hold particles.
  for (ParticleSystem* ps : registry.AwakeParticleSystems()) {
    if (ps->ParticleCount() == 0 || ps->SharedMaterial() == nullptr) continue;
    if (!InMask(view.cullingMask, ps->GetSceneObject().Layer())) continue;
    if (view.frustumCull && !out.Visible(ps->GetBounds())) continue;
    const Material& material = *ps->SharedMaterial();
    const MaterialPropertyBlock& block = ps->PropertyBlock();
    InstanceData values = MaterialValues(material);
    if (!block.IsEmpty()) ApplyBlock(block, values);
    const Color tint{values.color.x, values.color.y, values.color.z, values.color.w};

    ParticleBatch& b = out.particleBatches_.emplace_back();
    b.material = ps->SharedMaterial();
    b.mainTexture = MainTextureOf(material, block, kNoTexture);
    b.texST = values.texST;
    b.blend = material.GetBlendMode();
    b.renderQueue = material.RenderQueue();
    b.renderMode = ps->RenderMode();
    b.lengthScale = ps->LengthScale();
    b.speedScale = ps->SpeedScale();
    b.sortingOrder = ps->SortingOrder();
    const Transform& t = ps->GetTransform();
    b.distance = glm::length(t.Position() - view.position);
    // A start index and a count are stored instead of a span, because later systems append to the
    // same vector and may reallocate it.
    b.first = static_cast<std::uint32_t>(out.particleVertices_.size());
    b.count = static_cast<std::uint32_t>(ps->ParticleCount());

    const bool local = ps->Main().simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4 world = local ? t.LocalToWorldMatrix() : Matrix4x4(1.0f);
    // A billboard has a single size, so a non-uniform scale is reduced to its largest axis: a
    // scale of (1, -3, 2) turns size 0.5 into 1.5.
    const float sizeScale = local ? MaxAbs(t.LossyScale()) : 1.0f;
    // Particles() first brings size and colour up to date with the last simulated step, so both
    // are current when read here.
    for (const Particle& p : ps->Particles()) {
      ParticleVertex& v = out.particleVertices_.emplace_back();
      v.position = local ? MultiplyPoint(world, p.position) : p.position;
      // Velocity is transformed as a direction, so the object's rotation and scale apply but its
      // position does not.
      v.velocity = local ? MultiplyVector(world, p.velocity) : p.velocity;
      v.size = p.size * sizeScale;
      v.color = p.color * tint;
    }
  }

  out.SortTransparent();
}

void RenderList::SortTransparent() {
  // Transparent mesh batches: instances back to front, the batch as far as its farthest.
  for (MeshBatch& b : transparent_) {
    sortScratch_.clear();
    for (std::uint32_t i = 0; i < b.instances.size(); ++i) {
      const Vector3 p(b.instances[i].model[3]);
      sortScratch_.emplace_back(glm::length(p - view_.position), i);
    }
    std::sort(sortScratch_.begin(), sortScratch_.end(), [](const auto& x, const auto& y) {
      // Farthest first; equal distances fall back to the index, so the result does not depend on
      // how std::sort treats ties.
      return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    instanceScratch_.clear();
    // b.instances views the very run being reordered, so the sorted copy is built aside first.
    // Writing it back to the same place keeps the span valid.
    for (const auto& [d, i] : sortScratch_) instanceScratch_.push_back(b.instances[i]);
    std::copy(instanceScratch_.begin(), instanceScratch_.end(),
              instances_.begin() + static_cast<std::ptrdiff_t>(b.firstInstance));
    // Instances at distances 4, 9 and 6 are now ordered 9, 6, 4, so the front entry gives the
    // batch distance 9.
    b.distance = sortScratch_.empty() ? 0.0f : sortScratch_.front().first;
  }

  drawScratch_.clear();
  for (std::uint32_t i = 0; i < transparent_.size(); ++i) {
    const MeshBatch& b = transparent_[i];
    // The three kinds share one sort list, and each entry carries its kind plus an index into that
    // kind's own vector.
    drawScratch_.push_back({b.renderQueue, b.sortingOrder, b.distance, {TransparentKind::Mesh, i}});
  }
  for (std::uint32_t i = 0; i < sprites_.size(); ++i) {
    const SpriteDraw& s = sprites_[i];
    drawScratch_.push_back(
        {s.material->RenderQueue(), s.sortingOrder, s.distance, {TransparentKind::Sprite, i}});
  }
  for (std::uint32_t i = 0; i < particleBatches_.size(); ++i) {
    const ParticleBatch& p = particleBatches_[i];
    drawScratch_.push_back(
        {p.renderQueue, p.sortingOrder, p.distance, {TransparentKind::Particles, i}});
  }
  // Ties fall back to collection order, so equal items keep their order frame to frame
  // (no flicker); std::sort with a total order needs no buffer, unlike stable_sort.
  std::sort(drawScratch_.begin(), drawScratch_.end(), [](const SortItem& a, const SortItem& b) {
    // Distance counts only within the same queue and sorting order: a sprite of order 0 at
    // distance 5 is drawn before one of order 1 at distance 20.
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
    if (a.draw.kind != b.draw.kind) return a.draw.kind < b.draw.kind;
    return a.draw.index < b.draw.index;
  });
  for (const SortItem& s : drawScratch_) transparentDraws_.push_back(s.draw);
}

}  // namespace engine
