#pragma once
// A screen-space overlay canvas. A root canvas (one with no canvas above it)
// sizes its own rectangle to the screen divided by the scale factor and places
// its object at the screen centre scaled by that factor, so everything under
// it has world positions in screen pixels (origin bottom-left, y up) while
// its layout is in canvas units. Root canvases draw in ascending sort order
// (later registered on top among equals) and are hit-tested the other way.
// A nested canvas is drawn and hit as part of its root.
//
// Canvases lay out at the start of each frame, before pointer events, and
// ForceUpdateCanvases() does it on demand (after a screen resize in a test).
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  // Root canvases that are active and enabled, back to front.
  static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnDestroy() override;

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  // Screen pixels per canvas unit: the CanvasScaler's when there is one.
  float ScaleFactor() const;
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  // The root rectangle's size in canvas units.
  Vector2 CanvasSize() const;

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  RectTransform* GetRectTransform() const;

  // Active, enabled graphics under this canvas in draw order (back to front).
  void CollectGraphics(std::vector<Graphic*>& out) const;

  // A graphic that takes raycasts with nothing blocking it, and its place in
  // the draw order among all active, enabled graphics under the canvas.
  struct RaycastTarget {
    Handle<Graphic> graphic;
    int depth;
  };
  // Those under this canvas, back to front. Kept between calls and walked
  // again only after the hierarchy of the canvas's tree or something in it
  // that decides raycasts changed (see Transform::TreeStamp), so hit-testing
  // casts no components and the field's comings and goings cost the UI nothing.
  const std::vector<RaycastTarget>& RaycastTargets();
  // Places and sizes a root canvas for the current screen; re-anchors its
  // elements when the size or scale changed.
  void UpdateLayout();

 private:
  int sortOrder_ = 0;
  float scaleFactor_ = 1.0f;
  Vector2 laidOutSize_{-1.0f};
  float laidOutScale_ = -1.0f;
  // The transform's version and the screen at the last layout.
  std::uint32_t laidOutVersion_ = 0;
  Vector2 laidOutScreen_{-1.0f};

  std::vector<RaycastTarget> raycastTargets_;
  bool targetsValid_ = false;
  const Transform* targetsRoot_ = nullptr;
  std::uint64_t targetsStamp_ = 0;
};

}  // namespace engine
