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

  DrawOpaque(renderer);
  const auto transparent = list_.TransparentBatches();
  const auto draws = list_.TransparentDraws();
  for (std::size_t i = 0; i < draws.size();) {
    if (draws[i].kind == TransparentKind::Mesh) {
      const MeshBatch& b = transparent[draws[i].index];
      if (!b.mesh || !b.material) {
        // Nothing to draw.
      } else if ((!b.mainTexture || UiAtlas::FitsWorld(*b.mainTexture)) &&
                 QuadBuilder::MeshFitsQuads(b)) {
        // A small unlit mesh (the attack area's square) joins the particles'
        // draw on the atlas, in its place, instead of parting it.
        quads_.clear();
        QuadBuilder::AppendMeshTriangles(b, quads_);
        renderer.DrawQuads(QuadSpace::World, b.mainTexture.get(), b.blend, quads_);
      } else {
        renderer.DrawMeshBatch(*b.mesh, *b.material, b.mainTexture.get(), b.blend, b.instances);
      }
      ++i;
      continue;
    }
    // A run ends at a mesh or where the queue or sorting order moves on: those
    // orders were asked for, only distance is left to the grouping.
    const QuadState first = StateOf(draws[i]);
    std::size_t end = i + 1;
    while (end < draws.size() && draws[end].kind != TransparentKind::Mesh) {
      const QuadState s = StateOf(draws[end]);
      if (s.queue != first.queue || s.sortingOrder != first.sortingOrder) break;
      ++end;
    }
    DrawQuadRun(renderer, view, draws.subspan(i, end - i));
    i = end;
  }
}

void WorldDrawer::DrawOpaque(GlRenderer& renderer) {
  // Batches of one queue that the renderer can draw together (one mesh in
  // materials that differ in colours only; the game's block kinds each have a
  // mesh of their own, so they do not share) go out as one draw, where the
  // first of them came. Opaque order matters only between queues,
  // and batches come sorted by queue, so a group never reaches past its own.
  const auto opaque = list_.OpaqueBatches();
  grouped_.assign(opaque.size(), false);
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    const MeshBatch& first = opaque[i];
    if (grouped_[i] || !first.mesh || !first.material) continue;
    group_.assign(1, &first);
    for (std::size_t j = i + 1; j < opaque.size() && opaque[j].renderQueue == first.renderQueue;
         ++j) {
      if (!grouped_[j] && GlRenderer::ShareDraw(first, opaque[j])) {
        group_.push_back(&opaque[j]);
        grouped_[j] = true;
      }
    }
    renderer.DrawMeshBatches(group_);
  }
}

WorldDrawer::QuadState WorldDrawer::StateOf(const TransparentDraw& d) const {
  if (d.kind == TransparentKind::Sprite) {
    const SpriteDraw& s = list_.Sprites()[d.index];
    return {s.texture.get(), s.material ? s.material->GetBlendMode() : BlendMode::Transparent,
            s.material ? s.material->RenderQueue() : render_queue::kTransparent, s.sortingOrder};
  }
  const ParticleBatch& p = list_.ParticleBatches()[d.index];
  return {p.mainTexture.get(), p.blend, p.renderQueue, p.sortingOrder};
}

void WorldDrawer::DrawQuadRun(GlRenderer& renderer, const RenderView& view,
                              std::span<const TransparentDraw> run) {
  // Sprites and particle systems of one queue and sorting order between two
  // meshes go out one draw per texture and blend: each state's items in their
  // back-to-front order, the states in the order their farthest item comes. Only
  // items of different states swap, so a field full of bursts costs as many
  // draws as it has kinds of particle, not one per burst.
  states_.clear();
  for (const TransparentDraw& d : run) {
    const QuadState s = StateOf(d);
    if (std::find_if(states_.begin(), states_.end(),
                     [&](const QuadState& o) { return o.SameDraw(s); }) == states_.end()) {
      states_.push_back(s);
    }
  }
  for (const QuadState& state : states_) {
    quads_.clear();
    for (const TransparentDraw& d : run) {
      if (!StateOf(d).SameDraw(state)) continue;
      if (d.kind == TransparentKind::Sprite) {
        QuadBuilder::AppendSprite(list_.Sprites()[d.index], quads_);
      } else {
        QuadBuilder::AppendParticles(list_.ParticleBatches()[d.index], list_.ParticleVertices(),
                                     view.view, quads_);
      }
    }
    renderer.DrawQuads(QuadSpace::World, state.texture, state.blend, quads_);
  }
}

}  // namespace engine
