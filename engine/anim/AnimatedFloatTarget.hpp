#pragma once
// Lets a clip animate a named float of a component: the animator hands every
// AnimatedFloatTarget on the track's object the name and the sampled value.
#include <string_view>

namespace engine {

class AnimatedFloatTarget {
 public:
  virtual ~AnimatedFloatTarget() = default;
  // True if this component took the value.
  virtual bool SetAnimatedFloat(std::string_view name, float value) = 0;
};

}  // namespace engine
