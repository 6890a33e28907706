#pragma once
// Placeholder component scenes still carry; it does nothing.
#include "engine/core/Component.hpp"

namespace Zubkit {

class MouseButtonTimescaleChanger : public engine::Component {};

}  // namespace Zubkit
