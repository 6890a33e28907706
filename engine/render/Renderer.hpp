#pragma once
// Base of everything drawn in the world: a shared material, a per-renderer
// override block and a sorting order. A renderer registers with the world's
// RenderRegistry while it is active and enabled, so only those are drawn and
// none is left behind once it is disabled or destroyed.
#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"

namespace engine {

class RenderRegistry;

enum class RendererKind { Mesh, Sprite, Particles };

// Axis-aligned box around `local` after `m` (exact for the box's corners).
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);

class Renderer : public Component {
 public:
  ~Renderer() override;

  RendererKind Kind() const { return kind_; }

  // The material shared with other renderers (may be null: nothing is drawn).
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: on first call the shared one is copied and the copy
  // replaces it, so changes here touch no other renderer. Null when there is no material.
  const std::shared_ptr<Material>& GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // Copies `block`, replacing every override set before (an empty block clears them).
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  // Copies the current overrides into `out` (replacing its contents).
  void GetPropertyBlock(MaterialPropertyBlock& out) const;
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }
  // Bumped by every SetPropertyBlock. The block's own Version() travels with
  // copies, so two different blocks applied in turn can carry the same one;
  // this counter cannot repeat, and readers that cache resolved values use it.
  std::uint64_t PropertyBlockVersion() const { return blockVersion_; }

  // Drawn order among transparent renderers of one queue: higher draws later (on top).
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Box around what is drawn, in the object's local space.
  virtual Bounds GetLocalBounds() const = 0;
  // World-space box: the local box through the transform's world matrix.
  virtual Bounds GetBounds() const;

  // Register and unregister: a subclass that overrides these must call them.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Renderer(RendererKind kind) : kind_(kind) {}
  // The registry this renderer is listed in while active and enabled, else null.
  RenderRegistry* Registry() const { return registry_; }

 private:
  friend class RenderRegistry;

  RendererKind kind_;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;  // material_ is this renderer's private copy
  MaterialPropertyBlock block_;
  std::uint64_t blockVersion_ = 0;
  int sortingOrder_ = 0;
  RenderRegistry* registry_ = nullptr;  // set while registered
  int registrySlot_ = -1;
};

}  // namespace engine
