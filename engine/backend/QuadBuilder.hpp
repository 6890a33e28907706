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

// An axis-aligned rectangle (z = 0) with uvs (u0, v0, u1, v1).
void AppendRect(const Rect& rect, const Vector4& uv, std::uint32_t rgba,
                std::vector<QuadVertex>& out, float sdf = 0.0f);

}  // namespace engine::QuadBuilder
