#pragma once
// Geometry of UI graphics: rectangles and radial fills in an element's local
// space, carried to the screen by its local-to-world matrix (UI world space is
// screen pixels), so rotated and scaled elements draw as they are. Four
// vertices per quad; a radial fill's triangles are quads with a repeated corner.
#include <vector>

#include "engine/backend/DrawTypes.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"

namespace engine::UiGeometry {

// `uv` is (u0, v0, u1, v1) for the rectangle's lower-left and upper-right corners.
void AppendRect(const Rect& local, const Vector4& uv, const Matrix4x4& toScreen, std::uint32_t rgba,
                std::vector<QuadVertex>& out);

// The part of `local` that a clock-hand sweep of amount * 360 degrees covers,
// starting from the middle of one edge (origin 0 bottom, 1 right, 2 top, 3 left)
// and turning clockwise as seen on screen, or counter-clockwise.
void AppendRadial360(const Rect& local, const Vector4& uv, float amount, int origin, bool clockwise,
                     const Matrix4x4& toScreen, std::uint32_t rgba, std::vector<QuadVertex>& out);

// Shrinks `rect` about its centre to the aspect of a `content` sized picture.
Rect FitAspect(const Rect& rect, const Vector2& content);

// Moves vertices made in local space to the screen.
void Transform(std::vector<QuadVertex>& vertices, std::size_t first, const Matrix4x4& toScreen);

}  // namespace engine::UiGeometry
