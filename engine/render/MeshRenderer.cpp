/*
 * Reads the bounds on each call, so mesh edits show at once.
 */
#include "engine/render/MeshRenderer.hpp"

namespace engine {

Bounds MeshRenderer::GetLocalBounds() const {
  return mesh_ != nullptr ? mesh_->GetBounds() : Bounds{};
}

}  // namespace engine
