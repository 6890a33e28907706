#pragma once
// Turns one frame of the world into renderer calls: the main camera's view of
// the render list (opaque batches, then transparent items back to front), then
// every canvas on top.
#include <span>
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
  struct QuadState {
    const Texture* texture;
    BlendMode blend;
    int queue;
    int sortingOrder;
    bool SameDraw(const QuadState& o) const { return texture == o.texture && blend == o.blend; }
  };
  QuadState StateOf(const TransparentDraw& d) const;
  void DrawOpaque(GlRenderer& renderer);
  void DrawQuadRun(GlRenderer& renderer, const RenderView& view,
                   std::span<const TransparentDraw> run);

  CanvasDrawer canvases_;
  RenderList list_;
  std::vector<Camera*> cameras_;         // this frame's, in drawing order
  std::vector<QuadVertex> quads_;        // scratch, reused every frame
  std::vector<QuadState> states_;        // likewise
  std::vector<const MeshBatch*> group_;  // scratch of DrawOpaque: one draw's batches
  std::vector<bool> grouped_;            // likewise: batches drawn with an earlier one
};

}  // namespace engine
