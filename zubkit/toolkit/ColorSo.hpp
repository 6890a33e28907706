#pragma once
// A named colour shared by UI status sets, read from a JSON data asset
// (assets/data/ColorSo_*.json): {"color": "#RRGGBB[AA]"} or {"color": [r, g, b, a]}.
#include "engine/assets/JsonReader.hpp"
#include "engine/math/Color.hpp"

namespace Zubkit {

struct ColorSo {
  engine::Color color = engine::Color::White();

  static ColorSo Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
