#pragma once
// The application's one sound player: a looping music track and short effects
// on a fixed bank of sources, routed through the BGM and SE groups of a mixer
// whose exposed volumes switch each group on or off.
#include <array>
#include <memory>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "game/sound/SO_SoundData.hpp"

namespace engine {
class World;
}

namespace game {

class SoundManager : public engine::Component {
 public:
  static constexpr int kSESourceCount = 16;

  static SoundManager* Inst() { return inst_.Get(); }

  // Gives the world's mixer the standard layout (BGM and SE groups under
  // Master, exposed as "Volume_BGM" and "Volume_SE") and links this manager to
  // it. Scenes and tests call it while building, before the first frame.
  void SetupMixer(engine::World& world);

  int Volume_BGM = 100;    // music volume, percent
  int Volume_Sound = 100;  // effect volume, percent
  std::shared_ptr<const SO_SoundData> mSO_SoundData;
  // The mixer and its groups: groups live as long as their mixer, which this holds.
  std::shared_ptr<engine::AudioMixer> _AudioMixer;
  engine::AudioMixerGroup* _AudioMixerGroup_BGM = nullptr;
  engine::AudioMixerGroup* _AudioMixerGroup_SE = nullptr;

  engine::Handle<engine::AudioSource> BGMsource;
  std::array<engine::Handle<engine::AudioSource>, kSESourceCount> SEsources{};
  SoundElement soundData_BGM;
  float timer = 0.0f;
  float duration_SE = 0.1f;
  bool isSEPlayed = false;
  bool setting_BGM = false;
  bool setting_SE = false;
  int selectBGM = 0;

  void PlaySE(int _index, bool _isForceON);
  // A track asked for before the first frame starts on the first frame.
  void PlayBGM(int _index);
  void StopBGM();
  void ChangeVolume_ForBGM();
  void StateChange_BGM(bool _isActive);
  void StateChange_SE(bool _isActive);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Stops every effect source and clears its clip.
  void StopAllSE();

  static inline engine::Handle<SoundManager> inst_;
  bool bgmRequestedEarly_ = false;
};

}  // namespace game
