#pragma once
// Turns one frame of the world into renderer calls: the main camera's view of
// the render list (opaque batches, then transparent items back to front), then
// every canvas on top.
#include <vector>

#include "engine/backend/DrawTypes.hpp"
#include "engine/backend/gl/CanvasDrawer.hpp"
#include "engine/render/RenderList.hpp"

namespace engine {

class World;
class GlRenderer;
class Camera;

class WorldDrawer {
 public:
  void Draw(World& world, GlRenderer& renderer, Vector2Int surfaceSize);

 private:
  void DrawScene(World& world, GlRenderer& renderer, Vector2Int surfaceSize);
  void DrawView(World& world, GlRenderer& renderer, const RenderView& view);

  CanvasDrawer canvases_;
  RenderList list_;
  std::vector<Camera*> cameras_;   // this frame's, in drawing order
  std::vector<QuadVertex> quads_;  // scratch, reused every frame
};

}  // namespace engine
