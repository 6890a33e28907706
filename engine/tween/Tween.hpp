#pragma once
// A safe handle to one tween (a tweener, a sequence or a delayed call) of a
// TweenManager. It is an index and a serial number into the manager's pool:
// once the tween is killed every call on the handle does nothing and
// IsActive() is false, even after the pool slot has been reused. Copy freely.
//
// Setup is fluent and may be chained straight after creation:
//   Tweens::Move(tr, end, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] {...});
// Settings that shape the start (relative, speed-based, delay inside a
// sequence) only count if made before the tween first updates.
//
// Tweens nested in a sequence belong to it: their control calls (Play, Pause,
// Restart, Complete, Kill, Goto) are ignored; drive the sequence instead.
#include <cstdint>

#include "engine/tween/Ease.hpp"
#include "engine/tween/SmallFunction.hpp"

namespace engine {

class Object;
class SceneObject;
class TweenManager;
struct TweenData;

enum class LoopType : std::uint8_t {
  Restart,     // each loop starts again from the start
  Yoyo,        // every other loop plays backwards
  Incremental  // each loop continues from where the previous one ended
};

enum class UpdateType : std::uint8_t {
  Normal,  // FramePoint::Update, after the components' Update
  Late     // FramePoint::LateUpdate, after the components' LateUpdate
};

enum class RotateMode : std::uint8_t {
  Fast,           // the shortest way round on each axis
  FastBeyond360,  // exactly the change asked for: 720 turns twice
};

enum class ShakeRandomness : std::uint8_t {
  Full,     // each new direction turns by up to +-randomness degrees
  Harmonic  // turns only by 0..randomness: a more regular, swinging shake
};

class Tween {
 public:
  // Callbacks keep captures of up to SmallFunction::kInlineSize bytes in place.
  using Callback = SmallFunction<void()>;

  Tween() = default;

  // --- State -------------------------------------------------------------------
  // Not yet killed (a completed tween with auto-kill off stays active).
  bool IsActive() const;
  // Active, not paused and not complete; true during its delay.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Time played, without the delay; with includeLoops the time over every loop.
  float Elapsed(bool includeLoops = true) const;
  // One loop's duration, or every loop's (infinity for endless loops). A
  // speed-based tween knows its duration only once it has started.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  // --- Setup -------------------------------------------------------------------
  // Tweeners only: a sequence runs its timeline linearly.
  Tween SetEase(Ease ease) const;
  // The overshoot of Back, the amplitude of Elastic.
  Tween SetEase(Ease ease, float overshoot) const;
  Tween SetDelay(float seconds) const;
  // loops: how many times to play; -1 forever (not allowed inside a sequence: 1).
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start value.
  Tween SetRelative(bool relative = true) const;
  // The duration is a speed in units per second (ignored inside sequences).
  Tween SetSpeedBased(bool speedBased = true) const;
  // Which pass drives the tween, and whether it runs in unscaled time.
  Tween SetUpdate(UpdateType type, bool ignoreTimeScale = false) const;
  Tween SetUpdate(bool ignoreTimeScale) const;
  // Kills the tween when `object` is destroyed (checked before each update).
  Tween SetLink(SceneObject* object) const;
  // What Tweens::Kill(target) finds it by; convenience tweens set it already.
  // A value tween with a target is killed when the target is destroyed.
  Tween SetTarget(Object* target) const;
  // With auto-kill off, a completed tween stays alive so that it can be restarted.
  Tween SetAutoKill(bool autoKill = true) const;

  // Once, when it first plays after its delay.
  Tween OnStart(Callback callback) const;
  // After every update that moved it.
  Tween OnUpdate(Callback callback) const;
  // At the end of each loop, the last one included.
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  // When killed, whatever the reason (auto-kill at the end, Kill, target or link gone).
  Tween OnKill(Callback callback) const;

  // --- Control -----------------------------------------------------------------
  void Play() const;
  void Pause() const;
  // Back to the start (values too) and playing; the delay again with includeDelay,
  // changed to changeDelayTo if that is >= 0.
  void Restart(bool includeDelay = true, float changeDelayTo = -1.0f) const;
  // Back to the start (values too), paused.
  void Rewind(bool includeDelay = true) const;
  // Jumps to the end and fires OnComplete (then auto-kills). Endless loops: no effect.
  void Complete() const;
  void Kill(bool complete = false) const;
  // Jumps to `position` seconds (loops included, delay excluded).
  void Goto(float position, bool andPlay = false) const;

  // --- Sequences (ignored on tweeners) -----------------------------------------
  // A sequence can only be built before it first updates; a tween is only taken
  // into a sequence before it first updates and if it belongs to none. The tween's
  // delay becomes a gap before it.
  Tween Append(Tween tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;
  Tween Prepend(Tween tween) const;
  Tween PrependInterval(float seconds) const;
  // At the start time of the last tween added.
  Tween Join(Tween tween) const;
  Tween Insert(float atPosition, Tween tween) const;
  Tween InsertCallback(float atPosition, Callback callback) const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenManager;
  Tween(std::uint32_t manager, std::uint32_t index, std::uint32_t serial)
      : manager_(manager), index_(index), serial_(serial) {}
  TweenManager* Manager() const;
  TweenData* Data() const;
  const TweenData* Peek() const;  // no settling: for what the tight loop leaves alone

  std::uint32_t manager_ = 0;
  std::uint32_t index_ = 0;
  std::uint32_t serial_ = 0;
};

}  // namespace engine
