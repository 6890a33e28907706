#pragma once
// The game-wide events, owned by the watcher.
#include "engine/core/Event.hpp"

namespace game {

struct GameEvent {
  // (item index, signed change of the held amount)
  engine::Event<int, int> ev_ItemCountMod;
  engine::Event<> ev_pointerDown;
  engine::Event<> ev_gameParamMod;
};

}  // namespace game
