#include "game/core/GameAssets.hpp"

#include <system_error>

namespace game {

const std::vector<std::string_view>& GameAssets::RequiredData() {
  static const std::vector<std::string_view> names{
      "SO_BlockData",    "SO_DebugGameParam", "SO_Item",     "SO_LevelGoal",
      "SO_PickaxeParam", "SO_Progression",    "SO_SoundData"};
  return names;
}

std::string GameAssets::CheckFolder(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    return "asset folder " + root.generic_string() + " not found (or not a folder)";
  }
  std::string missing;
  for (std::string_view name : RequiredData()) {
    const std::filesystem::path file = root / "data" / (std::string(name) + ".json");
    if (!std::filesystem::is_regular_file(file, error)) {
      missing += (missing.empty() ? "" : ", ") + file.generic_string();
    }
  }
  if (missing.empty()) return {};
  return "asset folder " + root.generic_string() + " lacks " + missing;
}

}  // namespace game
