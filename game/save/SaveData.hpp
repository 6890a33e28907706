#pragma once
// What a player's game keeps between runs: the four item totals, the pickaxe
// and the presses made toward the next one, the sound switches and whether
// the first-run hint has done its job. Stored as a small JSON object with a
// version; reading is strict, so a damaged file is told apart from a good one.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct SaveData {
  static constexpr int kVersion = 1;

  std::array<int, 4> counts{};  // items 1..4: coin, red, blue, green ore
  int pickaxeIndex = 0;
  int upgradeCount = 0;
  int enhanceCount = 0;  // presses since the last upgrade
  bool music = true;
  bool effects = true;
  bool hintDone = false;

  bool operator==(const SaveData&) const = default;

  std::string ToJson() const;
  // False, with the reason in `why`, for anything but a whole save of this version.
  static bool FromJson(std::string_view text, SaveData& out, std::string& why);
};

}  // namespace game
