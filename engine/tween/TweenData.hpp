#pragma once
// One slot of the TweenManager's pool: everything a tweener, sequence or
// sequence callback needs, with the fields read on every update first. Only
// the manager touches these; game code holds Tween handles.
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// Holds one std::function of a signature the owner knows (a value tween's
// getter or setter), so that one slot serves every value type without a
// std::function per type. All std::function specialisations share one size.
class ErasedFunction {
 public:
  ErasedFunction() = default;
  ErasedFunction(const ErasedFunction&) = delete;
  ErasedFunction& operator=(const ErasedFunction&) = delete;
  ~ErasedFunction() { Reset(); }

  template <class Sig>
  void Emplace(std::function<Sig> f) {
    static_assert(sizeof(std::function<Sig>) == sizeof(buffer_));
    Reset();
    new (buffer_) std::function<Sig>(std::move(f));
    destroy_ = [](void* p) { static_cast<std::function<Sig>*>(p)->~function(); };
  }
  // Only with the signature last emplaced.
  template <class Sig>
  std::function<Sig>& As() {
    return *std::launder(reinterpret_cast<std::function<Sig>*>(buffer_));
  }
  void Reset() {
    if (destroy_ == nullptr) return;
    destroy_(buffer_);
    destroy_ = nullptr;
  }

 private:
  alignas(std::function<void()>) unsigned char buffer_[sizeof(std::function<void()>)];
  void (*destroy_)(void*) = nullptr;
};

enum class TweenKind : std::uint8_t {
  Float,
  Int,
  Vector2,
  Vector3,
  Color,
  Transform,     // lerp of one transform property
  Punch,         // punch of one transform property
  Shake,         // shake of one transform property
  GraphicColor,
  GraphicFade,
  Sequence,
  Callback,      // a callback placed in a sequence
};

enum class TweenProperty : std::uint8_t { Position, LocalPosition, LocalEuler, LocalScale };

struct TweenData {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // --- Read on every update ----------------------------------------------------
  double position = 0.0;  // played time over all loops, delay excluded
  double duration = 0.0;  // one loop (a speed until a speed-based tween starts)
  float delay = 0.0f;
  double elapsedDelay = 0.0;
  float overshoot = kDefaultOvershoot;
  int loops = 1;  // -1: forever
  int completedLoops = 0;
  std::uint32_t serial = 0;
  std::uint32_t parent = kNone;  // the sequence this tween is nested in
  std::uint32_t epoch = 0;       // bumped by every jump, so that callers notice re-entry
  TweenKind kind = TweenKind::Float;
  TweenProperty property = TweenProperty::Position;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool alive = false;
  bool inList = false;  // still has an entry in the manager's active list
  bool playing = true;  // false while paused
  bool delayComplete = true;
  bool startupDone = false;  // start values captured
  bool started = false;      // OnStart fired
  bool complete = false;
  bool applied = false;  // the current position has been written
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool hasTarget = false;
  bool hasLink = false;
  bool snapping = false;
  bool relative = false;
  bool speedBased = false;
  bool countedLate = false;
  double fromScalar = 0.0;  // Float, Int, GraphicFade
  double toScalar = 0.0;
  Vector4 from{0.0f};  // vectors, colours, transform properties
  Vector4 to{0.0f};
  ErasedFunction setter;
  std::function<void()> onUpdate;

  // --- Read at start, end and on events -------------------------------------------
  Handle<Object> target;
  Handle<SceneObject> link;
  ErasedFunction getter;
  std::function<void()> onStart;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;  // also the callback of a Callback child
  std::function<void()> onKill;

  // Punch and shake shape.
  Vector3 strength{0.0f};
  int segments = 2;
  float elasticity = 1.0f;  // punch
  float randomness = 90.0f; // shake, degrees
  std::uint64_t seed = 0;   // shake
  bool fadeOut = true;
  bool perAxis = false;  // shake strength given per axis
  ShakeRandomness randomMode = ShakeRandomness::Full;
  RotateMode rotateMode = RotateMode::Fast;

  // Sequence structure: children in timeline order, a doubly linked list of slots.
  std::uint32_t firstChild = kNone;
  std::uint32_t lastChild = kNone;
  std::uint32_t nextSibling = kNone;
  std::uint32_t prevSibling = kNone;
  double seqStart = 0.0;  // place in the parent's timeline
  double seqEnd = 0.0;
  double lastInsert = 0.0;  // where Join puts the next tween

  std::uint32_t self = kNone;  // own pool index
};

}  // namespace engine
