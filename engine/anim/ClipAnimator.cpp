/*
 * Plays one named state at a time on a scene object and its children. Begin makes a state current,
 * binds its clip's tracks to objects, notes the starting pose for a fade, applies the first pose
 * and runs the exit and enter hooks. From then on AnimationSystem calls Advance each frame, which
 * moves the time and has Apply sample each track and write the result. bindings_ runs parallel to
 * the clip's tracks by index. startCount_ goes up with each start or stop, so code that calls out
 * to hooks can tell that the playback under it was replaced.
 */
#include "engine/anim/ClipAnimator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedFloatTarget.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

// Child by name, inactive children included: an active-flag track must be able
// to switch on an object that starts hidden.
SceneObject* FindPath(SceneObject& root, std::string_view path) {
  // Walks down one name per slash; among children of the same name the first wins, and a missing
  // name ends the walk with null.
  SceneObject* at = &root;
  while (!path.empty() && at != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "A//B" and "A/B/" both lead to B.
    if (name.empty()) continue;
    SceneObject* next = nullptr;
    for (Transform* child : at->GetTransform().Children()) {
      if (child->GetSceneObject().Name() == name) {
        next = &child->GetSceneObject();
        break;
      }
    }
    at = next;
  }
  return at;
}

// Maps an angle to [-180, 180): 340 gives 340 - 360 * floor(520 / 360) = -20, and 180 gives -180.
float WrapDegrees(float d) { return d - 360.0f * std::floor((d + 180.0f) / 360.0f); }

}  // namespace

// --- State list ------------------------------------------------------------------------

void ClipAnimator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                            float speed) {
  // An existing state keeps its place and its behaviours. If it is playing, the new clip and speed
  // take effect at its next start, because Begin works on copies.
  if (State* s = FindState(name)) {
    s->clip = std::move(clip);
    s->speed = speed;
    return;
  }
  states_.push_back(State{std::move(name), std::move(clip), speed, {}});
}

bool ClipAnimator::RemoveState(std::string_view name) {
  const auto it =
      std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
  if (it == states_.end()) return false;
  // Removing the current state does not stop it: playback holds its own clip, speed and
  // behaviours.
  states_.erase(it);
  return true;
}

void ClipAnimator::SortStates(const std::function<bool(const State&, const State&)>& less) {
  // While no default name is set the first state is the default, so sorting can change what Play()
  // starts.
  std::stable_sort(states_.begin(), states_.end(), less);
}

const ClipAnimator::State* ClipAnimator::FindState(std::string_view name) const {
  for (const State& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

ClipAnimator::State* ClipAnimator::FindState(std::string_view name) {
  return const_cast<State*>(std::as_const(*this).FindState(name));
}

bool ClipAnimator::AddBehaviour(std::string_view stateName,
                                std::shared_ptr<StateBehaviour> behaviour) {
  State* s = FindState(stateName);
  // Null is refused because the hooks are called unchecked. A behaviour added to the running state
  // is first called after that state's next start.
  if (s == nullptr || !behaviour) return false;
  s->behaviours.push_back(std::move(behaviour));
  return true;
}

const ClipAnimator::State* ClipAnimator::DefaultState() const {
  // A default name that matches no state gives null; it does not fall back to the first state.
  if (!defaultState_.empty()) return FindState(defaultState_);
  return states_.empty() ? nullptr : &states_.front();
}

bool ClipAnimator::IsDefaultState(const State& state) const {
  const State* d = DefaultState();
  return d != nullptr && d->name == state.name;
}

// --- Playback ----------------------------------------------------------------------------

bool ClipAnimator::Play(std::string_view stateName) { return Begin(stateName, 0.0f); }

bool ClipAnimator::Play() {
  const State* d = DefaultState();
  if (d == nullptr) return false;
  // Copied so that the view given to Begin stays valid even if a hook changes the state list.
  const std::string name = d->name;
  return Begin(name, 0.0f);
}

bool ClipAnimator::CrossFade(std::string_view stateName, float seconds) {
  return Begin(stateName, std::max(seconds, 0.0f));
}

// Starting the current state again restarts it, with its exit and enter hooks. A state without a
// clip still becomes current and runs its hooks, but nothing plays.
bool ClipAnimator::Begin(std::string_view stateName, float fadeSeconds) {
  const State* s = FindState(stateName);
  if (s == nullptr) {
    Log::Warning("ClipAnimator on '", GetSceneObject().Name(), "': no state named '", stateName,
                 "'");
    return false;
  }
  // Hooks may rewrite the list or play again: take copies and notice nested starts.
  const std::uint64_t serial = ++startCount_;
  std::string previous = std::move(current_);
  std::vector<std::shared_ptr<StateBehaviour>> exits = std::move(behaviours_);
  current_ = s->name;
  clip_ = s->clip;
  speed_ = s->speed;
  behaviours_ = s->behaviours;
  time_ = 0.0f;
  fadeDuration_ = fadeSeconds;
  fadeTime_ = 0.0f;
  playing_ = clip_ != nullptr;
  Bind();
  // The pose has to be read before Apply below writes over it.
  if (fadeSeconds > 0.0f && clip_) {
    const auto& tracks = clip_->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      Binding& b = bindings_[i];
      const Vector4 to = tracks[i].Sample(0.0f);
      // Floats cannot be read back, and a target may be missing; such a track starts its fade from
      // the clip's own first value.
      if (!Read(tracks[i], b, b.from)) b.from = to;
      if (tracks[i].property == AnimatedProperty::LocalEulerAngles) {
        // Fade the short way round: 350 to 10 degrees is 20 degrees, not 340.
        for (int c = 0; c < 3; ++c) b.from[c] = to[c] + WrapDegrees(b.from[c] - to[c]);
      }
    }
  }
  // At the start of a fade the weight is 0, so this rewrites the old pose, except for active
  // flags, which switch at once. Without a fade it writes the clip's first pose.
  Apply(ClipTime());

  if (!previous.empty()) {
    for (const auto& hook : exits) {
      hook->OnStateExit(*this, previous);
      // The hook started or stopped playback itself, so the remaining hooks of this start are
      // dropped. The result is still true because the state was found and started.
      if (startCount_ != serial) return true;
    }
  }
  // Copies, since a hook that plays another state replaces behaviours_ and current_ during this
  // loop.
  const std::vector<std::shared_ptr<StateBehaviour>> enters = behaviours_;
  const std::string entered = current_;
  for (const auto& hook : enters) {
    hook->OnStateEnter(*this, entered);
    if (startCount_ != serial) return true;
  }
  return true;
}

void ClipAnimator::Stop() {
  if (current_.empty()) return;
  // Makes a Begin or Apply further up the call stack give up its loop.
  ++startCount_;
  const std::string previous = std::move(current_);
  const std::vector<std::shared_ptr<StateBehaviour>> exits = std::move(behaviours_);
  current_.clear();
  behaviours_.clear();
  clip_.reset();
  bindings_.clear();
  playing_ = false;
  time_ = 0.0f;
  fadeDuration_ = fadeTime_ = 0.0f;
  // Hooks run last, on cleared playback, so a state that one of them starts is not wiped here. The
  // objects keep the pose they had.
  for (const auto& hook : exits) hook->OnStateExit(*this, previous);
}

float ClipAnimator::NormalizedTime() const {
  if (!clip_) return 0.0f;
  const float length = clip_->Length();
  // A clip without length counts as at its start while playing and as finished afterwards.
  if (length <= 0.0f) return playing_ ? 0.0f : 1.0f;
  // Looping time is not wrapped, so 5 s into a 2 s loop gives 2.5: two full rounds and a half.
  return time_ / length;
}

float ClipAnimator::ClipTime() const {
  if (!clip_) return 0.0f;
  const float length = clip_->Length();
  if (length <= 0.0f) return 0.0f;
  // Wraps into the clip: 5 s in a 2 s loop gives 5 - 2 * 2 = 1. Using floor also brings negative
  // times into range, -0.5 giving 1.5.
  if (clip_->Loop()) return time_ - length * std::floor(time_ / length);
  return std::clamp(time_, 0.0f, length);
}

void ClipAnimator::Sample() { Apply(ClipTime()); }

void ClipAnimator::Advance(float dt) {
  if (!clip_) return;
  const bool fading = fadeTime_ < fadeDuration_;
  // Once a clip has ended and its fade is over nothing more is written, so other code can move the
  // objects.
  if (!playing_ && !fading) return;
  // The fade runs on plain dt, unaffected by the state's speed, and goes on even if the clip ends
  // first.
  if (fading) fadeTime_ = std::min(fadeTime_ + dt, fadeDuration_);
  if (playing_) {
    time_ += dt * speed_;
    if (!clip_->Loop() && time_ >= clip_->Length()) {
      // Pinned to the end so that the Apply below still writes the final pose. The state stays
      // current and no exit hook runs.
      time_ = clip_->Length();
      playing_ = false;
    }
  }
  Apply(ClipTime());
}

void ClipAnimator::Bind() {
  bindings_.clear();
  if (!clip_) return;
  SceneObject& self = GetSceneObject();
  for (const AnimationTrack& track : clip_->Tracks()) {
    // A binding is added even when the path finds nothing, to keep the indices in step with the
    // tracks. Paths are resolved only here, so objects added or renamed later are not picked up
    // until the next start.
    Binding& b = bindings_.emplace_back();
    SceneObject* target = FindPath(self, track.path);
    b.object.Reset(target);
    if (target != nullptr && track.property == AnimatedProperty::GraphicColor) {
      b.graphic.Reset(target->GetComponent<Graphic>());
    }
  }
}

void ClipAnimator::Apply(float clipTime) {
  if (!clip_) return;
  const auto& tracks = clip_->Tracks();
  // 0.1 s into a 0.5 s fade the weight is 0.2, so a track going from 0 to a sampled 10 writes 2.
  const float weight = fadeDuration_ > 0.0f ? fadeTime_ / fadeDuration_ : 1.0f;
  const std::uint64_t serial = startCount_;
  // Tracks added to the clip after Bind have no binding and are left out until the next start.
  for (std::size_t i = 0; i < tracks.size() && i < bindings_.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    Vector4 value = track.Sample(clipTime);
    if (weight < 1.0f && !track.Steps())
      value = bindings_[i].from + (value - bindings_[i].from) * weight;
    // After this call tracks may refer to a clip already released by a nested start or Stop, so
    // the check below must come before the next round.
    Write(track, bindings_[i], value);
    // Switching an object on or off runs its hooks, which may start another state.
    if (startCount_ != serial) return;
  }
}

// Gives the current value in the same Vector4 layout the tracks use; false means there is none to
// fade from.
bool ClipAnimator::Read(const AnimationTrack& track, const Binding& binding, Vector4& out) {
  SceneObject* o = binding.object.Get();
  if (o == nullptr) return false;
  const Transform& t = o->GetTransform();
  switch (track.property) {
    case AnimatedProperty::LocalPosition:
      out = Vector4(t.LocalPosition(), 0.0f);
      return true;
    case AnimatedProperty::LocalEulerAngles:
      out = Vector4(t.LocalEulerAngles(), 0.0f);
      return true;
    case AnimatedProperty::LocalScale:
      out = Vector4(t.LocalScale(), 0.0f);
      return true;
    case AnimatedProperty::Active:
      out = Vector4(o->ActiveSelf() ? 1.0f : 0.0f);
      return true;
    case AnimatedProperty::GraphicColor:
      if (Graphic* g = binding.graphic.Get()) {
        out = g->GetColor().ToVector4();
        return true;
      }
      return false;
    case AnimatedProperty::Float:
      return false;  // write-only
  }
  return false;
}

void ClipAnimator::Write(const AnimationTrack& track, Binding& binding, const Vector4& value) {
  SceneObject* o = binding.object.Get();
  // The target was not found by Bind or is gone; the other tracks play on.
  if (o == nullptr) return;
  Transform& t = o->GetTransform();
  switch (track.property) {
    case AnimatedProperty::LocalPosition:
      t.SetLocalPosition(Vector3(value));
      break;
    case AnimatedProperty::LocalEulerAngles:
      t.SetLocalEulerAngles(Vector3(value));
      break;
    case AnimatedProperty::LocalScale:
      t.SetLocalScale(Vector3(value));
      break;
    case AnimatedProperty::Active: {
      const bool active = value.x > 0.5f;
      // Calls SetActive only on a change, not on every frame the flag is held.
      if (o->ActiveSelf() != active) o->SetActive(active);
      break;
    }
    case AnimatedProperty::GraphicColor:
      if (Graphic* g = binding.graphic.Get())
        g->SetColor(Color(value.x, value.y, value.z, value.w));
      break;
    case AnimatedProperty::Float: {
      const auto& components = o->Components();
      for (std::size_t i = 0; i < components.size(); ++i) {
        // Each component that implements the interface is offered the value, whether or not an
        // earlier one took it.
        if (auto* target = dynamic_cast<AnimatedFloatTarget*>(components[i].get())) {
          target->SetAnimatedFloat(track.floatName, value.x);
        }
      }
      break;
    }
  }
}

// --- Lifecycle ----------------------------------------------------------------------------

void ClipAnimator::OnEnable() {
  system_ = &GetWorld().Service<AnimationSystem>();
  // Registered before Play, because the first pose or a hook may disable this object again, and
  // OnDisable must then find it in the list.
  system_->Register(*this);
  if (playAutomatically_) Play();
}

void ClipAnimator::OnDisable() {
  // Playback state is kept, so without automatic play a re-enabled animator carries on where it
  // was.
  if (system_ != nullptr) system_->Unregister(*this);
}

}  // namespace engine
