#pragma once
// One slot of the TweenManager's pool: everything a tweener, sequence or
// sequence callback needs, with the fields read on every update first. Only
// the manager touches these; game code holds Tween handles.
#include <cstdint>
#include <new>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/SmallFunction.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// Storage for one SmallFunction of a signature the owner knows (a value
// tween's getter or setter), so that one slot serves every value type: every
// SmallFunction type has the same size. The owner destroys it with the
// signature it emplaced.
class ErasedFunction {
 public:
  ErasedFunction() = default;
  ErasedFunction(const ErasedFunction&) = delete;
  ErasedFunction& operator=(const ErasedFunction&) = delete;

  template <class Sig>
  void Emplace(SmallFunction<Sig> f) {
    static_assert(sizeof(SmallFunction<Sig>) == sizeof(buffer_));
    static_assert(alignof(SmallFunction<Sig>) <= alignof(SmallFunction<void()>));
    new (buffer_) SmallFunction<Sig>(std::move(f));
  }
  template <class Sig>
  SmallFunction<Sig>& As() {
    return *std::launder(reinterpret_cast<SmallFunction<Sig>*>(buffer_));
  }
  template <class Sig>
  void Destroy() {
    As<Sig>().~SmallFunction();
  }

 private:
  alignas(SmallFunction<void()>) unsigned char buffer_[sizeof(SmallFunction<void()>)];
};

enum class TweenKind : std::uint8_t {
  Float,
  Int,
  Vector2,
  Vector3,
  Color,
  Transform,  // lerp of one transform property
  Punch,      // punch of one transform property
  Shake,      // shake of one transform property
  GraphicColor,
  GraphicFade,
  Sequence,
  Callback,  // a callback placed in a sequence
};

enum class TweenProperty : std::uint8_t { Position, LocalPosition, LocalEuler, LocalScale };

// What one frame of a plain running float tween reads and writes, packed so
// that the manager's tight loop streams through these and never opens the
// slot: a started top-level Float tween, playing, not complete, with no target,
// link or OnUpdate. While `on`, `position` here is the tween's and the slot's
// copy is stale; anything else that looks at the tween first settles it (see
// TweenManager::Settle), and every other field is a copy the slot still owns.
struct TweenRun {
  using Writer = SmallFunction<void(float)>::Invoker;
  static constexpr std::uint8_t kOn = 1;
  static constexpr std::uint8_t kLate = 2;          // UpdateType::Late
  static constexpr std::uint8_t kUnscaled = 4;      // ignoreTimeScale
  static constexpr std::uint8_t kOwnCopy = 8;       // out holds a copy of the setter itself
  static constexpr std::uint8_t kFloatTarget = 16;  // out holds the float's address
  static constexpr std::uint8_t kBackwards = 32;    // an odd yoyo loop
  static constexpr std::uint8_t kIncremental = 64;  // LoopType::Incremental: add offset

  // The float's address, a copy of a small plain setter, or the address of
  // the setter's callable in the slot.
  alignas(void*) unsigned char out[sizeof(void*)];
  Writer write;
  double position;
  double duration;
  double invDuration;
  double from;
  double to;
  // Fixed for as long as the tween stays in the loop it is in.
  double loopStart;  // where that loop starts
  double endLimit;   // past this the tween ends (infinity: it never does)
  double offset;     // what earlier incremental loops add
  float overshoot;
  Ease ease;
  std::uint8_t state = 0;  // kOn and the rest; 0: the slot holds everything
};

// Aligned to cache lines: an update of a plain tweener reads only the first two
// (three when it writes a float directly).
struct alignas(64) TweenData {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  TweenData() = default;
  TweenData(const TweenData&) = delete;
  TweenData& operator=(const TweenData&) = delete;
  ~TweenData() {
    if (!hasAccessors) return;
    switch (kind) {
      case TweenKind::Float:
        DropAccessors<float>();
        break;
      case TweenKind::Int:
        DropAccessors<int>();
        break;
      case TweenKind::Vector2:
        DropAccessors<engine::Vector2>();
        break;
      case TweenKind::Vector3:
        DropAccessors<engine::Vector3>();
        break;
      case TweenKind::Color:
        DropAccessors<engine::Color>();
        break;
      default:
        break;
    }
  }

  // --- Read on every update ----------------------------------------------------
  double position = 0.0;     // played time over all loops, delay excluded
  double duration = 0.0;     // one loop (a speed until a speed-based tween starts)
  double invDuration = 0.0;  // 1 / duration once started (0 for no duration)
  double fromScalar = 0.0;   // Float, Int, GraphicFade
  double toScalar = 0.0;
  int loops = 1;  // -1: forever
  int completedLoops = 0;
  std::uint32_t parent = kNone;  // the sequence this tween is nested in
  float overshoot = kDefaultOvershoot;
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool alive = false;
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
  std::uint32_t run = kNone;  // its place in the manager's runs while it runs there
  ErasedFunction setter;
  Tween::Callback onUpdate;
  // A Float tween that writes a float directly, with no accessors. Past the
  // two lines above so that accessor tweens still read only those.
  float* floatTarget = nullptr;

  // --- Read at start, end and on events -------------------------------------------
  Vector4 from{0.0f};  // vectors, colours, transform properties
  Vector4 to{0.0f};
  std::uint32_t serial = 0;
  std::uint32_t self = kNone;  // own pool index
  std::uint32_t epoch = 0;     // bumped by every jump, so that callers notice re-entry
  double delay = 0.0;
  double elapsedDelay = 0.0;
  TweenProperty property = TweenProperty::Position;
  bool inList = false;  // still has an entry in the manager's active list
  bool snapping = false;
  bool relative = false;
  bool speedBased = false;
  bool countedLate = false;
  bool hasAccessors = false;
  Handle<Object> target;
  Handle<SceneObject> link;
  ErasedFunction getter;
  Tween::Callback onStart;
  Tween::Callback onStepComplete;
  Tween::Callback onComplete;  // also the callback of a Callback child
  Tween::Callback onKill;

  // Punch and shake shape.
  Vector3 strength{0.0f};
  int segments = 2;
  float elasticity = 1.0f;   // punch
  float randomness = 90.0f;  // shake, degrees
  std::uint64_t seed = 0;    // shake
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

 private:
  template <class T>
  void DropAccessors() {
    getter.Destroy<T()>();
    setter.Destroy<void(T)>();
  }
};

}  // namespace engine
