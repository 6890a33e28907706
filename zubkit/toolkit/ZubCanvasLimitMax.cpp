#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace Zubkit {

ZubCanvasLimitMax ZubCanvasLimitMax::Read(const engine::JsonReader& r) {
  // All four are required: a forgotten cap should stop start-up, not silently mean "none".
  ZubCanvasLimitMax so;
  so.top = r.Required<float>("top");
  so.bottom = r.Required<float>("bottom");
  so.left = r.Required<float>("left");
  so.right = r.Required<float>("right");
  return so;
}

}  // namespace Zubkit
