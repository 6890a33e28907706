#pragma once
#include <cstdint>

namespace Zubkit {

// Capture: a build for recording promotional footage (the fake finger shows).
// Build: the game as players get it.
enum class GameMode : std::int32_t { Capture = 0, Build = 1 };

}  // namespace Zubkit
