#pragma once
// One slot of the TweenManager's pool: everything a tweener, sequence or
// sequence callback needs, with the fields read on every update first. Only
// the manager touches these; game code holds Tween handles.
#include <cstddef>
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
  void Emplace(SmallFunction<Sig>&& f) {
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

// What one frame of a plain running float tween reads and writes, packed in
// one cache line so that the manager's tight loop streams through these and
// never opens the slot: a started top-level Float tween, playing, not
// complete, with no target, link or OnUpdate, whose ends are exact floats. While
// kOn, `position` here is the tween's and the slot's copy is stale; anything
// else that looks at the tween first settles it (see TweenManager::Settle), and
// every other field is a copy the slot still owns.
//
// A paused or completed top-level tween (kDormant) does nothing in a pass but
// check its target and link: the record then holds copies of those handles
// instead of the timeline, and the slot stays untouched and up to date.
struct alignas(64) TweenRun {
  using Writer = SmallFunction<void(float)>::Invoker;
  static constexpr std::uint8_t kOn = 1;
  static constexpr std::uint8_t kLate = 2;          // UpdateType::Late
  static constexpr std::uint8_t kUnscaled = 4;      // ignoreTimeScale
  static constexpr std::uint8_t kOwnCopy = 8;       // out holds a copy of the setter itself
  static constexpr std::uint8_t kFloatTarget = 16;  // out holds the float's address
  static constexpr std::uint8_t kBackwards = 32;    // an odd yoyo loop
  static constexpr std::uint8_t kIncremental = 64;  // in its first loop: adds (to - from) * 0
  static constexpr std::uint8_t kDormant = 128;
  // Bits of `watched` while kDormant.
  static constexpr std::uint8_t kWatchTarget = 1;
  static constexpr std::uint8_t kWatchLink = 2;

  // The float's address, a copy of a small plain setter, or the address of
  // the setter's callable in the slot.
  alignas(void*) unsigned char out[sizeof(void*)];
  Writer write;
  double position;
  double invDuration;
  // Fixed for as long as the tween stays in the loop it is in.
  double loopStart;  // where that loop starts
  double limit;      // the last position this loop can take here (see EnterLoop)
  float from;
  float to;
  float overshoot;
  Ease ease;
  std::uint8_t state = 0;  // kOn, kDormant and the rest; 0: the slot holds everything
  std::uint8_t watched = 0;
};

static_assert(sizeof(TweenRun) == 64, "one record per cache line");

// The plain part of a slot: every field whose default is its value in a fresh
// slot, so that recycling a slot is one assignment. The fields are laid out by
// cache line in the order a general update reads them: the timeline, then the
// flags and the target and link checks, then the sequence links and the
// vector ends; what only the start, the end and events read comes last.
struct TweenFields {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // --- Read on every update: the timeline -------------------------------------------
  double position = 0.0;     // played time over all loops, delay excluded
  double duration = 0.0;     // one loop (a speed until a speed-based tween starts)
  double invDuration = 0.0;  // 1 / duration once started (0 for no duration)
  double fromScalar = 0.0;   // Float, Int, GraphicFade
  double toScalar = 0.0;
  int loops = 1;  // -1: forever
  int completedLoops = 0;
  std::uint32_t parent = kNone;  // the sequence this tween is nested in
  std::uint32_t run = kNone;     // its place in the manager's runs while it waits there
  float overshoot = kDefaultOvershoot;
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;

  // --- Read on every update: flags, and what the target checks read -----------------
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
  bool hasAccessors = false;  // a getter and a setter that need destroying
  std::uint8_t hooks = 0;     // which callbacks may be set (TweenData::kOn...)
  TweenProperty property = TweenProperty::Position;
  bool snapping = false;
  std::uint32_t epoch = 0;          // bumped by every jump, so that callers notice re-entry
  std::uint32_t listIndex = kNone;  // its place in the manager's active list while inList
  // A Float tween that writes a float directly, with no accessors.
  float* floatTarget = nullptr;
  Handle<Object> target;
  Handle<SceneObject> link;

  // --- Read on updates of sequences and of vector tweens ------------------------------
  // Sequence structure: children in timeline order, a doubly linked list of slots.
  double seqStart = 0.0;  // place in the parent's timeline
  double seqEnd = 0.0;
  std::uint32_t nextSibling = kNone;
  std::uint32_t prevSibling = kNone;
  std::uint32_t firstChild = kNone;
  std::uint32_t lastChild = kNone;
  Vector4 from{0.0f};  // vectors, colours, transform properties
  Vector4 to{0.0f};

  // --- Read at start, end and on events -------------------------------------------
  std::uint32_t serial = 0;
  std::uint32_t self = kNone;  // own pool index
  double delay = 0.0;
  double elapsedDelay = 0.0;
  bool inList = false;  // still has an entry in the manager's active list
  bool relative = false;
  bool speedBased = false;
  bool countedLate = false;
};

// The rest of the plain part: where Join inserts, and the punch and shake
// shape. Apart from TweenFields only so that each recycles as a short copy.
struct TweenShape {
  double lastInsert = 0.0;  // where Join puts the next tween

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
};

// The layout is made for 64-bit pointers; with 32-bit ones (the browser
// build) the groups sit closer and only the size limit below holds.
static_assert(sizeof(void*) != 8 ||
                  (offsetof(TweenFields, alive) == 64 && offsetof(TweenFields, seqStart) == 128 &&
                   offsetof(TweenFields, serial) == 192),
              "each group of fields starts a cache line");
static_assert(sizeof(TweenFields) <= 256 && sizeof(TweenShape) <= 256,
              "each plain part recycles as a copy of at most 256 bytes, which compilers inline");

// Aligned to cache lines; the callables, each a line or so, come after the
// plain fields and are touched only when set.
struct alignas(64) TweenData : TweenFields, TweenShape {
  using TweenFields::kNone;

  // Bits of `hooks`: whoever sets a callback sets its bit, so that recycling
  // and killing look only at callbacks that may hold something.
  static constexpr std::uint8_t kOnStart = 1;
  static constexpr std::uint8_t kOnUpdate = 2;
  static constexpr std::uint8_t kOnStepComplete = 4;
  static constexpr std::uint8_t kOnComplete = 8;
  static constexpr std::uint8_t kOnKill = 16;

  TweenData() = default;
  TweenData(const TweenData&) = delete;
  TweenData& operator=(const TweenData&) = delete;
  ~TweenData() { DropAccessors(); }

  // Drops whatever the callables hold, when the tween is gone. Dropping
  // captured state may run user code; the slot is dead by then, so nothing
  // reaches it.
  void DropCallables() {
    DropAccessors();
    if (hooks == 0) return;
    if ((hooks & kOnStart) != 0) onStart = nullptr;
    if ((hooks & kOnUpdate) != 0) onUpdate = nullptr;
    if ((hooks & kOnStepComplete) != 0) onStepComplete = nullptr;
    if ((hooks & kOnComplete) != 0) onComplete = nullptr;
    if ((hooks & kOnKill) != 0) onKill = nullptr;
    hooks = 0;
  }
  // Back to a fresh slot at pool index `index`, its callables dropped already:
  // done on reuse rather than on drop, as creation opens these lines anyway.
  void Reset(std::uint32_t index) {
    static_cast<TweenFields&>(*this) = kFreshFields;
    static_cast<TweenShape&>(*this) = kFreshShape;
    self = index;
  }

  ErasedFunction setter;
  ErasedFunction getter;
  Tween::Callback onUpdate;
  Tween::Callback onStart;
  Tween::Callback onStepComplete;
  Tween::Callback onComplete;  // also the callback of a Callback child
  Tween::Callback onKill;

 private:
  // Defined out of line (Tween.cpp), so that a reset is a short copy rather
  // than the block clear compilers make of a known constant.
  static const TweenFields kFreshFields;
  static const TweenShape kFreshShape;

  void DropAccessors() {
    if (!hasAccessors) return;
    hasAccessors = false;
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
  template <class T>
  void DropAccessors() {
    getter.Destroy<T()>();
    setter.Destroy<void(T)>();
  }
};

// The bit of TweenData::hooks that says `callback` may be set (0: no callback).
constexpr std::uint8_t HookOf(Tween::Callback TweenData::*callback) {
  return callback == &TweenData::onStart          ? TweenData::kOnStart
         : callback == &TweenData::onUpdate       ? TweenData::kOnUpdate
         : callback == &TweenData::onStepComplete ? TweenData::kOnStepComplete
         : callback == &TweenData::onComplete     ? TweenData::kOnComplete
         : callback == &TweenData::onKill         ? TweenData::kOnKill
                                                  : 0;
}

// Whether the callback is set; a clear hook bit answers without reading the callable.
template <Tween::Callback TweenData::*Callback>
bool HasCallback(const TweenData& t) {
  static_assert(HookOf(Callback) != 0);
  return (t.hooks & HookOf(Callback)) != 0 && static_cast<bool>(t.*Callback);
}

}  // namespace engine
