#include "game/core/GameWatcher.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"

namespace game {

const DebugGameParam& GameWatcher::LiveGameParam() {
  static const DebugGameParam defaults;
  const GameWatcher* watcher = Inst();
  const DebugGameParam* live = watcher != nullptr ? watcher->selectGameParam_ : nullptr;
  return live != nullptr ? *live : defaults;
}

void GameWatcher::Awake() {
  if (!inst_) {
    inst_ = this;
    engine::DontDestroyOnLoad(&GetSceneObject());
  } else {
    engine::Destroy(&GetSceneObject());
  }
  selectGameParam_ =
      so_debugGameParam ? so_debugGameParam->GetDebugGameParam(DebugParamIndex) : nullptr;
  if (inst_.Get() == this && selectGameParam_ == nullptr) {
    engine::Log::Error("no game parameter record with index ", DebugParamIndex,
                       "; the field runs on default values");
  }
}

void GameWatcher::Start() {
  if (inst_.Get() != this) return;  // a second watcher, on its way out
  StartSceneLoop();
}

void GameWatcher::Update() {
  // The watcher outlives scene loads but starts only once: a freshly loaded
  // scene's attack area and hub would otherwise never run.
  if (inst_.Get() != this) return;
  const AttackAreaCont* area = AttackAreaCont::Inst();
  const UpdateManager* hub = UpdateManager::Inst();
  if ((area != nullptr && startedArea_.Get() != area) ||
      (hub != nullptr && startedHub_.Get() != hub)) {
    StartSceneLoop();
  }
}

void GameWatcher::StartSceneLoop() {
  AttackAreaCont* area = AttackAreaCont::Inst();
  if (area != nullptr && startedArea_.Get() != area) area->Init();
  startedArea_ = area;
  UpdateManager* hub = UpdateManager::Inst();
  if (hub != nullptr && startedHub_.Get() != hub) hub->SetUpdateReady(true);
  startedHub_ = hub;
}

void GameWatcher::Set_SelectGameParam(int index) {
  DebugParamIndex = index;
  const DebugGameParam* found =
      so_debugGameParam ? so_debugGameParam->GetDebugGameParam(index) : nullptr;
  if (found == nullptr) {
    // Every system reads the live record each frame: losing it would stop the
    // game dead, so an unknown index keeps the record in force.
    engine::Log::Error("no game parameter record with index ", index, "; keeping index ",
                       selectGameParam_ ? selectGameParam_->index : -1);
  } else {
    selectGameParam_ = found;
  }
  gameEvent.ev_gameParamMod.Invoke();
}

void GameWatcher::Set_LiveGameParam(const DebugGameParam& record) {
  DebugParamIndex = record.index;
  madeGameParam_ = record;
  selectGameParam_ = &*madeGameParam_;
  gameEvent.ev_gameParamMod.Invoke();
}

}  // namespace game
