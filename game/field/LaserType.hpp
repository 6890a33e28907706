#pragma once
// The colours a laser shot comes in; each has its own pooled template.
namespace game {

enum class LaserType { Blue = 0, Red = 1, Green = 2 };

// "Blue", "Red", "Green"; "Unknown" for any other value.
constexpr const char* LaserTypeName(LaserType type) {
  switch (type) {
    case LaserType::Blue:
      return "Blue";
    case LaserType::Red:
      return "Red";
    case LaserType::Green:
      return "Green";
  }
  return "Unknown";
}

}  // namespace game
