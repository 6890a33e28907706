#include "zubkit/toolkit/ColorSo.hpp"

namespace Zubkit {

ColorSo ColorSo::Read(const engine::JsonReader& r) {
  // The colour is the whole asset: a file without one is a mistake, not white.
  ColorSo so;
  so.color = r.Required<engine::Color>("color");
  return so;
}

}  // namespace Zubkit
