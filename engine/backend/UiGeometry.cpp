/*
 * Turns UI rectangles and pie-shaped fills into quads, appended to a vector the caller owns. A
 * vertex takes its texture coordinate from its place in the local rectangle before the matrix
 * moves it, so the picture follows rotation and scale. No state is kept between calls.
 */
#include "engine/backend/UiGeometry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine::UiGeometry {
namespace {

// Blends between the two uv corners by where p lies in the rectangle. A side of zero length uses 0
// rather than dividing by it. The final 0 marks the vertex as a plain one, not a glyph.
QuadVertex Vertex(const Rect& local, const Vector4& uv, const Matrix4x4& m, Vector2 p,
                  std::uint32_t rgba) {
  const float s = local.width != 0.0f ? (p.x - local.x) / local.width : 0.0f;
  const float t = local.height != 0.0f ? (p.y - local.y) / local.height : 0.0f;
  return {MultiplyPoint(m, {p.x, p.y, 0.0f}),
          {uv.x + (uv.z - uv.x) * s, uv.y + (uv.w - uv.y) * t},
          rgba,
          0.0f};
}

}  // namespace

void AppendRect(const Rect& local, const Vector4& uv, const Matrix4x4& toScreen, std::uint32_t rgba,
                std::vector<QuadVertex>& out) {
  // Counter-clockwise from the lower left: the renderer's triangles 0,1,2 and 0,2,3 rely on this
  // order.
  out.push_back(Vertex(local, uv, toScreen, {local.xMin(), local.yMin()}, rgba));
  out.push_back(Vertex(local, uv, toScreen, {local.xMax(), local.yMin()}, rgba));
  out.push_back(Vertex(local, uv, toScreen, {local.xMax(), local.yMax()}, rgba));
  out.push_back(Vertex(local, uv, toScreen, {local.xMin(), local.yMax()}, rgba));
}

void AppendRadial360(const Rect& local, const Vector4& uv, float amount, int origin, bool clockwise,
                     const Matrix4x4& toScreen, std::uint32_t rgba, std::vector<QuadVertex>& out) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
  if (amount >= 1.0f) {
    AppendRect(local, uv, toScreen, rgba, out);
    return;
  }
  constexpr float kTwoPi = 2.0f * Mathf::PI;
  const Vector2 c = local.center();
  const float hw = local.width * 0.5f, hh = local.height * 0.5f;
  // Start direction: the middle of the origin edge (angles counter-clockwise from +x, y up).
  const float starts[4] = {-0.5f * Mathf::PI, 0.0f, 0.5f * Mathf::PI, Mathf::PI};
  const float start = starts[std::clamp(origin, 0, 3)];
  const float sweep = amount * kTwoPi;
  const float dir = clockwise ? -1.0f : 1.0f;
  // Where a ray from the centre leaves the rectangle.
  auto boundary = [&](float angle) {
    const float cx = std::cos(angle), cy = std::sin(angle);
    const float tx = std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f;
    const float ty = std::fabs(cy) > 1e-6f ? hh / std::fabs(cy) : 1e30f;
    const float t = std::min(tx, ty);
    return Vector2(c.x + cx * t, c.y + cy * t);
  };
  // The fan's rim: the start, every corner the sweep passes, the end.
  float steps[6];
  int n = 0;
  steps[n++] = 0.0f;
  const float corner = std::atan2(hh, hw);
  for (float a : {corner, Mathf::PI - corner, Mathf::PI + corner, kTwoPi - corner}) {
    // Angle from the start to this corner, measured along the turn; adding two full turns keeps
    // fmod's input positive. For a square, origin 0, clockwise, amount 0.5, the corners at 135 and
    // 225 degrees give 135 and 45, which the sort swaps, and the other two lie past the 180 degree
    // sweep.
    float d = std::fmod((a - start) * dir + 2.0f * kTwoPi, kTwoPi);
    if (d <= 1e-5f || d >= sweep - 1e-5f) continue;
    int k = n++;
    for (; k > 1 && steps[k - 1] > d; --k) steps[k] = steps[k - 1];  // keep them in order
    steps[k] = d;
  }
  steps[n++] = sweep;
  const QuadVertex centre = Vertex(local, uv, toScreen, c, rgba);
  for (int i = 0; i + 1 < n; ++i) {
    const QuadVertex a = Vertex(local, uv, toScreen, boundary(start + dir * steps[i]), rgba);
    const QuadVertex b = Vertex(local, uv, toScreen, boundary(start + dir * steps[i + 1]), rgba);
    out.push_back(centre);
    out.push_back(a);
    out.push_back(b);
    // Repeating b makes the quad's second triangle empty, so a fan slice fits the four-vertex
    // format.
    out.push_back(b);
  }
}

Rect FitAspect(const Rect& rect, const Vector2& content) {
  if (content.x <= 0.0f || content.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
    return rect;
  }
  // The tighter side decides: a 50x50 picture in a 200x100 rectangle gets min(4, 2) = 2 and
  // becomes 100x100, centred.
  const float scale = std::min(rect.width / content.x, rect.height / content.y);
  const Vector2 size = content * scale;
  const Vector2 c = rect.center();
  return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

void Transform(std::vector<QuadVertex>& vertices, std::size_t first, const Matrix4x4& toScreen) {
  for (std::size_t i = first; i < vertices.size(); ++i) {
    vertices[i].position = MultiplyPoint(toScreen, vertices[i].position);
  }
}

}  // namespace engine::UiGeometry
