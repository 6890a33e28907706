#include "game/core/PlayerPause.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

void PlayerPause::OnApplicationPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  SoundManager* sound = SoundManager::Inst();
  engine::AudioSource* music = sound != nullptr ? sound->BGMsource.Get() : nullptr;
  if (paused) {
    timeScale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    if (music != nullptr) {
      // A source has no pause of its own: at pitch zero its voice stays on
      // the sample it reached, and silent it makes no sound meanwhile.
      musicPitch_ = music->Pitch();
      musicVolume_ = music->Volume();
      music->SetPitch(0.0f);
      music->SetVolume(0.0f);
    }
    return;
  }
  engine::Time::SetTimeScale(timeScale_);
  if (music != nullptr) {
    music->SetPitch(musicPitch_);
    music->SetVolume(musicVolume_);
  }
}

}  // namespace game
