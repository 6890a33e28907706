/*
 * Sets the frame pacing once, when the component starts.
 */
#include "game/core/GameSetting.hpp"

#include "engine/core/Time.hpp"

namespace game {

void GameSetting::Start() {
  engine::Time::SetVSyncCount(0);
  engine::Time::SetTargetFrameRate(45);
}

}  // namespace game
