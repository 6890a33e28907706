#pragma once
// Item totals in at most four characters (five with a minus sign), so a
// counter's pill never has to grow past a known width: 999, 1.2K, 12K, 999K,
// 1M, 3.4M, 2.1B. Digits that do not fit are cut, never rounded up: a counter
// must not show more than the player holds, and 999,950 reads "999K", not
// "1000K" or "1M".
#include <cstdint>
#include <string>

namespace game {

std::string CompactCount(std::int64_t value);

}  // namespace game
