#include "game/ui/CompactCount.hpp"

#include <array>

namespace game {

std::string CompactCount(std::int64_t value) {
  // Unsigned magnitude: the most negative value has no positive twin.
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                           : static_cast<std::uint64_t>(value);
  std::string out = negative ? "-" : "";
  if (magnitude < 1000) return out + std::to_string(magnitude);

  struct Unit {
    std::uint64_t size;
    char suffix;
  };
  constexpr std::array<Unit, 4> kUnits{
      {{1'000'000'000'000ull, 'T'}, {1'000'000'000ull, 'B'}, {1'000'000ull, 'M'}, {1'000ull, 'K'}}};
  for (const Unit& unit : kUnits) {
    if (magnitude < unit.size) continue;
    const std::uint64_t whole = magnitude / unit.size;
    out += std::to_string(whole);
    // One decimal below ten units, where it tells the player most; dropped
    // when it is a zero.
    if (whole < 10) {
      const std::uint64_t tenth = magnitude % unit.size / (unit.size / 10);
      if (tenth != 0) out += "." + std::to_string(tenth);
    }
    out += unit.suffix;
    return out;
  }
  return out;  // not reached: the smallest unit is 1000
}

}  // namespace game
