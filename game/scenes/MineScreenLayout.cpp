/*
 * Refits the mine's interface and camera when the screen size or safe area differs from the last
 * one applied. Apply takes one scale from the canvas scalers, turns the safe-area insets into
 * canvas units with it, and places the bar, badge, backdrop and card. The heights kept clear at
 * the top and bottom then go to BackOffToFit, which searches for the camera's step back. Badge and
 * camera start from stored design positions, so repeated runs do not drift.
 */
#include "game/scenes/MineScreenLayout.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The reference canvas's shape: width over height.
constexpr float kReferenceAspect = 1080.0f / 1920.0f;

// A centre-anchored rectangle's extent in its parent's units.
Rect Extent(const engine::RectTransform& rect) {
  const Vector2 size = rect.SizeDelta();
  const Vector2 at = rect.AnchoredPosition();
  const Vector2 pivot = rect.Pivot();
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                      std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

}  // namespace

float MineScreenLayout::BackOffToFit(float aspect, float topShare, float bottomShare) const {
  const engine::Camera* cam = camera.Get();
  if (cam == nullptr || aspect <= 0.0f) return 0.0f;
  const engine::Transform& eye = cam->GetTransform();
  const Vector3 right = eye.Right(), up = eye.Up(), forward = eye.Forward();
  const float limit = std::tan(cam->FieldOfView() * engine::Mathf::Deg2Rad / 2.0f);
  // Normalised device heights the field may use: -1 is the bottom edge.
  const float top = 1.0f - 2.0f * topShare;
  const float bottom = -1.0f + 2.0f * bottomShare;
  // Half extents around the origin, rim included: a 3.9 x 5.3 floor with a 0.05 rim gives 2.0 and
  // 2.7.
  const float hx = fieldSize.x / 2.0f + fieldRim;
  const float hz = fieldSize.y / 2.0f + fieldRim;

  // Whether the whole box shows from `from`.
  auto fits = [&](const Vector3& from) {
    for (const float x : {-hx, hx}) {
      for (const float z : {-hz, hz}) {
        for (const float y : {0.0f, fieldHeight}) {
          const Vector3 d = Vector3(x, y, z) - from;
          const float depth = glm::dot(d, forward);
          // A corner level with the eye or behind it cannot be projected: dividing by its depth
          // would blow up or flip the signs.
          if (depth <= 0.0f) return false;
          const float sx = std::abs(glm::dot(d, right)) / depth;
          const float sy = glm::dot(d, up) / depth;
          if (sx > limit * aspect) return false;
          if (sy > limit * top || sy < limit * bottom) return false;
        }
      }
    }
    return true;
  };
  // Measured from the design position once it is known, not from where an earlier layout left the
  // camera.
  const Vector3 start = hasDesignPosition ? designPosition : eye.Position();
  if (fits(start)) return 0.0f;
  // Stepping back only ever shows more, so halve the interval.
  float near = 0.0f, far = 64.0f;
  // Even the longest step is too short, so settle for it; past this check, far is a distance that
  // fits.
  if (!fits(start - forward * far)) return far;
  // Far only moves to distances that passed, so the result fits; 24 halvings narrow 64 units to
  // about 0.000004.
  for (int i = 0; i < 24; ++i) {
    const float mid = (near + far) / 2.0f;
    (fits(start - forward * mid) ? far : near) = mid;
  }
  return far;
}

void MineScreenLayout::Update() {
  const engine::World& world = GetWorld();
  if (world.ScreenSize() != appliedSize_ || world.SafeArea() != appliedSafe_) Apply();
}

void MineScreenLayout::Apply() {
  const engine::World& world = GetWorld();
  const engine::Vector2Int screen = world.ScreenSize();
  const Rect safe = world.SafeArea();
  // Recorded before the size check, so an empty screen is not laid out again every frame, only
  // once it changes.
  appliedSize_ = screen;
  appliedSafe_ = safe;
  if (screen.x <= 0 || screen.y <= 0) return;

  const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // 1080 x 2340 has aspect 0.46, below 0.5625, and matches width; 1920 x 1080 matches height.
  const float match = aspect < kReferenceAspect ? 0.0f : 1.0f;
  float scale = 1.0f;
  for (const auto& handle : scalers) {
    if (engine::CanvasScaler* scaler = handle.Get()) {
      scaler->SetMatchWidthOrHeight(match);
      scale = scaler->ScaleFactorFor(screen);
    }
  }
  // Screen pixels to canvas units, and the canvas in units.
  const Vector2 canvas{static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
  const float insetTop = (static_cast<float>(screen.y) - safe.yMax()) / scale;
  const float insetBottom = safe.yMin() / scale;
  const float insetLeft = safe.xMin() / scale;
  const float insetRight = (static_cast<float>(screen.x) - safe.xMax()) / scale;

  if (engine::RectTransform* bar = topBar.Get()) {
    bar->SetOffsetMin({insetLeft, bar->OffsetMin().y});
    bar->SetOffsetMax({-insetRight, bar->OffsetMax().y});
    // The x is read back after the side offsets are set, so this call changes only the height.
    bar->SetAnchoredPosition({bar->AnchoredPosition().x, -insetTop});
  }
  if (engine::RectTransform* badge = upgradeButton.Get()) {
    badge->SetAnchoredPosition(
        {upgradeButtonPosition.x - insetRight, upgradeButtonPosition.y + insetBottom});
  }
  const float clearTop = insetTop + topBarHeight;
  if (engine::RectTransform* backdrop = panelBackdrop.Get()) {
    backdrop->SetOffsetMax({backdrop->OffsetMax().x, -clearTop});
  }
  if (engine::RectTransform* card = panelCard.Get()) {
    // The card's own rectangle with the close button that overhangs it, in
    // the card's units relative to its pivot.
    Rect box = Extent(*card);
    box.x -= card->AnchoredPosition().x;
    box.y -= card->AnchoredPosition().y;
    if (const engine::RectTransform* close = panelClose.Get()) box = Union(box, Extent(*close));
    const Rect room = Rect::MinMax(
        -canvas.x / 2.0f + insetLeft + panelMargin, -canvas.y / 2.0f + insetBottom + panelMargin,
        canvas.x / 2.0f - insetRight - panelMargin, canvas.y / 2.0f - clearTop - panelMargin);
    // The tighter direction decides; the floor of 0.05 keeps the scale positive when the insets
    // leave no room. maxPanelScale must not be below that floor.
    const float s = std::clamp(std::min(room.width / box.width, room.height / box.height), 0.05f,
                               maxPanelScale);
    card->GetTransform().SetLocalScale({s, s, 1.0f});
    // Scaling happens about the pivot, so the box's centre ends up box.center() * s away from it;
    // subtracting that centres card and close button together.
    card->SetAnchoredPosition(room.center() - box.center() * s);
  }
  engine::Canvas::ForceUpdateCanvases();

  if (engine::Camera* cam = camera.Get()) {
    engine::Transform& eye = cam->GetTransform();
    if (!hasDesignPosition) {
      designPosition = eye.Position();
      hasDesignPosition = true;
    }
    const float h = static_cast<float>(screen.y);
    // Both shares are fractions of the screen height in pixels, so clearTop is scaled back first:
    // 200 units at scale 1 on 1920 pixels is 0.104, which lowers the usable top edge from 1 to
    // about 0.79.
    const float back = BackOffToFit(aspect, clearTop * scale / h, safe.yMin() / h);
    eye.SetPosition(designPosition - eye.Forward() * back);
  }
}

}  // namespace game
