#pragma once
// Draws the world's screen-space canvases over the scene: images (simple,
// horizontal, vertical and radial fills, sprites from the TextureLibrary) and
// labels (with their colour runs), in canvas order, back to front, with canvas
// group alpha applied. Untextured images and text share the font atlas, so a
// plain UI goes out in very few draw calls.
#include <vector>

#include "engine/backend/DrawTypes.hpp"

namespace engine {

class World;
class GlRenderer;
class Canvas;
class Graphic;

class CanvasDrawer {
 public:
  void Draw(World& world, GlRenderer& renderer);

 private:
  std::vector<Canvas*> canvases_;   // this frame's; cleared after drawing
  std::vector<Graphic*> graphics_;  // likewise
  std::vector<QuadVertex> quads_;
};

}  // namespace engine
