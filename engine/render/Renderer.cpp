/*
 * Keeps a renderer's material, overrides and registration in step. OnEnable adds it to the world's
 * RenderRegistry, and registry_ then tells OnDisable and the destructor whether an entry is left
 * to remove. GetBounds recomputes the world box from the transform and the virtual GetLocalBounds
 * on each call.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  // The box's half-size through the absolute linear part: exact for the corners.
  const glm::mat3 a{glm::abs(Vector3(m[0])), glm::abs(Vector3(m[1])), glm::abs(Vector3(m[2]))};
  return {MultiplyPoint(m, local.center), a * local.extents};
}

Renderer::~Renderer() {
  // OnDisable normally unregisters; this covers a renderer freed without its hooks.
  if (registry_ != nullptr) registry_->Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Clearing the flag makes the next GetMaterial copy again, so edits made through it stay out of
  // the material just set.
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
  if (!ownsMaterial_ && material_ != nullptr) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return material_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  block_ = block;
  ++blockVersion_;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }

Bounds Renderer::GetBounds() const {
  return TransformBounds(GetTransform().LocalToWorldMatrix(), GetLocalBounds());
}

void Renderer::OnEnable() { GetWorld().Service<RenderRegistry>().Add(*this); }

void Renderer::OnDisable() {
  if (registry_ != nullptr) registry_->Remove(*this);
}

}  // namespace engine
