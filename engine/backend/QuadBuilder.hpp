#pragma once
// Geometry of the quad path: particles as camera-facing or velocity-stretched
// billboards, sprites, screen rectangles. Pure functions over the render
// model's records, appending four vertices per quad (bottom-left, bottom-right,
// top-right, top-left as seen).
#include <span>
#include <vector>

#include "engine/backend/DrawTypes.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/RenderList.hpp"

namespace engine::QuadBuilder {

// The particles of `batch` (its range of `particles`) facing a camera with this
// view matrix (world to view), stretched along their velocity when the batch
// asks for it.
void AppendParticles(const ParticleBatch& batch, std::span<const ParticleVertex> particles,
                     const Matrix4x4& view, std::vector<QuadVertex>& out);

void AppendSprite(const SpriteDraw& sprite, std::vector<QuadVertex>& out);

// Whether a transparent mesh batch looks the same drawn as world quads: an
// unlit material (no light, no cracks), no emission, colours within 0..1 (a
// vertex colour is a byte a channel) and few enough triangles that building
// them each frame costs less than a draw of its own.
bool MeshFitsQuads(const MeshBatch& batch);

// Each triangle of each instance of `batch` in world space as a quad whose last
// corner repeats the third: the quad's second triangle has no area. Colour and
// uv as the mesh program makes them (instance colour times vertex colour; uv
// tiled and offset by the instance's _MainTex_ST).
void AppendMeshTriangles(const MeshBatch& batch, std::vector<QuadVertex>& out);

// An axis-aligned rectangle (z = 0) with uvs (u0, v0, u1, v1).
void AppendRect(const Rect& rect, const Vector4& uv, std::uint32_t rgba,
                std::vector<QuadVertex>& out, float sdf = 0.0f);

}  // namespace engine::QuadBuilder
