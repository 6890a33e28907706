#pragma once
// Selects the live tuning record, owns the game-wide events and starts the game
// loop on its first frame. Lives across scene loads. Every system reads the
// live record through Inst()->selectGameParam() on each use, never caching it.
#include <memory>
#include <optional>

#include "engine/core/Component.hpp"
#include "game/core/GameEvent.hpp"
#include "game/core/SO_DebugGameParam.hpp"

namespace game {

class AttackAreaCont;
class UpdateManager;

class GameWatcher : public engine::Component {
 public:
  static GameWatcher* Inst() { return inst_.Get(); }
  // The live record; the defaults of a new record when there is no watcher or
  // no record is selected (an error logged at selection), so readers never
  // have to stop the game over it.
  static const DebugGameParam& LiveGameParam();

  GameEvent gameEvent;
  int DebugParamIndex = 0;
  std::shared_ptr<const SO_DebugGameParam> so_debugGameParam;

  const DebugGameParam* selectGameParam() const { return selectGameParam_; }
  // Selects record `index` and then raises ev_gameParamMod.
  void Set_SelectGameParam(int index);
  // Puts a record of the game's own making in force (the watcher keeps a copy),
  // then raises ev_gameParamMod: the playable game's enhanced pickaxe.
  void Set_LiveGameParam(const DebugGameParam& record);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Starts the mining loop of the scene the watcher is in now.
  void StartSceneLoop();

  static inline engine::Handle<GameWatcher> inst_;
  const DebugGameParam* selectGameParam_ = nullptr;
  std::optional<DebugGameParam> madeGameParam_;  // what Set_LiveGameParam put in force
  // What StartSceneLoop last started: a scene loaded later brings new ones.
  engine::Handle<AttackAreaCont> startedArea_;
  engine::Handle<UpdateManager> startedHub_;
};

}  // namespace game
