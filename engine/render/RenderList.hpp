#pragma once
// What a backend draws for one frame, collected from the world's RenderRegistry:
//
//   RenderView view{cameraPosition, viewMatrix, projectionMatrix};
//   RenderList::Collect(world, view, list);   // reuses list's memory
//   draw list.OpaqueBatches() (any order), then list.TransparentDraws() in order
//
// Mesh renderers are grouped into batches of one (mesh, material, main texture,
// sorting order) each, drawable with one instanced call; every instance
// carries its world matrix and its resolved per-renderer values in a fixed
// record (InstanceData). Sprites and particle systems are transparent items.
// Transparent items (transparent and additive mesh batches, sprites, particle
// batches) come in one list sorted by render queue, then sorting order, then
// back to front by distance from the view position.
//
// The pointers the list holds are shared_ptr copies, so the list stays valid
// even if renderers change or disappear before it is drawn. Every mesh
// instance of the frame sits in one array (opaque batches first, in batch
// order), so a backend can upload them in one go. After a first frame of the
// same size, Collect allocates nothing.
//
// A list remembers what it derived from each mesh renderer (world box, batch
// key, the instance record with overrides resolved) and derives it again only
// when the renderer, its transform's version, its mesh, its material or its
// property block changed, so a frame in which little moves costs little. Keep
// one list per view that is collected every frame to get the most from it.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Layers.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class World;
class RenderRegistry;
class MeshRenderer;
class SceneObject;

// The camera's part, given by the caller (the camera lives elsewhere).
struct RenderView {
  Vector3 position{0.0f};  // for back-to-front sorting
  Matrix4x4 view{1.0f};
  Matrix4x4 projection{1.0f};
  LayerMask cullingMask = kAllLayers;  // objects on other layers are left out
  // Leave out what lies wholly outside projection * view (world bounds against the
  // six clip planes). Off by default: with identity matrices nothing would survive.
  bool frustumCull = false;
};

struct LightData {
  bool present = false;                  // false: no enabled Light, the defaults below
  Vector3 direction{0.0f, -1.0f, 0.0f};  // travel direction, unit
  Color color = Color::White();
  float intensity = 1.0f;
  Color ambient = Color(0.4f, 0.4f, 0.4f, 1.0f);
};

// Per-instance record for instanced drawing: 128 bytes, vec4-aligned.
struct InstanceData {
  Matrix4x4 model{1.0f};
  Vector4 color{1.0f};                    // _Color
  Vector4 emission{0.0f};                 // _EmissionColor
  Vector4 params{0.0f};                   // x _GlowTightness, y _CrackAmount, z and w unused (0)
  Vector4 texST{1.0f, 1.0f, 0.0f, 0.0f};  // _MainTex_ST: tiling xy, offset zw
};
static_assert(sizeof(InstanceData) == 128);

struct MeshBatch {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  // The material's _MainTex, or a property block's override of it; null = white.
  std::shared_ptr<const Texture> mainTexture;
  BlendMode blend = BlendMode::Opaque;
  int renderQueue = render_queue::kGeometry;
  int sortingOrder = 0;
  float distance = 0.0f;  // transparent: of the farthest instance
  // The material's own values in instance form (model is identity): what an instance
  // without overrides carries. Other inputs (_GlowColor, _CrackTex, ...) are read from
  // `material` directly.
  InstanceData materialValues;
  // This batch's run of RenderList::Instances(), starting at firstInstance; transparent
  // batches hold theirs back to front. Valid until the next Collect.
  std::span<const InstanceData> instances;
  std::uint32_t firstInstance = 0;
};

struct SpriteDraw {
  // Maps the unit square (0..1)^2 to the sprite's rectangle in world space.
  Matrix4x4 model{1.0f};
  Color color = Color::White();            // renderer colour * material _Color
  Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0 v0 u1 v1, flips applied
  std::shared_ptr<const Texture> texture;  // null = white
  std::shared_ptr<const Material> material;
  int sortingOrder = 0;
  float distance = 0.0f;
};

// One particle in world space.
struct ParticleVertex {
  Vector3 position{0.0f};
  float size = 1.0f;       // world units, object scale applied
  Vector3 velocity{0.0f};  // world units per second (stretch direction)
  float pad = 0.0f;
  Color color = Color::White();  // particle colour * material _Color
};
static_assert(sizeof(ParticleVertex) == 48);

struct ParticleBatch {
  std::shared_ptr<const Material> material;
  std::shared_ptr<const Texture> mainTexture;  // null = white
  Vector4 texST{1.0f, 1.0f, 0.0f, 0.0f};
  BlendMode blend = BlendMode::Additive;
  int renderQueue = render_queue::kTransparent;
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;
  float speedScale = 0.0f;
  int sortingOrder = 0;
  float distance = 0.0f;    // of the system's origin
  std::uint32_t first = 0;  // range in ParticleVertices()
  std::uint32_t count = 0;
};

enum class TransparentKind : std::uint8_t { Mesh, Sprite, Particles };
struct TransparentDraw {
  TransparentKind kind;
  std::uint32_t index;  // into TransparentBatches(), Sprites() or ParticleBatches()
};

class RenderList {
 public:
  RenderList() = default;
  // Batches point into the list's own instance array: copies would point into the
  // original, so a list can be moved but not copied.
  RenderList(const RenderList&) = delete;
  RenderList& operator=(const RenderList&) = delete;
  RenderList(RenderList&&) = default;
  RenderList& operator=(RenderList&&) = default;

  static void Collect(World& world, const RenderView& view, RenderList& out);

  const RenderView& View() const { return view_; }
  const LightData& Light() const { return light_; }

  // Opaque batches sorted by render queue, then material, then mesh.
  std::span<const MeshBatch> OpaqueBatches() const { return opaque_; }
  std::span<const MeshBatch> TransparentBatches() const { return transparent_; }
  // Every mesh instance of the frame; each batch owns one run of it.
  std::span<const InstanceData> Instances() const { return {instances_.data(), instanceCount_}; }
  std::span<const SpriteDraw> Sprites() const { return sprites_; }
  std::span<const ParticleBatch> ParticleBatches() const { return particleBatches_; }
  std::span<const ParticleVertex> ParticleVertices() const { return particleVertices_; }
  // Every transparent item in drawing order.
  std::span<const TransparentDraw> TransparentDraws() const { return transparentDraws_; }

  std::size_t MeshInstanceCount() const { return instanceCount_; }
  // Instanced calls for the batches plus one per sprite and per particle batch:
  // at most what a backend issues (the GL one draws the quads of one texture,
  // blend, queue and sorting order together).
  std::size_t DrawCallCount() const {
    return opaque_.size() + transparent_.size() + sprites_.size() + particleBatches_.size();
  }

 private:
  struct Key {
    const Mesh* mesh;
    const Material* material;
    const Texture* texture;
    int sortingOrder;
    bool operator==(const Key&) const = default;
  };
  // A batch while the frame is gathered: instances are counted first, then written
  // straight into their place in instances_. Gathers stay from frame to frame
  // while any renderer is drawn with them (their references keep the key's
  // pointers from being reused), so records can remember theirs.
  struct Gather {
    Key key;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    InstanceData values;
    std::uint64_t materialVersion = 0;  // of `values`
    std::uint32_t count = 0;
    std::uint32_t cursor = 0;  // next free instance while writing
  };
  struct Slot {
    Key key{};
    std::uint32_t stamp = 0;
    std::uint32_t gather = 0;  // index into gathers_
  };
  struct SortItem {
    int queue;
    int sortingOrder;
    float distance;
    TransparentDraw draw;
  };
  // What the list derived from one registered mesh renderer, kept at the
  // renderer's registry slot from frame to frame, with what it was derived
  // from. The renderer is told apart by its handle (slot and generation), which
  // no later object repeats; meshes and materials by Id(), which is never reused.
  struct Record {
    std::uint32_t handleIndex = 0;  // 0: nothing derived yet
    std::uint32_t handleGeneration = 0;
    std::uint32_t transformVersion = 0;
    std::uint32_t viewStamp = 0;  // `visible` holds for this view; 0: test again
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;  // the batch key's, resolved with the values
    std::uint32_t gather = 0;          // last frame's; checked against its key
    std::uint64_t meshId = 0;
    std::uint64_t meshVersion = 0;
    std::uint64_t materialId = 0;
    std::uint64_t materialVersion = 0;
    std::uint64_t blockVersion = 0;
    Bounds bounds;  // world space
    bool visible = false;
  };
  // A renderer's fields that decide whether its record still holds, read in
  // passes of their own over the registry so that the cache misses of one
  // renderer overlap those of the next rather than queue behind them.
  struct Seen {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    const SceneObject* object;
    std::uint64_t blockVersion;
    std::uint32_t handleIndex;
    std::uint32_t handleGeneration;
    std::uint32_t transformVersion;
    int sortingOrder;
    int layer;
  };
  void Reset(const RenderView& view);
  void Refresh(const Seen& seen, Record& rec, InstanceData& data);
  std::uint32_t GatherFor(const Key& key, const MeshRenderer& r);
  void GrowTable();
  void DropUnusedGathers();
  void CollectMeshes(const RenderRegistry& registry);
  bool Visible(const Bounds& worldBounds) const;
  void SortTransparent();

  RenderView view_;
  LightData light_;
  std::vector<MeshBatch> opaque_;
  std::vector<MeshBatch> transparent_;
  // Grows to the largest frame and stays: every record in use is written in
  // full each frame, so clearing and value-initialising them again would be waste.
  std::vector<InstanceData> instances_;
  std::size_t instanceCount_ = 0;
  std::vector<SpriteDraw> sprites_;
  std::vector<ParticleBatch> particleBatches_;
  std::vector<ParticleVertex> particleVertices_;
  std::vector<TransparentDraw> transparentDraws_;
  // Scratch, kept for its capacity.
  std::vector<Gather> gathers_;
  std::vector<std::uint32_t> rendererGather_;  // per registered mesh renderer; kSkip if not drawn
  // Per registry slot: what was derived, and the instance record it gave
  // (world matrix and resolved values), apart since only the drawn are copied.
  std::vector<Record> records_;
  std::vector<InstanceData> recordData_;
  std::vector<Seen> seen_;
  Vector4 planes_[6]{};          // clip planes when culling (xyz normal, w offset)
  std::uint32_t viewStamp_ = 1;  // moves on whenever the planes change
  std::vector<std::uint32_t> order_;
  // Open-addressing table from key to gather, emptied by bumping the stamp.
  std::vector<Slot> table_;
  std::uint32_t stamp_ = 0;
  std::vector<std::pair<float, std::uint32_t>> sortScratch_;
  std::vector<InstanceData> instanceScratch_;
  std::vector<SortItem> drawScratch_;
};

}  // namespace engine
