#include "game/sound/SoundManager.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameTrace.hpp"

namespace game {

namespace {
constexpr float kOnDb = 0.0f;
constexpr float kOffDb = engine::AudioMixer::kSilenceDb;

engine::AudioSource* MakeSource(engine::SceneObject& owner, engine::AudioMixerGroup* group) {
  engine::AudioSource* source = owner.AddComponent<engine::AudioSource>();
  // Sources made in code play only when asked.
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(group);
  return source;
}
}  // namespace

void SoundManager::SetupMixer(engine::World& world) {
  engine::AudioSystem& audio = world.Service<engine::AudioSystem>();
  _AudioMixer = audio.SharedMixer();
  _AudioMixerGroup_BGM = &_AudioMixer->AddGroup("BGM");
  _AudioMixerGroup_SE = &_AudioMixer->AddGroup("SE");
  _AudioMixer->ExposeVolume("Volume_BGM", *_AudioMixerGroup_BGM);
  _AudioMixer->ExposeVolume("Volume_SE", *_AudioMixerGroup_SE);
}

void SoundManager::Awake() {
  if (inst_) {
    // One manager for the whole run: a later scene's copy removes only itself.
    engine::Destroy(this);
    return;
  }
  inst_ = this;
  engine::DontDestroyOnLoad(&GetSceneObject());
}

void SoundManager::Start() {
  // A duplicate is destroyed at the end of its first frame; it must not build a bank meanwhile.
  if (inst_ != this) return;
  // A scene that did not link a mixer still gets music and effects on the standard one.
  if (!_AudioMixer) SetupMixer(GetWorld());

  setting_BGM = true;
  setting_SE = true;

  engine::SceneObject& owner = GetSceneObject();
  engine::AudioSource* music = MakeSource(owner, _AudioMixerGroup_BGM);
  music->SetLoop(true);
  BGMsource = music;
  for (engine::Handle<engine::AudioSource>& slot : SEsources) {
    slot = MakeSource(owner, _AudioMixerGroup_SE);
  }

  // Music asked for while building the scene starts now that there is a source for it.
  if (bgmRequestedEarly_) {
    bgmRequestedEarly_ = false;
    PlayBGM(selectBGM);
  }
}

void SoundManager::Update() {
  if (!isSEPlayed) return;
  timer += engine::Time::DeltaTime();
  if (timer >= duration_SE) {
    isSEPlayed = false;
    timer = 0.0f;
  }
}

void SoundManager::PlaySE(int _index, bool _isForceON) {
  const bool played = [&] {
    if (!setting_SE) return false;
    if (!_isForceON && isSEPlayed) return false;
    // Any request counts against the spacing, even one the table cannot serve.
    isSEPlayed = true;
    const SoundElement* row = mSO_SoundData ? mSO_SoundData->Get_SoundData_SE(_index) : nullptr;
    if (row == nullptr) return false;
    for (const engine::Handle<engine::AudioSource>& slot : SEsources) {
      engine::AudioSource* source = slot.Get();
      if (source == nullptr || source->IsPlaying()) continue;
      source->SetClip(row->clip);
      source->SetVolume(row->Volume * static_cast<float>(Volume_Sound) / 100.0f);
      source->Play();
      return source->IsPlaying();
    }
    // Every source busy: the effect is dropped rather than queued.
    return false;
  }();
  GameTrace::Emit("sound", {{"index", _index}, {"played", played}});
}

void SoundManager::PlayBGM(int _index) {
  selectBGM = _index;
  const SoundElement* row = mSO_SoundData ? mSO_SoundData->Get_SoundData_BGM(_index) : nullptr;
  if (row == nullptr) return;
  engine::AudioSource* music = BGMsource.Get();
  if (music == nullptr) {
    bgmRequestedEarly_ = true;
    return;
  }
  if (row->clip == music->Clip()) return;  // the track keeps playing
  music->Stop();
  soundData_BGM = *row;
  music->SetClip(row->clip);
  music->Play();
  ChangeVolume_ForBGM();
}

void SoundManager::StopBGM() {
  engine::AudioSource* music = BGMsource.Get();
  if (music == nullptr) return;
  music->Stop();
  music->SetClip(nullptr);
}

void SoundManager::ChangeVolume_ForBGM() {
  // The row's own volume is for effects; music follows the player's setting only.
  if (engine::AudioSource* music = BGMsource.Get()) {
    music->SetVolume(static_cast<float>(Volume_BGM) / 100.0f);
  }
}

void SoundManager::StateChange_BGM(bool _isActive) {
  setting_BGM = _isActive;
  if (_AudioMixer) _AudioMixer->SetFloat("Volume_BGM", _isActive ? kOnDb : kOffDb);
}

void SoundManager::StateChange_SE(bool _isActive) {
  setting_SE = _isActive;
  if (_AudioMixer) _AudioMixer->SetFloat("Volume_SE", _isActive ? kOnDb : kOffDb);
}

void SoundManager::StopAllSE() {
  for (const engine::Handle<engine::AudioSource>& slot : SEsources) {
    if (engine::AudioSource* source = slot.Get()) {
      source->Stop();
      source->SetClip(nullptr);
    }
  }
}

}  // namespace game
