#pragma once
// Caps for ZubCanvasLimitter, in canvas units; a negative cap means none.
// Read from a JSON data asset (assets/data/ZubCanvasLimitMax_*.json) that names
// all four. left and right are kept for the asset's authors: the limiter only
// insets top and bottom.
#include "engine/assets/JsonReader.hpp"

namespace Zubkit {

struct ZubCanvasLimitMax {
  // No caps unless an asset says otherwise.
  float top = -1.0f;
  float bottom = -1.0f;
  float left = -1.0f;
  float right = -1.0f;

  static ZubCanvasLimitMax Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
