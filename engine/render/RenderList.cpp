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

bool InMask(LayerMask mask, int layer) {
  return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

InstanceData MaterialValues(const Material& m) {
  InstanceData d;
  d.color = m.GetColor(shader_ids::Color()).ToVector4();
  d.emission = m.GetColor(shader_ids::EmissionColor()).ToVector4();
  d.params = Vector4(m.GetFloat(shader_ids::GlowTightness()), m.GetFloat(shader_ids::CrackAmount()),
                     0.0f, 0.0f);
  d.texST = m.HasProperty(shader_ids::MainTexST()) ? m.GetVector(shader_ids::MainTexST())
                                                   : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
  return d;
}

// Overrides from a renderer's block win over the material's values.
void ApplyBlock(const MaterialPropertyBlock& block, InstanceData& d) {
  for (const PropertyValue& v : block.Values()) {
    if (v.type == ShaderPropertyType::Texture) continue;
    if (v.id == shader_ids::Color()) {
      d.color = v.value;
    } else if (v.id == shader_ids::EmissionColor()) {
      d.emission = v.value;
    } else if (v.id == shader_ids::GlowTightness()) {
      d.params.x = v.value.x;
    } else if (v.id == shader_ids::CrackAmount()) {
      d.params.y = v.value.x;
    } else if (v.id == shader_ids::MainTexST()) {
      d.texST = v.value;
    }
  }
}

const std::shared_ptr<Texture>& MainTextureOf(const Material& m, const MaterialPropertyBlock& b,
                                              const std::shared_ptr<Texture>& fallback) {
  if (const PropertyValue* v = b.Find(shader_ids::MainTex());
      v != nullptr && v->type == ShaderPropertyType::Texture) {
    return v->texture;
  }
  for (const PropertyValue& v : m.Values()) {
    if (v.id == shader_ids::MainTex() && v.type == ShaderPropertyType::Texture) return v.texture;
  }
  return fallback;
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
  // Release what last frame's batches pointed at; their instance vectors keep capacity.
  for (std::size_t i = 0; i < opaqueCount_; ++i) {
    MeshBatch& b = opaque_[i];
    b.mesh.reset();
    b.material.reset();
    b.mainTexture.reset();
    b.instances.clear();
  }
  for (std::size_t i = 0; i < transparentCount_; ++i) {
    MeshBatch& b = transparent_[i];
    b.mesh.reset();
    b.material.reset();
    b.mainTexture.reset();
    b.instances.clear();
  }
  opaqueCount_ = 0;
  transparentCount_ = 0;
  sprites_.clear();
  particleBatches_.clear();
  particleVertices_.clear();
  transparentDraws_.clear();
  if (++stamp_ == 0) {
    for (Slot& s : table_) s.stamp = 0;
    stamp_ = 1;
  }
}

void RenderList::GrowTable() {
  const std::size_t size = std::max<std::size_t>(64, table_.size() * 2);
  std::vector<Slot> old = std::move(table_);
  table_.assign(size, Slot{});
  const std::size_t mask = size - 1;
  for (const Slot& s : old) {
    if (s.stamp != stamp_) continue;
    std::size_t i = HashKey(s.key.mesh, s.key.material, s.key.texture, s.key.sortingOrder) & mask;
    while (table_[i].stamp == stamp_) i = (i + 1) & mask;
    table_[i] = s;
  }
}

MeshBatch& RenderList::BatchFor(const Key& key, bool transparent, const std::shared_ptr<Mesh>& mesh,
                                const std::shared_ptr<Material>& material,
                                const std::shared_ptr<Texture>& texture) {
  if ((opaqueCount_ + transparentCount_ + 1) * 2 > table_.size()) GrowTable();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = HashKey(key.mesh, key.material, key.texture, key.sortingOrder) & mask;
  std::vector<MeshBatch>& list = transparent ? transparent_ : opaque_;
  while (table_[i].stamp == stamp_) {
    if (table_[i].key == key) return list[table_[i].batch];
    i = (i + 1) & mask;
  }
  std::size_t& count = transparent ? transparentCount_ : opaqueCount_;
  if (count == list.size()) list.emplace_back();
  MeshBatch& b = list[count];
  b.mesh = mesh;
  b.material = material;
  b.mainTexture = texture;
  b.blend = material->GetBlendMode();
  b.renderQueue = material->RenderQueue();
  b.sortingOrder = key.sortingOrder;
  b.distance = 0.0f;
  b.materialValues = MaterialValues(*material);
  table_[i] = {key, stamp_, static_cast<std::uint32_t>(count)};
  ++count;
  return b;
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

  for (MeshRenderer* r : registry.MeshRenderers()) {
    const std::shared_ptr<Mesh>& mesh = r->GetMesh();
    const std::shared_ptr<Material>& material = r->SharedMaterial();
    if (mesh == nullptr || material == nullptr) continue;
    if (!InMask(view.cullingMask, r->GetSceneObject().Layer())) continue;
    const MaterialPropertyBlock& block = r->PropertyBlock();
    const std::shared_ptr<Texture>& texture = MainTextureOf(*material, block, kNoTexture);
    const bool transparent = material->IsTransparent();
    const Key key{mesh.get(), material.get(), texture.get(), transparent ? r->SortingOrder() : 0};
    MeshBatch& batch = out.BatchFor(key, transparent, mesh, material, texture);
    InstanceData& d = batch.instances.emplace_back(batch.materialValues);
    d.model = r->GetTransform().LocalToWorldMatrix();
    if (!block.IsEmpty()) ApplyBlock(block, d);
  }

  for (SpriteRenderer* r : registry.SpriteRenderers()) {
    if (r->GetSprite() == nullptr) continue;
    if (!InMask(view.cullingMask, r->GetSceneObject().Layer())) continue;
    const std::shared_ptr<Material>& material =
        r->SharedMaterial() != nullptr ? r->SharedMaterial() : SpriteRenderer::DefaultMaterial();
    const MaterialPropertyBlock& block = r->PropertyBlock();
    SpriteDraw& s = out.sprites_.emplace_back();
    const Matrix4x4 world = r->GetTransform().LocalToWorldMatrix();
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
    s.distance = glm::length(Vector3(world[3]) - view.position);
  }

  for (ParticleSystem* ps : registry.ParticleSystems()) {
    if (ps->ParticleCount() == 0 || ps->SharedMaterial() == nullptr) continue;
    if (!InMask(view.cullingMask, ps->GetSceneObject().Layer())) continue;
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
    b.first = static_cast<std::uint32_t>(out.particleVertices_.size());
    b.count = static_cast<std::uint32_t>(ps->ParticleCount());

    const bool local = ps->Main().simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4 world = local ? t.LocalToWorldMatrix() : Matrix4x4(1.0f);
    const float sizeScale = local ? MaxAbs(t.LossyScale()) : 1.0f;
    for (const Particle& p : ps->Particles()) {
      ParticleVertex& v = out.particleVertices_.emplace_back();
      v.position = local ? MultiplyPoint(world, p.position) : p.position;
      v.velocity = local ? MultiplyVector(world, p.velocity) : p.velocity;
      v.size = p.size * sizeScale;
      v.color = p.color * tint;
    }
  }

  out.SortAll();
}

void RenderList::SortAll() {
  // Opaque: group state changes (queue, then material, then mesh).
  std::sort(opaque_.begin(), opaque_.begin() + static_cast<std::ptrdiff_t>(opaqueCount_),
            [](const MeshBatch& a, const MeshBatch& b) {
              if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
              if (a.material->Id() != b.material->Id()) return a.material->Id() < b.material->Id();
              return a.mesh->Id() < b.mesh->Id();
            });

  // Transparent mesh batches: instances back to front, the batch as far as its farthest.
  for (std::size_t bi = 0; bi < transparentCount_; ++bi) {
    MeshBatch& b = transparent_[bi];
    sortScratch_.clear();
    for (std::uint32_t i = 0; i < b.instances.size(); ++i) {
      const Vector3 p(b.instances[i].model[3]);
      sortScratch_.emplace_back(glm::length(p - view_.position), i);
    }
    std::sort(sortScratch_.begin(), sortScratch_.end(),
              [](const auto& x, const auto& y) { return x.first > y.first; });
    instanceScratch_.clear();
    for (const auto& [d, i] : sortScratch_) instanceScratch_.push_back(b.instances[i]);
    b.instances.swap(instanceScratch_);
    b.distance = sortScratch_.empty() ? 0.0f : sortScratch_.front().first;
  }

  drawScratch_.clear();
  for (std::uint32_t i = 0; i < transparentCount_; ++i) {
    const MeshBatch& b = transparent_[i];
    drawScratch_.push_back({b.renderQueue, b.sortingOrder, b.distance, {TransparentKind::Mesh, i}});
  }
  for (std::uint32_t i = 0; i < sprites_.size(); ++i) {
    const SpriteDraw& s = sprites_[i];
    drawScratch_.push_back({s.material->RenderQueue(), s.sortingOrder, s.distance,
                            {TransparentKind::Sprite, i}});
  }
  for (std::uint32_t i = 0; i < particleBatches_.size(); ++i) {
    const ParticleBatch& p = particleBatches_[i];
    drawScratch_.push_back({p.renderQueue, p.sortingOrder, p.distance, {TransparentKind::Particles, i}});
  }
  // Ties fall back to collection order, so equal items keep their order frame to frame
  // (no flicker); std::sort with a total order needs no buffer, unlike stable_sort.
  std::sort(drawScratch_.begin(), drawScratch_.end(), [](const SortItem& a, const SortItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
    if (a.draw.kind != b.draw.kind) return a.draw.kind < b.draw.kind;
    return a.draw.index < b.draw.index;
  });
  for (const SortItem& s : drawScratch_) transparentDraws_.push_back(s.draw);
}

std::size_t RenderList::MeshInstanceCount() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < opaqueCount_; ++i) n += opaque_[i].instances.size();
  for (std::size_t i = 0; i < transparentCount_; ++i) n += transparent_[i].instances.size();
  return n;
}

}  // namespace engine
