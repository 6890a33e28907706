#pragma once
// How long the transition run for a state takes, so that an event relay can
// fire when the look has finished moving.
#include <cstdint>

#include "zubkit/buttons/ButtonAnimationEvent.hpp"

namespace Zubkit {

class IZubButton_GetDuration {
 public:
  virtual ~IZubButton_GetDuration() = default;
  // Milliseconds.
  virtual std::int32_t GetMiliDuration(ButtonAnimationEvent ev) const = 0;
};

}  // namespace Zubkit
