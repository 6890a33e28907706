// Live tuning on a copy of the shipped assets: an edit that reads comes into
// force at the next poll; one that does not is reported with its file and JSON
// path, and the values in force stay.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "game/core/GameAssets.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/TuningReload.hpp"
#include "game/field/BlockManager.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Gives each test its own copy of the assets, so that edits never touch the shipped files, and
// starts the first scene from it with live reload on.
class TuningReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = testing_support::TempPath(std::string("tuning_") + info->name(), "");
    // fs::copy throws on a file that is already there, so leftovers under this name have to go
    // first.
    fs::remove_all(root_);
    fs::copy(Assets::Root(), root_, fs::copy_options::recursive);
    // Only after the copy, which reads Assets::Root() as its source, and before the scene loads
    // its data.
    Assets::SetRoot(root_);
    t.world.Service<AudioSystem>().SetFrameClock(true);
    GameScenes::AddTo(t.world.GetScenes(), {.liveReload = true});
    t.world.GetScenes().LoadSceneNow(GameScenes::kFirstScene);
    t.Step(2);
  }
  void TearDown() override {
    // The override goes before the folder does: the next test copies from Assets::Root() again.
    Assets::SetRoot({});
    fs::remove_all(root_);
  }
  json Read(const std::string& name) {
    std::ifstream in(root_ / "data" / (name + ".json"));
    return json::parse(in);
  }
  // Saves the file as an editor would, a moment later than the last save, and
  // lets the next poll come round.
  void Save(const std::string& name, const std::string& text) {
    const fs::path file = root_ / "data" / (name + ".json");
    const auto before = fs::last_write_time(file);
    // The temporary stream closes at the end of this statement. A later flush would renew the
    // write time set below.
    std::ofstream(file, std::ios::trunc) << text;
    // Counted from the file's previous time, not the clock, so two saves in quick succession still
    // differ by a full second.
    fs::last_write_time(file, before + std::chrono::seconds(1));
    // Has to span at least one poll; every check after a Save relies on it.
    t.StepSeconds(0.3f);
  }
  // json is also built from strings, so raw text must come as a std::string; a bare literal would
  // fit both overloads.
  void Save(const std::string& name, const json& doc) { Save(name, doc.dump(2)); }

  testing_support::TestWorld t;
  fs::path root_;
};

TEST_F(TuningReloadTest, AGoodEditComesIntoForceAndABadOneIsRefusedWithItsPath) {
  struct Row {
    const char* file;
    std::function<void(json&)> good;  // a change that reads
    std::function<bool()> applied;    // the change is in force
    std::function<void(json&)> bad;   // one that does not read
    // Matched as part of the logged message, so it may run on past the path, as in ": no record
    // with index 0".
    const char* badPath;              // where the error points
  };
  const Row rows[] = {
      {"SO_DebugGameParam", [](json& d) { d["debugGameParam"][0]["attackMax"] = 9; },
       [] { return GameWatcher::Inst()->selectGameParam()->attackMax == 9; },
       [](json& d) { d["debugGameParam"][0]["attackMax"] = "lots"; },
       "/debugGameParam/0/attackMax"},
      {"SO_DebugGameParam", [](json& d) { d["debugGameParam"][0]["areaSize"] = 1.25; },
       [] { return GameWatcher::Inst()->selectGameParam()->areaSize == 1.25f; },
       [](json& d) { d["debugGameParam"][0]["index"] = 77; },
       "/debugGameParam: no record with index 0"},
      {"SO_PickaxeParam", [](json& d) { d["itemData"][0]["itemName"] = "Oak Pickaxe"; },
       [] {
         const auto* panel = FindObjectOfType<UI_UpgradeManager>(true);
         // Looks the record up by its itemIndex, so the lookup must have followed the edit, not
         // just the list.
         return panel->so_pickaxe->GetPickaxeData(panel->so_pickaxe->itemData[0].itemIndex)
                    ->itemName == "Oak Pickaxe";
       },
       [](json& d) { d["itemData"][1].erase("param_base_pwr"); }, "/itemData/1"},
      {"SO_SoundData", [](json& d) { d["SoundData_SE"][0]["Volume"] = 0.25; },
       [] { return SoundManager::Inst()->mSO_SoundData->SoundData_SE[0].Volume == 0.25f; },
       [](json& d) { d["SoundData_SE"][0]["Volume"] = true; }, "/SoundData_SE/0/Volume"},
      {"SO_BlockData", [](json& d) { d["blockData"][0]["maxHP"] = 42; },
       [] { return BlockManager::Inst()->so_blockData->blockData[0].maxHP == 42; },
       [](json& d) { d["blockData"][0]["maxHP"] = 1.5; }, "/blockData/0/maxHP"},
      // What the tables say of each other is checked as at start-up.
      {"SO_BlockData", [](json& d) { d["blockData"][0]["maxHP"] = 43; },
       [] { return BlockManager::Inst()->so_blockData->blockData[0].maxHP == 43; },
       [](json& d) { d["blockData"][0]["itemIndex"] = 999; }, "/blockData/0/itemIndex"},
      {"SO_BlockData", [](json& d) { d["blockData"][0]["maxHP"] = 44; },
       [] { return BlockManager::Inst()->so_blockData->blockData[0].maxHP == 44; },
       [](json& d) {
         // Each row left is still good by itself, so the error names the table, not a row.
         json rows = json::array();
         for (const json& row : d["blockData"]) {
           if (row["blockType"] != "TreasureChest") rows.push_back(row);
         }
         d["blockData"] = rows;
       },
       "/blockData: no TreasureChest row"},
      {"SO_DebugGameParam", [](json& d) { d["debugGameParam"][0]["attackMax"] = 8; },
       [] { return GameWatcher::Inst()->selectGameParam()->attackMax == 8; },
       [](json& d) { d["debugGameParam"][0]["pickaxeModelIndex"] = 99; },
       "/debugGameParam/0/pickaxeModelIndex"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    // Reads the file as the row before left it, so good edits pile up: areaSize stays 1.25 from
    // the second row to the end.
    json doc = Read(row.file);
    row.good(doc);
    Save(row.file, doc);
    EXPECT_TRUE(row.applied());
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0);

    // A copy of the edited file, so the bad change is the one difference, and doc stays whole for
    // the mending save.
    json broken = doc;
    row.bad(broken);
    Save(row.file, broken);
    EXPECT_EQ(t.CountLogs(LogLevel::Error, std::string(row.file) + ".json"), 1);
    EXPECT_EQ(t.CountLogs(LogLevel::Error, row.badPath), 1);
    EXPECT_TRUE(row.applied());  // the good edit stays in force
    Save(row.file, doc);         // mended, for the next row
    // The counts above are totals since the last clear, so this row's errors must not reach the
    // next.
    t.logs.clear();
  }
  // Malformed text is refused the same way, and the game plays on.
  Save("SO_DebugGameParam", std::string("{ \"debugGameParam\": [ "));
  // The text is a single line, so the line number is certain; the column is left open.
  EXPECT_EQ(t.CountLogs(LogLevel::Error, "SO_DebugGameParam.json: line 1 col "), 1);
  EXPECT_EQ(GameWatcher::Inst()->selectGameParam()->areaSize, 1.25f);
  t.StepSeconds(1.0f);
}

TEST_F(TuningReloadTest, AnUntouchedFileIsNotReadAgain) {
  // Well over the 0.3 s that Save allows for a poll, so several polls pass over the unchanged
  // files.
  t.StepSeconds(2.0f);
  EXPECT_EQ(t.CountLogs(LogLevel::Info, "reloaded"), 0);
  EXPECT_EQ(t.CountLogs(LogLevel::Error), 0);
}

TEST(GameAssetsTest, AFolderMissingTheMineFilesIsNamed) {
  const fs::path root = testing_support::TempPath("assets_check", "");
  fs::remove_all(root);
  // The folder was just removed, so this is the missing-folder message. generic_string() writes
  // forward slashes on every platform, as the message must.
  EXPECT_NE(
      GameAssets::CheckFolder(root).find("asset folder " + root.generic_string() + " not found"),
      std::string::npos);
  fs::copy(Assets::Root(), root, fs::copy_options::recursive);
  EXPECT_EQ(GameAssets::CheckFolder(root), "");
  fs::remove(root / "data" / "SO_Item.json");
  const std::string problem = GameAssets::CheckFolder(root);
  EXPECT_NE(problem.find("data/SO_Item.json"), std::string::npos) << problem;
  EXPECT_EQ(problem.find("SO_BlockData"), std::string::npos) << problem;
  fs::remove_all(root);
}

}  // namespace
