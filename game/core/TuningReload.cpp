#include "game/core/TuningReload.hpp"

#include <memory>
#include <system_error>

#include "engine/assets/Assets.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameAssets.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/field/BlockManager.hpp"
#include "game/field/SO_BlockData.hpp"
#include "game/sound/SO_SoundData.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/SO_PickaxeParam.hpp"
#include "game/ui/UI_PoolManager.hpp"
#include "game/ui/UI_UpgradeManager.hpp"

namespace game {
namespace {

bool Stamp(const std::filesystem::path& file, std::filesystem::file_time_type& out) {
  std::error_code error;
  const auto stamp = std::filesystem::last_write_time(file, error);
  if (error) return false;
  out = stamp;
  return true;
}

void ApplyParams(SO_DebugGameParam params, const std::string& file) {
  GameWatcher* watcher = GameWatcher::Inst();
  if (watcher == nullptr) return;
  GameAssets::CheckParamLinks(params, file);
  // The live record is a row of the table: a table without it would leave
  // the game reading a row that is gone.
  if (params.GetDebugGameParam(watcher->DebugParamIndex) == nullptr) {
    throw engine::AssetError(file + ": /debugGameParam: no record with index " +
                             std::to_string(watcher->DebugParamIndex) + ", the one in play");
  }
  watcher->so_debugGameParam = std::make_shared<const SO_DebugGameParam>(std::move(params));
  watcher->Set_SelectGameParam(watcher->DebugParamIndex);
}

void ApplyBlocks(SO_BlockData blocks, const std::string& file) {
  // Checked against the items the counters hold, as at start-up.
  if (const UI_PoolManager* pool = UI_PoolManager::Inst(); pool != nullptr && pool->so_Item) {
    GameAssets::CheckBlockLinks(blocks, *pool->so_Item, file);
  }
  // Blocks on the field keep what they were made with; new ones use the table.
  if (BlockManager* field = BlockManager::Inst()) {
    field->so_blockData = std::make_shared<const SO_BlockData>(std::move(blocks));
  }
}

void ApplyPickaxes(SO_PickaxeParam pickaxes, const std::string&) {
  const auto table = std::make_shared<const SO_PickaxeParam>(std::move(pickaxes));
  // The panel shows the new rows the next time it opens.
  for (UI_UpgradeManager* panel : engine::FindObjectsOfType<UI_UpgradeManager>(true)) {
    panel->so_pickaxe = table;
  }
}

void ApplySounds(SO_SoundData sounds, const std::string&) {
  if (SoundManager* sound = SoundManager::Inst()) {
    sound->mSO_SoundData = std::make_shared<const SO_SoundData>(std::move(sounds));
  }
}

}  // namespace

template <class T>
void TuningReload::AddWatch(std::string_view name,
                            std::function<void(T, const std::string&)> apply) {
  Watch watch;
  watch.file = engine::Assets::PathFor("data", name);
  watch.seen = Stamp(watch.file, watch.stamp);
  watch.apply = [apply = std::move(apply)](const std::filesystem::path& file) {
    apply(engine::Assets::LoadFile<T>(file), file.generic_string());
  };
  watches_.push_back(std::move(watch));
}

void TuningReload::Awake() {
  AddWatch<SO_DebugGameParam>("SO_DebugGameParam", &ApplyParams);
  AddWatch<SO_BlockData>("SO_BlockData", &ApplyBlocks);
  AddWatch<SO_PickaxeParam>("SO_PickaxeParam", &ApplyPickaxes);
  AddWatch<SO_SoundData>("SO_SoundData", &ApplySounds);
}

void TuningReload::Update() {
  timer_ += engine::Time::UnscaledDeltaTime();
  if (timer_ < pollInterval) return;
  timer_ = 0.0f;
  Poll();
}

void TuningReload::Poll() {
  for (Watch& watch : watches_) {
    std::filesystem::file_time_type stamp;
    // A file caught mid-save (gone for a moment) is looked at again next time.
    if (!Stamp(watch.file, stamp) || (watch.seen && stamp == watch.stamp)) continue;
    watch.stamp = stamp;
    watch.seen = true;
    try {
      watch.apply(watch.file);
      engine::Log::Info(watch.file.generic_string(), ": reloaded");
    } catch (const std::exception& e) {
      engine::Log::Error(e.what(), " (reload refused; the previous values stay in force)");
    }
  }
}

}  // namespace game
