/*
 * Vets an asset folder on disk, then parses its tables and tests the links between them.
 * CheckFolder looks only at which files exist and hands its findings back as text, while
 * LoadTables parses the contents and throws at the first bad link. The link checks keep no state
 * and work on the tables passed in, so one reloaded table can go through its half alone.
 */
#include "game/core/GameAssets.hpp"

#include <system_error>

#include "engine/assets/Assets.hpp"
#include "game/content/MineTemplates.hpp"

namespace game {

const std::vector<std::string_view>& GameAssets::RequiredData() {
  // These names must stay in step with the loads in LoadTables: a table loaded there but not
  // listed here would slip past CheckFolder when its file is absent.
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
  std::string odd;
  for (std::string_view name : RequiredData()) {
    const std::filesystem::path file = root / "data" / (std::string(name) + ".json");
    // Passing the error code keeps a missing file from throwing; it comes back as a not-found
    // status, which the exists test below sorts into the missing list. Links are followed, so one
    // to a regular file passes.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_regular_file(status)) continue;
    // A folder or a pipe where the file should be is there, just not readable as one.
    std::string& list = std::filesystem::exists(status) ? odd : missing;
    list += (list.empty() ? "" : ", ") + file.generic_string();
  }
  if (missing.empty() && odd.empty()) return {};
  std::string problem = "asset folder " + root.generic_string();
  if (!missing.empty()) problem += " lacks " + missing;
  // With both lists filled the text reads "lacks A; has B that is not a regular file".
  if (!odd.empty())
    problem += std::string(missing.empty() ? "" : ";") + " has " + odd + " that " +
               (odd.find(", ") == std::string::npos ? "is" : "are") + " not a regular file";
  return problem;
}

GameTables GameAssets::LoadTables() {
  // Runs ahead of the block table, whose rows name these templates.
  MineTemplates::RegisterBlocks();
  GameTables t;
  t.blocks = engine::Assets::LoadData<SO_BlockData>("SO_BlockData");
  t.params = engine::Assets::LoadData<SO_DebugGameParam>("SO_DebugGameParam");
  t.items = engine::Assets::LoadData<SO_Item>("SO_Item");
  t.levels = engine::Assets::LoadData<SO_LevelGoal>("SO_LevelGoal");
  t.pickaxes = engine::Assets::LoadData<SO_PickaxeParam>("SO_PickaxeParam");
  t.progression = engine::Assets::LoadData<SO_Progression>("SO_Progression");
  t.sounds = engine::Assets::LoadData<SO_SoundData>("SO_SoundData");
  CheckLinks(t, engine::Assets::PathFor("data", "SO_BlockData").generic_string(),
             engine::Assets::PathFor("data", "SO_DebugGameParam").generic_string());
  return t;
}

namespace {

// Builds messages such as "FILE: /blockData/2/itemIndex: no item 9 in SO_Item".
[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
  throw engine::AssetError(file + ": " + path + ": " + what);
}

}  // namespace

void GameAssets::CheckLinks(const GameTables& t, const std::string& blocksFile,
                            const std::string& paramsFile) {
  CheckBlockLinks(t.blocks, t.items, blocksFile);
  CheckParamLinks(t.params, paramsFile);
}

void GameAssets::CheckBlockLinks(const SO_BlockData& blocks, const SO_Item& items,
                                 const std::string& blocksFile) {
  // Tested only after the loop, so a bad item link is reported before a missing chest, and an
  // empty table fails too.
  bool chest = false;
  for (std::size_t i = 0; i < blocks.blockData.size(); ++i) {
    const BlockData& d = blocks.blockData[i];
    chest = chest || d.blockType == BlockType::TreasureChest;
    // A burst flies its loot to the item's counter: an item nobody counts would be lost.
    if (items.GetItemData(d.itemIndex) == nullptr) {
      Fail(blocksFile, "/blockData/" + std::to_string(i) + "/itemIndex",
           "no item " + std::to_string(d.itemIndex) + " in SO_Item");
    }
  }
  // The field brings a chest back after every chest's burst.
  if (!chest) Fail(blocksFile, "/blockData", "no TreasureChest row; the field needs one");
}

void GameAssets::CheckParamLinks(const SO_DebugGameParam& params, const std::string& paramsFile) {
  for (std::size_t i = 0; i < params.debugGameParam.size(); ++i) {
    const int model = params.debugGameParam[i].pickaxeModelIndex;
    // Only the top needs testing: DebugGameParam::Read already limits the index to 0 and up.
    if (model >= MineTemplates::kPickaxeModels) {
      Fail(paramsFile, "/debugGameParam/" + std::to_string(i) + "/pickaxeModelIndex",
           std::to_string(model) + " is past the pickaxe models (0 to " +
               std::to_string(MineTemplates::kPickaxeModels - 1) + ")");
    }
  }
}

GameTables GameAssets::LoadTablesOrExit() {
  try {
    return LoadTables();
  } catch (const engine::AssetError& e) {
    // Ends the process, so nothing is returned here; exceptions other than AssetError pass through
    // to the caller.
    engine::Assets::ExitWith(e);
  }
}

}  // namespace game
