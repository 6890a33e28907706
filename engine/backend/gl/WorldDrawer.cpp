#include "engine/backend/gl/WorldDrawer.hpp"

#include <algorithm>

#include "engine/backend/QuadBuilder.hpp"
#include "engine/backend/gl/GlRenderer.hpp"
#include "engine/core/StableSortInPlace.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

void WorldDrawer::Draw(World& world, GlRenderer& renderer, Vector2Int surfaceSize) {
  DrawScene(world, renderer, surfaceSize);
  canvases_.Draw(world, renderer);
  renderer.EndFrame();
}

void WorldDrawer::DrawScene(World& world, GlRenderer& renderer, Vector2Int surfaceSize) {
  world.MakeCurrent();
  Camera::CollectCameras(cameras_);
  StableSortInPlace(cameras_,
                    [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  // The first camera clears to its background; later ones draw over it.
  const Color clear = cameras_.empty() ? Color::Black() : cameras_.front()->BackgroundColor();
  renderer.BeginFrame(surfaceSize, clear);
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    const Camera& camera = *cameras_[i];
    RenderView view;
    view.position = camera.GetTransform().Position();
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.cullingMask = camera.CullingMask();
    view.frustumCull = true;  // a real camera: skip what it cannot see
    if (i > 0) renderer.ClearDepth();
    DrawView(world, renderer, view);
  }
  cameras_.clear();  // the cameras may be gone by the next frame
}

void WorldDrawer::DrawView(World& world, GlRenderer& renderer, const RenderView& view) {
  renderer.SetCamera(view.view, view.projection, view.position);
  RenderList::Collect(world, view, list_);
  renderer.SetLight(list_.Light());

  for (const MeshBatch& b : list_.OpaqueBatches()) {
    if (!b.mesh || !b.material) continue;
    renderer.DrawMeshBatch(*b.mesh, *b.material, b.mainTexture.get(), b.blend, b.instances);
  }
  const auto transparent = list_.TransparentBatches();
  const auto sprites = list_.Sprites();
  const auto particles = list_.ParticleBatches();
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

}  // namespace engine
