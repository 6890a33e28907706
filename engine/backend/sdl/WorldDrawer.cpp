/*
 * Draws one frame of a World: the scene pass opens the frame, sets the camera and light and
 * submits the draws, and EndFrame closes it. RenderList::Collect fills list_ from the world, and
 * the draw loops then walk that list. Sprites and particles first become quads in quads_, one
 * buffer that is refilled for each such draw.
 */
#include "engine/backend/sdl/WorldDrawer.hpp"

#include "engine/backend/QuadBuilder.hpp"
#include "engine/backend/sdl/GlRenderer.hpp"
#include "engine/core/World.hpp"

namespace engine {

void WorldDrawer::Draw(World& world, GlRenderer& renderer, Vector2Int surfaceSize) {
  DrawScene(world, renderer, surfaceSize);
  DrawCanvases(world, renderer, surfaceSize);
  renderer.EndFrame();
}

void WorldDrawer::DrawScene(World& world, GlRenderer& renderer, Vector2Int surfaceSize) {
  // Until the scene names a camera: one looking down +Z from a little above.
  RenderView view;
  view.position = {0.0f, 4.0f, -8.0f};
  view.view = glm::lookAtLH(view.position, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
  // The height counts as at least 1, so an empty surface does not divide by zero; 1280 x 720 gives
  // about 1.78.
  const float aspect = static_cast<float>(surfaceSize.x) / static_cast<float>(std::max(1, surfaceSize.y));
  view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.1f, 100.0f);
  const Color clear(0.09f, 0.1f, 0.13f, 1.0f);

  renderer.BeginFrame(surfaceSize, clear);
  renderer.SetCamera(view.view, view.projection, view.position);
  RenderList::Collect(world, view, list_);
  renderer.SetLight(list_.Light());

  // Opaque first, so that blended draws have the solid scene behind them.
  for (const MeshBatch& b : list_.OpaqueBatches()) {
    if (!b.mesh || !b.material) continue;
    renderer.DrawMeshBatch(*b.mesh, *b.material, b.mainTexture.get(), b.blend, b.instances);
  }
  const auto transparent = list_.TransparentBatches();
  const auto sprites = list_.Sprites();
  const auto particles = list_.ParticleBatches();
  // One list orders all three kinds, so they can interleave. The index counts within the array of
  // its own kind: a Sprite with index 2 is sprites[2].
  for (const TransparentDraw& d : list_.TransparentDraws()) {
    switch (d.kind) {
      case TransparentKind::Mesh: {
        const MeshBatch& b = transparent[d.index];
        if (!b.mesh || !b.material) break;
        renderer.DrawMeshBatch(*b.mesh, *b.material, b.mainTexture.get(), b.blend, b.instances);
        break;
      }
      case TransparentKind::Sprite: {
        const SpriteDraw& s = sprites[d.index];
        // Without the clear, the previous draw's quads would go out again with this texture.
        quads_.clear();
        QuadBuilder::AppendSprite(s, quads_);
        const BlendMode blend = s.material ? s.material->GetBlendMode() : BlendMode::Transparent;
        renderer.DrawQuads(QuadSpace::World, s.texture.get(), blend, quads_);
        break;
      }
      case TransparentKind::Particles: {
        const ParticleBatch& p = particles[d.index];
        quads_.clear();
        QuadBuilder::AppendParticles(p, list_.ParticleVertices(), view.view, quads_);
        renderer.DrawQuads(QuadSpace::World, p.mainTexture.get(), p.blend, quads_);
        break;
      }
    }
  }
}

void WorldDrawer::DrawCanvases(World& /*world*/, GlRenderer& /*renderer*/,
                               Vector2Int /*surfaceSize*/) {}

}  // namespace engine
