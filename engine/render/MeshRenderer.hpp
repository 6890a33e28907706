#pragma once
// Draws a mesh with a material. The mesh lives on this component (no separate
// mesh-filter component): one object, one mesh, one material.
#include <memory>

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : Renderer(RendererKind::Mesh) {}
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : Renderer(RendererKind::Mesh), mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
  }

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The mesh's bounds; an empty box at the origin without a mesh.
  Bounds GetLocalBounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
