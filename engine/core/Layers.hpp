#pragma once
// The 32 object layers, named. Masks are bit sets of layer numbers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
