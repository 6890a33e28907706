#pragma once
// The world's tween manager: owns the pool of tweens and advances them, normal
// tweens at FramePoint::Update and late ones at FramePoint::LateUpdate (order
// frame_order::kTween). Get it with world.Service<TweenManager>(); game code
// usually goes through the Tweens helpers.
//
// Timing: a pass advances the tweens that existed when it began, so a tween
// created before its pass in frame N (in Start, Update, a coroutine...) first
// moves in that pass, by the full frame delta; one created during or after the
// pass (from a tween callback, say) first moves in frame N+1. Start values are
// read when a tween first moves after its delay.
//
// Safety: every pass checks each top-level tween's target and link through
// their handles and kills the tween (firing OnKill) once either is destroyed,
// paused and completed tweens included; a tween nested in a sequence that finds
// its target gone kills the whole sequence before writing. Callbacks may kill or
// create any tween, their own included: a killed tween's slot is only reused
// once no update or callback is running.
//
// Memory: slots come in fixed chunks and are recycled, so creating a tween in a
// warm pool allocates nothing as long as its callbacks, getters and setters fit
// SmallFunction's inline buffer (captures of up to 40 bytes).
//
// Speed: a started top-level float tween with no target, link or OnUpdate runs
// from a packed TweenRun beside its active-list entry instead of its slot, so a
// pass over many of them streams through one cache line each; a paused or
// completed one waits there too, checking only its target and link. Every other
// tween takes the general path, and so does a running one at its end, at a loop
// change with a step callback to fire and past an incremental tween's first
// loop; any handle call settles a tween in its record back into its slot first.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/math/Color.hpp"
#include "engine/tween/SmallFunction.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenData.hpp"

namespace engine {

class Graphic;
class Transform;

class TweenManager final : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;  // kills what is left without callbacks
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- Creation: every tween plays at once, with the default ease -------------------
  Tween To(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float end,
           float duration);
  // Writes `value` itself, with no getter or setter to call: the cheapest tween.
  // The float must outlive the tween (kill it, or link it to the float's owner).
  Tween To(float& value, float end, float duration);
  // Rounded to the nearest integer on each write.
  Tween To(SmallFunction<int()> getter, SmallFunction<void(int)> setter, int end, float duration);
  Tween To(SmallFunction<Vector2()> getter, SmallFunction<void(Vector2)> setter, Vector2 end,
           float duration);
  Tween To(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter, Vector3 end,
           float duration);
  Tween To(SmallFunction<Color()> getter, SmallFunction<void(Color)> setter, Color end,
           float duration);
  // Position is world space; LocalEuler tweens Euler degrees the way `mode` says.
  Tween TransformTo(TweenProperty property, Transform& transform, const Vector3& end,
                    float duration, bool snapping = false, RotateMode mode = RotateMode::Fast);
  // Oscillates around the start and ends exactly on it.
  Tween Punch(TweenProperty property, Transform& transform, const Vector3& punch, float duration,
              int vibrato, float elasticity, bool snapping = false);
  // perAxis: each component of strength caps its axis; otherwise strength.x is
  // the length of every offset. Draws its directions from the world's Random.
  Tween Shake(TweenProperty property, Transform& transform, float duration, const Vector3& strength,
              bool perAxis, int vibrato, float randomness, bool snapping, bool fadeOut,
              ShakeRandomness mode);
  Tween GraphicColor(Graphic& graphic, const Color& end, float duration);
  Tween GraphicFade(Graphic& graphic, float alpha, float duration);
  Tween Sequence();
  // An empty sequence of `delay` seconds whose OnStepComplete is the callback.
  Tween DelayedCall(float delay, SmallFunction<void()> callback, bool ignoreTimeScale = true);

  // --- Many at once -------------------------------------------------------------------
  // Kills the top-level tweens whose target is `target`; returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object& target) const;
  // Live top-level tweens (sequences count once).
  int ActiveCount() const;
  std::size_t Capacity() const { return chunks_.size() * kChunkSize; }

  // One pass; the frame loop calls it with the frame's deltas.
  void Advance(UpdateType type, float deltaTime, float unscaledDeltaTime);

 private:
  friend class Tween;
  enum class Mode { Update, Jump, Silent };  // what fires: everything, tween callbacks, nothing
  struct LoopPoint {
    int loop;
    double local;
    bool end;
  };
  class Busy;

  static constexpr std::uint32_t kChunkBits = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr std::uint32_t kNone = TweenData::kNone;
  // Summed frame deltas miss a duration by rounding (3 x 0.1f < 0.3f); a position
  // this close to an end counts as the end, so fixed steps land exactly on it.
  static constexpr double kTimeEpsilon = 1e-5;
  static constexpr std::size_t kPrefetchAhead = 4;

  static TweenManager* FromId(std::uint32_t id);
  TweenData& Slot(std::uint32_t index) {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
  }
  const TweenData& Slot(std::uint32_t index) const {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
  }
  // The live tween a handle names, settled (see TweenRun) so that it may be
  // read and changed.
  TweenData* Resolve(const Tween& handle);
  // The same, unsettled: for reading what the tight loop never changes
  // (everything but the position).
  const TweenData* Peek(const Tween& handle) const;
  TweenData* ResolveTopLevel(const Tween& handle);
  Tween HandleOf(const TweenData& t) const { return Tween(id_, t.self, t.serial); }

  TweenData& Allocate(TweenKind kind);
  void Grow();
  void Flush();
  void Compact();
  void MarkDirty(const TweenData& t) { firstDirty_ = std::min(firstDirty_, t.listIndex); }
  void KillInternal(TweenData& t, bool fireOnKill);
  void KillChildren(TweenData& t);
  void UpdateLateCount(TweenData& t);
  template <Tween::Callback TweenData::*Callback>
  void Fire(TweenData& t) {
    if (HasCallback<Callback>(t)) RunCallback(t, Callback);
  }
  void RunCallback(TweenData& t, Tween::Callback TweenData::*callback);

  // The tight loop's side (Advance).
  static bool StepRun(TweenRun& r, double dt);
  static void WriteRun(TweenRun& r, float value);
  bool WrapRun(std::uint32_t run, double dt);
  static bool EnterLoop(TweenRun& r, const TweenData& t);
  void Settle(std::uint32_t run);
  void TryRun(std::uint32_t run);

  // Timeline.
  void Step(TweenData& t, double dt);
  bool Startup(TweenData& t);
  void GotoTop(TweenData& t, double position, Mode mode);
  void Goto(TweenData& t, double position, Mode mode);
  void GotoChild(TweenData& child, double position, Mode mode);
  void TweenerGoto(TweenData& t, double position, Mode mode);
  void SequenceGoto(TweenData& t, double position, Mode mode);
  void Cycle(TweenData& s, double from, double to, Mode mode, bool inclusive);
  void Apply(TweenData& t, float fraction, int increments);
  void FireLoopCallbacks(TweenData& t, int previousLoops, bool wasComplete, Mode mode);
  static bool TargetsAlive(const TweenData& t) {
    return (!t.hasLink || t.link.Get() != nullptr) && (!t.hasTarget || t.target.Get() != nullptr);
  }
  static double FullDuration(const TweenData& t) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return t.duration * (t.loops > 1 ? t.loops : 1);
  }
  // Which loop `position` falls in, and where in it.
  static LoopPoint Split(const TweenData& t, double position) {
    const int count = t.loops < 0 ? -1 : (t.loops > 1 ? t.loops : 1);
    if (t.duration <= 0.0) return {count < 0 ? 0 : count - 1, 0.0, true};
    if (count > 0 && position >= t.duration * count - kTimeEpsilon) {
      return {count - 1, t.duration, true};
    }
    if (count == 1) return {0, position > 0.0 ? position : 0.0, false};
    // Most updates stay in the loop they were in: no division then.
    const int hint = t.completedLoops;
    const double inHint = position - hint * t.duration;
    if (inHint >= 0.0 && inHint + kTimeEpsilon < t.duration) return {hint, inHint, false};
    const double loop = std::floor((position + kTimeEpsilon) / t.duration);
    const double local = position - loop * t.duration;
    return {static_cast<int>(loop), local > 0.0 ? local : 0.0, false};
  }
  // Timeline time of a loop point: odd yoyo loops run backwards.
  static double Mapped(const TweenData& t, const LoopPoint& p) {
    return t.loopType == LoopType::Yoyo && (p.loop & 1) != 0 ? t.duration - p.local : p.local;
  }

  // Handle operations, called by Tween.
  void Play(const Tween& h, bool play);
  void Restart(const Tween& h, bool includeDelay, float changeDelayTo, bool play);
  void Complete(const Tween& h);
  void Kill(const Tween& h, bool complete);
  void Goto(const Tween& h, float position, bool andPlay);
  void SetUpdate(const Tween& h, UpdateType type, bool ignoreTimeScale);
  void Insert(const Tween& sequence, double at, const Tween& child, bool atFront);
  void InsertCallback(const Tween& sequence, double at, SmallFunction<void()> callback);
  void AddInterval(const Tween& sequence, double seconds, bool atFront);
  bool Nest(TweenData& s, TweenData& c, double at, bool atFront);
  template <class T>
  Tween Value(TweenKind kind, SmallFunction<T()>&& getter, SmallFunction<void(T)>&& setter,
              const Vector4& end, double scalarEnd, float duration);
  TweenData& TargetTween(TweenKind kind, Object& target, float duration);

  World* world_;
  std::uint32_t id_ = 0;
  std::vector<std::unique_ptr<TweenData[]>> chunks_;
  std::vector<std::uint32_t> active_;  // top-level tweens in creation order (may hold dead ones)
  std::vector<TweenRun> runs_;         // beside active_: runs_[i] is active_[i]'s
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> pendingFree_;  // killed, released when nothing runs
  int depth_ = 0;                           // passes and callbacks running
  int lateCount_ = 0;
  // The first entry of active_ that died or was nested since the last compaction.
  std::uint32_t firstDirty_ = kNone;
  bool targetLost_ = false;
};

}  // namespace engine
