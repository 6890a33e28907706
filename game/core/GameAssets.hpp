#pragma once
// The asset folder a game run reads: which files the mine needs, and a check
// that a folder given on the command line (`--assets DIR`) has them, so a
// designer's copy with a file missing is refused up front with the file's
// name, rather than halfway through building the scene.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameAssets {
 public:
  // Data assets (data/<name>.json) the mine loads as it is built.
  static const std::vector<std::string_view>& RequiredData();

  // Empty when `root` is a folder holding every required file; otherwise one
  // message naming the missing folder or each missing file.
  static std::string CheckFolder(const std::filesystem::path& root);
};

}  // namespace game
