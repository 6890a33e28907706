#pragma once
// The single gate of the game's per-frame logic: game steps listen to ev_Update,
// which runs once a frame only while the game is marked ready, so menus can
// freeze the mining loop without touching the time scale.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace game {

class UpdateManager : public engine::Component {
 public:
  static UpdateManager* Inst() { return inst_.Get(); }

  engine::Event<> ev_Update;

  bool IsUpdateReady() const { return isUpdateReady; }
  void SetUpdateReady(bool ready);

  void Awake() override;
  void Update() override;

 private:
  static inline engine::Handle<UpdateManager> inst_;
  bool isUpdateReady = false;
};

}  // namespace game
