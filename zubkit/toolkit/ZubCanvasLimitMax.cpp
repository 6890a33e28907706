#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace Zubkit {

ZubCanvasLimitMax ZubCanvasLimitMax::Read(const engine::JsonReader& r) {
  // All four are required: a forgotten cap should stop start-up, not silently mean "none".
  // Canvas units: the reference canvas is 1920 tall, so 100000 is no cap
  // anyone means; any negative value means none.
  constexpr engine::Limits<float> kCap{-100000.0f, 100000.0f};
  ZubCanvasLimitMax so;
  so.top = r.Required<float>("top", kCap);
  so.bottom = r.Required<float>("bottom", kCap);
  so.left = r.Required<float>("left", kCap);
  so.right = r.Required<float>("right", kCap);
  return so;
}

}  // namespace Zubkit
