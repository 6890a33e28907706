#pragma once
// The asset folder a game run reads: which files the mine needs, and a check
// that a folder given on the command line (`--assets DIR`) has them, so a
// designer's copy with a file missing is refused up front with the file's
// name, rather than halfway through building the scene.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SO_DebugGameParam.hpp"
#include "game/core/SO_Progression.hpp"
#include "game/field/SO_BlockData.hpp"
#include "game/levels/SO_LevelGoal.hpp"
#include "game/sound/SO_SoundData.hpp"
#include "game/ui/SO_Item.hpp"
#include "game/ui/SO_PickaxeParam.hpp"

namespace game {

// Every required data asset of one folder, as read at start-up.
struct GameTables {
  SO_BlockData blocks;
  SO_DebugGameParam params;
  SO_Item items;
  SO_LevelGoal levels;
  SO_PickaxeParam pickaxes;
  SO_Progression progression;
  SO_SoundData sounds;
};

class GameAssets {
 public:
  // Data assets (data/<name>.json) the mine loads as it is built.
  static const std::vector<std::string_view>& RequiredData();

  // Empty when `root` is a folder holding every required file; otherwise one
  // message naming the missing folder or each missing file.
  static std::string CheckFolder(const std::filesystem::path& root);

  // Reads every required asset of the asset folder and checks what the tables
  // say of each other, which no single table can: each block's loot is an item
  // of the item table, the block table has its treasure-chest row, and every
  // parameter record shows a pickaxe model the swing has. Throws AssetError
  // naming the file and path of the first problem. Registers the block
  // templates, which the block table names.
  static GameTables LoadTables();
  // The checks alone, for tables at hand; `blocksFile` and `paramsFile` name
  // the files in messages.
  static void CheckLinks(const GameTables& tables, const std::string& blocksFile,
                         const std::string& paramsFile);
  // Its two halves, for a table reloaded on its own (live tuning): the block
  // table against the item table in force, and the parameter table.
  static void CheckBlockLinks(const SO_BlockData& blocks, const SO_Item& items,
                              const std::string& blocksFile);
  static void CheckParamLinks(const SO_DebugGameParam& params, const std::string& paramsFile);
  // Start-up form: on any error, log the one clear message and exit with status 1.
  static GameTables LoadTablesOrExit();
};

}  // namespace game
