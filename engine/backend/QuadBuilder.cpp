/*
 * Turns particles, sprites, meshes and rectangles into runs of four QuadVertex records appended to
 * the caller's vector. Positions come out already transformed by the model matrix or built from
 * the camera's axes, so quads from different sources can share one buffer. Mesh batches take two
 * steps: MeshFitsQuads decides whether a batch qualifies, then AppendMeshTriangles expands it. No
 * state is kept between calls.
 */
#include "engine/backend/QuadBuilder.hpp"

#include <cmath>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace engine::QuadBuilder {
namespace {

// `uv` is (u0, v0, u1, v1), with v0 on the bottom edge. The last field is the sdf value that
// AppendRect lets its caller choose; here it stays 0.
void Push(std::vector<QuadVertex>& out, const Vector3& bl, const Vector3& br, const Vector3& tr,
          const Vector3& tl, const Vector4& uv, std::uint32_t rgba) {
  out.push_back({bl, {uv.x, uv.y}, rgba, 0.0f});
  out.push_back({br, {uv.z, uv.y}, rgba, 0.0f});
  out.push_back({tr, {uv.z, uv.w}, rgba, 0.0f});
  out.push_back({tl, {uv.x, uv.w}, rgba, 0.0f});
}

}  // namespace

void AppendParticles(const ParticleBatch& batch, std::span<const ParticleVertex> particles,
                     const Matrix4x4& view, std::vector<QuadVertex>& out) {
  if (batch.first >= particles.size()) return;
  // The range is clipped to the span: first 90 and count 20 over 100 particles draws 90 to 99.
  const std::size_t end = std::min<std::size_t>(particles.size(), batch.first + batch.count);
  // The camera's axes in world space are the rows of the view rotation.
  const Vector3 right = glm::normalize(Vector3(view[0][0], view[1][0], view[2][0]));
  const Vector3 up = glm::normalize(Vector3(view[0][1], view[1][1], view[2][1]));
  // The projection below comes out the same for either sign of this axis, but the sign decides
  // which way `side` points and so the winding of a streak.
  const Vector3 forward = glm::normalize(Vector3(view[0][2], view[1][2], view[2][2]));
  const Vector4 st = batch.texST;
  // texST holds the scale in xy and the offset in zw: (0.5, 0.5, 0.5, 0) gives the uv rectangle
  // (0.5, 0, 1, 0.5).
  const Vector4 uv{st.z, st.w, st.z + st.x, st.w + st.y};
  const bool stretched = batch.renderMode == ParticleRenderMode::StretchedBillboard;
  out.reserve(out.size() + (end - batch.first) * 4);
  for (std::size_t i = batch.first; i < end; ++i) {
    const ParticleVertex& p = particles[i];
    const std::uint32_t rgba = PackColor(p.color);
    const float half = p.size * 0.5f;
    if (stretched) {
      // The streak runs along the real 3D velocity, so it foreshortens like the
      // motion it shows; its width faces the camera, across the velocity as seen
      // on screen.
      const float speed = glm::length(p.velocity);
      Vector3 seenAxis = p.velocity - forward * glm::dot(p.velocity, forward);
      const float seen = glm::length(seenAxis);
      // A particle at rest, or moving straight along the view axis, has no direction on screen to
      // normalize; it falls through to the plain billboard instead of dividing by about zero.
      if (speed > 1e-5f && seen > 1e-5f) {
        seenAxis /= seen;
        const Vector3 side = glm::normalize(glm::cross(forward, seenAxis));
        const Vector3 axis = p.velocity / speed;
        // Size 2, lengthScale 1.5, speed 4 and speedScale 0.25 give a length of 3 + 1 = 4, so the
        // head lies 2 ahead of the particle and the tail 2 behind.
        const float length = p.size * batch.lengthScale + speed * batch.speedScale;
        // Centred on the particle, like a plain billboard of the same size.
        const Vector3 head = p.position + axis * (length * 0.5f);
        const Vector3 along = axis * length;
        const Vector3 across = side * half;
        // u runs along the streak, tail to head.
        Push(out, head - along - across, head - across, head + across, head - along + across, uv,
             rgba);
        continue;
      }
    }
    const Vector3 r = right * half, u = up * half;
    Push(out, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, uv,
         rgba);
  }
}

void AppendSprite(const SpriteDraw& sprite, std::vector<QuadVertex>& out) {
  const Matrix4x4& m = sprite.model;
  // The quad is the model's unit square from (0, 0) to (1, 1), so size and pivot offset have to be
  // in the matrix already.
  Push(out, MultiplyPoint(m, {0, 0, 0}), MultiplyPoint(m, {1, 0, 0}), MultiplyPoint(m, {1, 1, 0}),
       MultiplyPoint(m, {0, 1, 0}), sprite.uvRect, PackColor(sprite.color));
}

bool MeshFitsQuads(const MeshBatch& batch) {
  constexpr std::size_t kMostTriangles = 256;
  if (!batch.mesh || !batch.material || batch.blend == BlendMode::Opaque) return false;
  if (batch.material->ShaderName() == "Lit") return false;
  // A two-triangle mesh passes with 128 instances (256 triangles) and fails with 129. This cheap
  // test comes before the scans over colours.
  if (batch.mesh->Indices().size() / 3 * batch.instances.size() > kMostTriangles) return false;
  const auto within = [](const Vector4& c) {
    return glm::all(glm::greaterThanEqual(c, Vector4(0.0f))) &&
           glm::all(glm::lessThanEqual(c, Vector4(1.0f)));
  };
  for (const Color& c : batch.mesh->Colors()) {
    if (!within(c.ToVector4())) return false;
  }
  for (const InstanceData& d : batch.instances) {
    // Vertex and instance colours are tested separately, which is enough: the product of two
    // values within 0..1 stays within 0..1.
    if (Vector3(d.emission) != Vector3(0.0f) || !within(d.color)) return false;
  }
  return true;
}

// The mesh is dereferenced unchecked, so the batch must have one, as MeshFitsQuads makes sure.
// Every index must also lie within the positions; only uvs and colours may be shorter, falling
// back to (0, 0) and the plain tint.
void AppendMeshTriangles(const MeshBatch& batch, std::vector<QuadVertex>& out) {
  const Mesh& mesh = *batch.mesh;
  const auto& positions = mesh.Positions();
  const auto& uvs = mesh.Uvs();
  const auto& colors = mesh.Colors();
  const auto& indices = mesh.Indices();
  for (const InstanceData& d : batch.instances) {
    const Color tint(d.color.x, d.color.y, d.color.z, d.color.w);
    // Leftover indices that form no whole triangle are dropped: 7 indices give 2 triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      QuadVertex corner[3];
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t i = indices[t + static_cast<std::size_t>(k)];
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0.0f);
        corner[k].position = MultiplyPoint(d.model, positions[i]);
        corner[k].uv = uv * Vector2(d.texST) + Vector2(d.texST.z, d.texST.w);
        corner[k].rgba = PackColor(i < colors.size() ? tint * colors[i] : tint);
      }
      out.insert(out.end(), {corner[0], corner[1], corner[2], corner[2]});
    }
  }
}

void AppendRect(const Rect& rect, const Vector4& uv, std::uint32_t rgba,
                std::vector<QuadVertex>& out, float sdf) {
  const float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
  out.push_back({{x0, y0, 0.0f}, {uv.x, uv.y}, rgba, sdf});
  out.push_back({{x1, y0, 0.0f}, {uv.z, uv.y}, rgba, sdf});
  out.push_back({{x1, y1, 0.0f}, {uv.z, uv.w}, rgba, sdf});
  out.push_back({{x0, y1, 0.0f}, {uv.x, uv.w}, rgba, sdf});
}

}  // namespace engine::QuadBuilder
