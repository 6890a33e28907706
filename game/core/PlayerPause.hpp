#pragma once
// The playable game's answer to the application pausing (a minimised window,
// an app sent to the background): play stops where it is (the game clock
// halts, so swings, bursts, spawns and flying loot wait), the music holds its
// place in silence, and both go on from there on resume.
#include "engine/core/Component.hpp"

namespace game {

class PlayerPause : public engine::Component {
 public:
  bool IsPaused() const { return paused_; }

  void OnApplicationPause(bool paused) override;

 private:
  bool paused_ = false;
  float timeScale_ = 1.0f;
  float musicPitch_ = 1.0f;
  float musicVolume_ = 1.0f;
};

}  // namespace game
