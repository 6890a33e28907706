#pragma once
// Fits a stretched UI rectangle to a 9:16 portrait band on screens taller than
// that: on creation the height beyond the band is split between a bottom and a
// top inset. The excess is measured in screen pixels and written in the
// rectangle's canvas units (pixels divided by the canvas scale factor), so the
// band is right whatever the window size.
//
// The caps cross over on purpose: limitMax.top caps the lower inset and
// limitMax.bottom the upper one. Caps are in canvas units, like the insets.
#include <memory>

#include "engine/core/Component.hpp"
#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace Zubkit {

class ZubCanvasLimitter : public engine::Component {
 public:
  // Optional; without it both insets are the whole excess.
  std::shared_ptr<const ZubCanvasLimitMax> limitMax;
  // Kept for the authors' switches; nothing reads it.
  static bool writeLog;

  void Awake() override { SetLimit(); }

  // Lower-left offset (0, lower inset), upper-right offset (0, -upper inset).
  void SetLimit();
  // Both offsets back to (0, 0).
  void ClearLimit();
};

}  // namespace Zubkit
