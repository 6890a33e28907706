#pragma once
// Plays animation clips by state name. The animator holds a list of named
// states {name, clip, speed, hooks}; one of them is the default state, played
// each time the animator is enabled. Play(name) (re)starts a state from its
// beginning and applies its first pose at once; from then on the world's
// AnimationSystem advances and applies it once per frame, after every Update,
// async continuation and normal-update tween of the frame (FramePoint::Update
// at frame_order::kAnimation), so LateUpdate code still sees and may correct
// the animated pose.
//
// A state that does not loop stops on its last pose: IsPlaying() turns false,
// the state stays current and NormalizedTime() stays 1. A looping state plays
// on; NormalizedTime() keeps counting (its whole part is the loops completed).
//
// The state list is plain data that code may read and rewrite at any time
// (GetStates/SetStates/AddState/RemoveState/SortStates); the state playing now
// keeps playing even if its entry is removed or changed.
//
// Tracks bind to their objects when a state starts; objects that appear later,
// or a destroyed target, are skipped until the next start.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/StateBehaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AnimationSystem;
class Graphic;
class SceneObject;

class ClipAnimator : public Component {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  };

  // --- State list --------------------------------------------------------------------
  const std::vector<State>& GetStates() const { return states_; }
  void SetStates(std::vector<State> states) { states_ = std::move(states); }
  // Appends a state; a name already present replaces that state's clip and speed.
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // Removes the first state of that name; false if there is none.
  bool RemoveState(std::string_view name);
  // Stable sort by `less`.
  void SortStates(const std::function<bool(const State&, const State&)>& less);
  const State* FindState(std::string_view name) const;
  State* FindState(std::string_view name);
  int StateCount() const { return static_cast<int>(states_.size()); }
  // Attaches a hook to the named state; false if there is no such state.
  bool AddBehaviour(std::string_view stateName, std::shared_ptr<StateBehaviour> behaviour);

  // The default state: the one named here, or the first state when no name is set.
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  const std::string& DefaultStateName() const { return defaultState_; }
  // The default state's entry, or null.
  const State* DefaultState() const;
  bool IsDefaultState(const State& state) const;

  // Plays the default state on enable (on by default).
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool on) { playAutomatically_ = on; }
  // Advance with unscaled time, for UI that must move while the game is paused.
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool on) { unscaledTime_ = on; }

  // --- Playback ----------------------------------------------------------------------
  // Starts the named state from time 0, applying its first pose now. Unknown
  // names log a warning and change nothing (false).
  bool Play(std::string_view stateName);
  // Plays the default state.
  bool Play();
  // Like Play, but blends from the current pose to the new state over `seconds`
  // (the step-wise active flag switches at once).
  bool CrossFade(std::string_view stateName, float seconds);
  // Stops the current state where it is; it is no longer current.
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view stateName) const { return playing_ && current_ == stateName; }
  // Empty when no state was played since the last Stop.
  const std::string& CurrentStateName() const { return current_; }
  // Seconds into the current state's clip, and that over the clip's length.
  float StateTime() const { return time_; }
  float NormalizedTime() const;
  // Applies the current state's pose at the current time.
  void Sample();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct Binding {
    Handle<SceneObject> object;
    Handle<Graphic> graphic;
    Vector4 from{0.0f};  // pose when a cross-fade began
  };

  bool Begin(std::string_view stateName, float fadeSeconds);
  void Bind();
  float ClipTime() const;
  void Apply(float clipTime);
  static bool Read(const AnimationTrack& track, const Binding& binding, Vector4& out);
  static void Write(const AnimationTrack& track, Binding& binding, const Vector4& value);
  // Called once per frame by the AnimationSystem while enabled.
  void Advance(float dt);

  std::vector<State> states_;
  std::string defaultState_;
  bool playAutomatically_ = true;
  bool unscaledTime_ = false;

  // The state playing now: copies, so rewriting the list never disturbs it.
  std::string current_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours_;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  float fadeDuration_ = 0.0f;
  float fadeTime_ = 0.0f;
  bool playing_ = false;
  std::uint64_t startCount_ = 0;       // tells a hook's nested Play from the outer one
  std::vector<Binding> bindings_;      // one per track of clip_
  AnimationSystem* system_ = nullptr;  // a world service: it outlives every component
};

}  // namespace engine
