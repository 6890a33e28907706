#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <type_traits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

// Process-wide, so that a handle can never match a tween of another manager
// (worlds come and go in tests and tools).
std::uint32_t gNextSerial = 0;

std::uint32_t NextSerial() {
  if (++gNextSerial == 0) ++gNextSerial;
  return gNextSerial;
}

std::vector<TweenManager*>& Registry() {
  static std::vector<TweenManager*> registry{nullptr};  // id 0: the empty handle
  return registry;
}

// The exact end value at e == 1, whatever a + (b - a) rounds to.
Vector4 LerpExact(const Vector4& a, const Vector4& b, float e) {
  return e == 1.0f ? b : a + (b - a) * e;
}
Vector3 LerpExact(const Vector3& a, const Vector3& b, float e) {
  return e == 1.0f ? b : a + (b - a) * e;
}
double LerpExact(double a, double b, float e) { return e == 1.0f ? b : a + (b - a) * e; }

Vector3 ClampMagnitude(const Vector3& v, float max) {
  const float length = glm::length(v);
  return length > max && length > 0.0f ? v * (max / length) : v;
}

Vector3 FromAngle(float degrees, float magnitude) {
  const float radians = degrees * Mathf::Deg2Rad;
  return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f};
}

Vector3 ReadProperty(const Transform& transform, TweenProperty property) {
  switch (property) {
    case TweenProperty::Position:
      return transform.Position();
    case TweenProperty::LocalPosition:
      return transform.LocalPosition();
    case TweenProperty::LocalEuler:
      return transform.LocalEulerAngles();
    case TweenProperty::LocalScale:
      return transform.LocalScale();
  }
  return Vector3{0.0f};
}

void WriteProperty(Transform& transform, TweenProperty property, const Vector3& value) {
  switch (property) {
    case TweenProperty::Position:
      transform.SetPosition(value);
      break;
    case TweenProperty::LocalPosition:
      transform.SetLocalPosition(value);
      break;
    case TweenProperty::LocalEuler:
      transform.SetLocalEulerAngles(value);
      break;
    case TweenProperty::LocalScale:
      transform.SetLocalScale(value);
      break;
  }
}

// The change from `from` to `to` degrees the short way round on each axis.
Vector3 ShortestEulerChange(const Vector3& from, Vector3 to) {
  Vector3 change;
  for (int i = 0; i < 3; ++i) {
    if (to[i] > 360.0f) to[i] = std::fmod(to[i], 360.0f);
    float c = to[i] - from[i];
    const float size = std::fabs(c);
    if (size > 180.0f) c = c > 0.0f ? -(360.0f - size) : 360.0f - size;
    change[i] = c;
  }
  return change;
}

// Punches and shakes run through `segments` legs. Punch legs and fading shake
// legs grow linearly longer, so the motion settles; this is where leg i ends,
// as a fraction of the whole.
float LegEnd(int i, int n, bool growing) {
  if (!growing) return static_cast<float>(i + 1) / static_cast<float>(n);
  return static_cast<float>((i + 1) * (i + 2)) / static_cast<float>(n * (n + 1));
}

// Where punch leg i ends, relative to the start: the punch, then alternating
// and shrinking back swings (scaled by elasticity), then the start itself.
Vector3 PunchPoint(const TweenData& t, int i) {
  const int n = t.segments;
  if (i >= n - 1) return Vector3{0.0f};
  if (i == 0) return t.strength;
  const float full = glm::length(t.strength);
  const float now = full - static_cast<float>(i) * (full / static_cast<float>(n));
  return (i & 1) != 0 ? -ClampMagnitude(t.strength, now * t.elasticity)
                      : ClampMagnitude(t.strength, now);
}

// Shake leg i runs from `before` to `at`. The legs come from the tween's own
// seed, replayed on each update, so a shake keeps no per-tween arrays.
void ShakeLeg(const TweenData& t, int i, Vector3& before, Vector3& at) {
  const int n = t.segments;
  RandomStream random(t.seed);
  const float r = t.randomness;
  const bool full = t.randomMode == ShakeRandomness::Full;
  auto turn = [&] { return full ? random.Range(-r, r) : random.Range(0.0f, r); };
  float angle = random.Range(0.0f, 360.0f);
  float magnitude = t.perAxis ? glm::length(t.strength) : t.strength.x;
  const float decay = magnitude / static_cast<float>(n);
  Vector3 caps = t.strength;
  Vector3 previous{0.0f};
  Vector3 current{0.0f};
  for (int j = 0; j <= i; ++j) {
    previous = current;
    if (j == n - 1) {
      current = Vector3{0.0f};
      break;
    }
    // Each leg heads roughly back across the start, turned by up to `randomness`.
    if (j > 0) angle = angle - 180.0f + turn();
    const Quaternion spin = AngleAxis(turn(), vec3::up);
    Vector3 to = spin * FromAngle(angle, magnitude);
    if (t.perAxis) {
      to = {ClampMagnitude(to, caps.x).x, ClampMagnitude(to, caps.y).y,
            ClampMagnitude(to, caps.z).z};
    }
    current = to;
    if (t.fadeOut) magnitude -= decay;
    if (t.perAxis) caps = ClampMagnitude(caps, magnitude);
  }
  before = previous;
  at = current;
}

// Offset from the start of a punch or shake at `fraction` of its loop.
Vector3 LegOffset(const TweenData& t, float fraction) {
  if (fraction >= 1.0f) return Vector3{0.0f};
  const int n = t.segments;
  const bool growing = t.kind == TweenKind::Punch || t.fadeOut;
  int i = 0;
  float start = 0.0f;
  float end = LegEnd(0, n, growing);
  while (fraction > end && i < n - 1) {
    start = end;
    ++i;
    end = LegEnd(i, n, growing);
  }
  Vector3 a;
  Vector3 b;
  if (t.kind == TweenKind::Punch) {
    a = i == 0 ? Vector3{0.0f} : PunchPoint(t, i - 1);
    b = PunchPoint(t, i);
  } else {
    ShakeLeg(t, i, a, b);
  }
  const float local = end > start ? (fraction - start) / (end - start) : 1.0f;
  return LerpExact(a, b, EvaluateEase(t.ease, local, t.overshoot));
}

void WriteFloat(TweenData& t, float value) {
  if (t.floatTarget != nullptr) {
    *t.floatTarget = value;
  } else {
    t.setter.As<void(float)>()(value);
  }
}

// EvaluateEase with the default curve taken first, so that the tween loop
// makes no call for it.
[[gnu::always_inline]] inline float PlainEase(Ease ease, float t, float overshoot) {
  if (ease != Ease::OutQuad) [[unlikely]] {  // TryRun records Unset as OutQuad
    return EvaluateEase(ease, t, overshoot);
  }
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -t * (t - 2.0f);
}

Vector3 Snapped(const Vector3& v, bool snapping) { return snapping ? glm::round(v) : v; }

}  // namespace

// Marks that an update or a callback is running: a killed tween's slot waits
// for the outermost one to end before it is reused.
class TweenManager::Busy {
 public:
  explicit Busy(TweenManager& m) : m_(m) { ++m_.depth_; }
  ~Busy() {
    if (--m_.depth_ == 0) m_.Flush();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  TweenManager& m_;
};

// --- Life ---------------------------------------------------------------------------

TweenManager::TweenManager(World& world) : world_(&world) {
  auto& registry = Registry();
  auto free = std::find(registry.begin() + 1, registry.end(), nullptr);
  if (free == registry.end()) {
    registry.push_back(this);
    id_ = static_cast<std::uint32_t>(registry.size() - 1);
  } else {
    *free = this;
    id_ = static_cast<std::uint32_t>(free - registry.begin());
  }
  FrameLoop& loop = world.GetFrameLoop();
  loop.Subscribe(FramePoint::Update, frame_order::kTween, [this] {
    const TimeState& time = world_->GetTime();
    Advance(UpdateType::Normal, time.deltaTime, time.unscaledDeltaTime);
  });
  loop.Subscribe(FramePoint::LateUpdate, frame_order::kTween, [this] {
    const TimeState& time = world_->GetTime();
    Advance(UpdateType::Late, time.deltaTime, time.unscaledDeltaTime);
  });
}

// The world is going away and its objects are gone: no callback may run now.
TweenManager::~TweenManager() { Registry()[id_] = nullptr; }

TweenManager* TweenManager::FromId(std::uint32_t id) {
  const auto& registry = Registry();
  return id < registry.size() ? registry[id] : nullptr;
}

TweenData* TweenManager::Resolve(const Tween& h) {
  if (h.manager_ != id_ || h.index_ >= Capacity()) return nullptr;
  TweenData& t = Slot(h.index_);
  if (!t.alive || t.serial != h.serial_) return nullptr;
  if (t.run != kNone) Settle(t.run);
  return &t;
}

const TweenData* TweenManager::Peek(const Tween& h) const {
  if (h.manager_ != id_ || h.index_ >= Capacity()) return nullptr;
  const TweenData& t = Slot(h.index_);
  return t.alive && t.serial == h.serial_ ? &t : nullptr;
}

TweenData* TweenManager::ResolveTopLevel(const Tween& h) {
  TweenData* t = Resolve(h);
  return t != nullptr && t->parent == kNone ? t : nullptr;
}

// --- Pool -----------------------------------------------------------------------------

TweenData& TweenManager::Allocate(TweenKind kind) {
  if (freeSlots_.empty()) Grow();
  const std::uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  TweenData& t = Slot(index);
  t.Reset(index);
  t.kind = kind;
  t.serial = NextSerial();
  t.alive = true;
  t.inList = true;
  t.listIndex = static_cast<std::uint32_t>(active_.size());
  active_.push_back(index);
  runs_.emplace_back();
  return t;
}

void TweenManager::Grow() {
  const auto base = static_cast<std::uint32_t>(Capacity());
  chunks_.push_back(std::make_unique<TweenData[]>(kChunkSize));
  for (std::uint32_t i = 0; i < kChunkSize; ++i) chunks_.back()[i].self = base + i;
  // Every list holds each slot at most once: with room for all of them, a warm
  // pool never allocates. Room doubles, so growing chunk by chunk copies each
  // list a logarithmic number of times rather than once per chunk.
  const std::size_t capacity = Capacity();
  auto reserve = [capacity](std::vector<std::uint32_t>& list) {
    if (list.capacity() < capacity) list.reserve(std::max(capacity, list.capacity() * 2));
  };
  reserve(freeSlots_);
  reserve(pendingFree_);
  reserve(active_);
  if (runs_.capacity() < capacity) runs_.reserve(std::max(capacity, runs_.capacity() * 2));
  for (std::uint32_t i = kChunkSize; i-- > 0;) freeSlots_.push_back(base + i);
}

void TweenManager::Flush() {
  if (depth_ > 0) return;
  // Destroying captured state may run user code that kills more tweens: those
  // join the list and go in the same loop.
  ++depth_;
  for (std::size_t i = 0; i < pendingFree_.size(); ++i) {
    const std::uint32_t index = pendingFree_[i];
    Slot(index).DropCallables();
    freeSlots_.push_back(index);
  }
  pendingFree_.clear();
  --depth_;
}

// Entries before the first that died or was nested stay where they are.
void TweenManager::Compact() {
  std::size_t kept = std::min<std::size_t>(firstDirty_, active_.size());
  for (std::size_t i = kept; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    TweenData& t = Slot(index);
    // Killing or nesting a tween settles it first: only live top-level ones run.
    if (!t.alive) {
      t.inList = false;
      pendingFree_.push_back(index);
    } else if (t.parent != kNone) {
      t.inList = false;
    } else {
      if (t.run != kNone) t.run = static_cast<std::uint32_t>(kept);
      t.listIndex = static_cast<std::uint32_t>(kept);
      runs_[kept] = runs_[i];
      active_[kept++] = index;
    }
  }
  active_.resize(kept);
  runs_.resize(kept);
  firstDirty_ = kNone;
}

void TweenManager::KillInternal(TweenData& t, bool fireOnKill) {
  if (!t.alive) return;
  if (t.run != kNone) Settle(t.run);
  t.alive = false;
  ++t.epoch;
  UpdateLateCount(t);
  KillChildren(t);
  if (t.inList) {
    MarkDirty(t);
  } else {
    pendingFree_.push_back(t.self);
  }
  if (fireOnKill) Fire<&TweenData::onKill>(t);
}

// Nested tweens die silently with their sequence.
void TweenManager::KillChildren(TweenData& t) {
  for (std::uint32_t c = t.firstChild; c != kNone;) {
    TweenData& child = Slot(c);
    c = child.nextSibling;
    child.alive = false;
    ++child.epoch;
    KillChildren(child);
    if (child.inList) {
      MarkDirty(child);
    } else {
      pendingFree_.push_back(child.self);
    }
  }
}

void TweenManager::UpdateLateCount(TweenData& t) {
  const bool late = t.alive && t.parent == kNone && t.updateType == UpdateType::Late;
  if (late == t.countedLate) return;
  t.countedLate = late;
  lateCount_ += late ? 1 : -1;
}

// The callback is moved out while it runs, so that it may replace itself (or
// anything else on its tween) safely. Fire calls this only for a set callback,
// so a clear hook bit leaves the callables' lines unread.
void TweenManager::RunCallback(TweenData& t, Tween::Callback TweenData::*callback) {
  Busy busy(*this);
  const std::uint32_t serial = t.serial;
  SmallFunction<void()> running = std::move(t.*callback);
  t.*callback = nullptr;
  try {
    running();
  } catch (const std::exception& e) {
    Log::Error("tween callback threw: ", e.what());
  } catch (...) {
    Log::Error("tween callback threw");
  }
  if (!(t.*callback) && t.serial == serial) t.*callback = std::move(running);
}

// --- Creation ---------------------------------------------------------------------------

template <class T>
Tween TweenManager::Value(TweenKind kind, SmallFunction<T()>&& getter,
                          SmallFunction<void(T)>&& setter, const Vector4& end, double scalarEnd,
                          float duration) {
  if (!getter || !setter) {
    Log::Error("tween: a value tween needs both a getter and a setter");
    return {};
  }
  TweenData& t = Allocate(kind);
  // Plain captures (pointers, numbers) need no destroying: dropping the slot
  // then never opens the lines they sit on.
  t.hasAccessors = !getter.TriviallyDestroyed() || !setter.TriviallyDestroyed();
  t.getter.Emplace<T()>(std::move(getter));
  t.setter.Emplace<void(T)>(std::move(setter));
  t.to = end;
  t.toScalar = scalarEnd;
  t.duration = std::max(0.0f, duration);
  return HandleOf(t);
}

Tween TweenManager::To(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float end,
                       float duration) {
  return Value<float>(TweenKind::Float, std::move(getter), std::move(setter), Vector4{0.0f}, end,
                      duration);
}

Tween TweenManager::To(float& value, float end, float duration) {
  TweenData& t = Allocate(TweenKind::Float);
  t.floatTarget = &value;
  t.toScalar = end;
  t.duration = std::max(0.0f, duration);
  return HandleOf(t);
}

Tween TweenManager::To(SmallFunction<int()> getter, SmallFunction<void(int)> setter, int end,
                       float duration) {
  return Value<int>(TweenKind::Int, std::move(getter), std::move(setter), Vector4{0.0f}, end,
                    duration);
}

Tween TweenManager::To(SmallFunction<Vector2()> getter, SmallFunction<void(Vector2)> setter,
                       Vector2 end, float duration) {
  return Value<Vector2>(TweenKind::Vector2, std::move(getter), std::move(setter),
                        Vector4{end, 0.0f, 0.0f}, 0.0, duration);
}

Tween TweenManager::To(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter,
                       Vector3 end, float duration) {
  return Value<Vector3>(TweenKind::Vector3, std::move(getter), std::move(setter),
                        Vector4{end, 0.0f}, 0.0, duration);
}

Tween TweenManager::To(SmallFunction<Color()> getter, SmallFunction<void(Color)> setter, Color end,
                       float duration) {
  return Value<Color>(TweenKind::Color, std::move(getter), std::move(setter), end.ToVector4(), 0.0,
                      duration);
}

TweenData& TweenManager::TargetTween(TweenKind kind, Object& target, float duration) {
  TweenData& t = Allocate(kind);
  t.target.Reset(&target);
  t.hasTarget = true;
  t.duration = std::max(0.0f, duration);
  return t;
}

Tween TweenManager::TransformTo(TweenProperty property, Transform& transform, const Vector3& end,
                                float duration, bool snapping, RotateMode mode) {
  TweenData& t = TargetTween(TweenKind::Transform, transform.GetSceneObject(), duration);
  t.property = property;
  t.to = Vector4{end, 0.0f};
  t.snapping = snapping;
  t.rotateMode = mode;
  return HandleOf(t);
}

Tween TweenManager::Punch(TweenProperty property, Transform& transform, const Vector3& punch,
                          float duration, int vibrato, float elasticity, bool snapping) {
  TweenData& t = TargetTween(TweenKind::Punch, transform.GetSceneObject(), duration);
  t.property = property;
  t.strength = punch;
  t.segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * t.duration));
  t.elasticity = Mathf::Clamp01(elasticity);
  t.snapping = snapping;
  return HandleOf(t);
}

Tween TweenManager::Shake(TweenProperty property, Transform& transform, float duration,
                          const Vector3& strength, bool perAxis, int vibrato, float randomness,
                          bool snapping, bool fadeOut, ShakeRandomness mode) {
  TweenData& t = TargetTween(TweenKind::Shake, transform.GetSceneObject(), duration);
  t.property = property;
  t.strength = strength;
  t.perAxis = perAxis;
  t.segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * t.duration));
  t.randomness = randomness;
  t.snapping = snapping;
  t.fadeOut = fadeOut;
  t.randomMode = mode;
  RandomStream& random = world_->GetRandom();
  t.seed = static_cast<std::uint64_t>(random.NextU32()) << 32 | random.NextU32();
  return HandleOf(t);
}

Tween TweenManager::GraphicColor(Graphic& graphic, const Color& end, float duration) {
  TweenData& t = TargetTween(TweenKind::GraphicColor, graphic, duration);
  t.to = end.ToVector4();
  return HandleOf(t);
}

Tween TweenManager::GraphicFade(Graphic& graphic, float alpha, float duration) {
  TweenData& t = TargetTween(TweenKind::GraphicFade, graphic, duration);
  t.toScalar = alpha;
  return HandleOf(t);
}

Tween TweenManager::Sequence() {
  TweenData& t = Allocate(TweenKind::Sequence);
  t.ease = Ease::Linear;
  return HandleOf(t);
}

Tween TweenManager::DelayedCall(float delay, SmallFunction<void()> callback, bool ignoreTimeScale) {
  TweenData& t = Allocate(TweenKind::Sequence);
  t.ease = Ease::Linear;
  t.duration = std::max(0.0f, delay);
  t.onStepComplete = std::move(callback);
  t.hooks |= TweenData::kOnStepComplete;
  t.ignoreTimeScale = ignoreTimeScale;
  return HandleOf(t);
}

// --- Many at once -----------------------------------------------------------------------

int TweenManager::Kill(const Object& target, bool complete) {
  Busy busy(*this);
  int killed = 0;
  // Tweens created by callbacks on the way are left alone.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& t = Slot(active_[i]);
    if (!t.alive || t.parent != kNone || !t.hasTarget || t.target.Get() != &target) continue;
    Tween h = HandleOf(t);
    Kill(h, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  Busy busy(*this);
  int killed = 0;
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& t = Slot(active_[i]);
    if (!t.alive || t.parent != kNone) continue;
    Tween h = HandleOf(t);
    Kill(h, complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
  for (const std::uint32_t index : active_) {
    const TweenData& t = Slot(index);
    if (t.alive && t.parent == kNone && t.hasTarget && t.playing && !t.complete &&
        t.target.Get() == &target) {
      return true;
    }
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const std::uint32_t index : active_) {
    const TweenData& t = Slot(index);
    if (t.alive && t.parent == kNone) ++n;
  }
  return n;
}

// --- Frame ------------------------------------------------------------------------------

// Most frames of most tweens: a plain running float tween moving on inside the
// loop it is in. It has no loop change, end or callback to weigh, so it writes
// and is done; the general path would do exactly the same for it (see Step,
// TweenerGoto, Split). False: the general path decides.
[[gnu::always_inline]] inline bool TweenManager::StepRun(TweenRun& r, double dt) {
  const double position = r.position + dt;
  // EnterLoop keeps the position at or past loopStart, so moving on at all
  // keeps the local time above 0, and `limit` holds both the loop's and the
  // tween's end.
  if (!(position > r.position && position <= r.limit)) return false;
  float fraction = static_cast<float>((position - r.loopStart) * r.invDuration);
  if ((r.state & TweenRun::kBackwards) != 0) fraction = 1.0f - fraction;
  const float e = PlainEase(r.ease, fraction, r.overshoot);
  const double from = r.from;
  const double to = r.to;
  double value = LerpExact(from, to, e);
  if ((r.state & TweenRun::kIncremental) != 0) value += (to - from) * 0.0;
  r.position = position;
  WriteRun(r, static_cast<float>(value));
  return true;
}

// What the slot's WriteFloat does, through the record's copies.
[[gnu::always_inline]] inline void TweenManager::WriteRun(TweenRun& r, float v) {
  // `out` is an address (of the float or of the setter's callable) unless it
  // holds the callable itself.
  unsigned char* out;
  std::memcpy(&out, r.out, sizeof(out));
  if ((r.state & TweenRun::kFloatTarget) != 0) {
    std::memcpy(out, &v, sizeof(v));
    return;
  }
  if ((r.state & TweenRun::kOwnCopy) != 0) out = r.out;
  r.write(out, v);
}

namespace {

// A dormant record keeps copies of the tween's handles where the timeline
// would be: a pass then checks them without opening the slot.
constexpr std::size_t kWatchAt = offsetof(TweenRun, position);
static_assert(std::is_trivially_copyable_v<Handle<Object>> &&
              std::is_trivially_copyable_v<Handle<SceneObject>>);
static_assert(sizeof(Handle<Object>) + sizeof(Handle<SceneObject>) <=
              offsetof(TweenRun, from) - kWatchAt);

void StoreWatch(TweenRun& r, const TweenData& t) {
  auto* bytes = reinterpret_cast<unsigned char*>(&r) + kWatchAt;
  std::memcpy(bytes, &t.target, sizeof(t.target));
  std::memcpy(bytes + sizeof(t.target), &t.link, sizeof(t.link));
  r.watched = static_cast<std::uint8_t>((t.hasTarget ? TweenRun::kWatchTarget : 0) |
                                        (t.hasLink ? TweenRun::kWatchLink : 0));
}

// TargetsAlive for a dormant record.
bool WatchAlive(const TweenRun& r) {
  if (r.watched == 0) return true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r) + kWatchAt;
  Handle<Object> target;
  Handle<SceneObject> link;
  std::memcpy(&target, bytes, sizeof(target));
  std::memcpy(&link, bytes + sizeof(target), sizeof(link));
  return ((r.watched & TweenRun::kWatchLink) == 0 || link.Get() != nullptr) &&
         ((r.watched & TweenRun::kWatchTarget) == 0 || target.Get() != nullptr);
}

// The next double below a finite one, without a call into the maths library.
double NextBelow(double x) {
  if (x == 0.0) return -std::numeric_limits<double>::denorm_min();
  // memcpy rather than std::bit_cast, which the browser build's library lacks.
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof(bits));
  bits = x > 0.0 ? bits - 1 : bits + 1;
  double below;
  std::memcpy(&below, &bits, sizeof(below));
  return below;
}

// The largest position at or below `guess` for which `inside` holds, or NaN
// when a few steps down find none; `inside` must only ever turn false upwards.
template <class Inside>
double LastInside(double guess, Inside inside) {
  for (int i = 0; i < 16; ++i) {
    if (inside(guess)) return guess;
    guess = NextBelow(guess);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

bool IsFloat(double v) { return static_cast<double>(static_cast<float>(v)) == v; }

}  // namespace

// A running tween moving on into a later loop, with no step callback to fire:
// what Step and TweenerGoto would do for it, without their general checks (its
// record being on says they pass), and it stays in its record. False, with
// nothing changed: the general path decides, as it does for every end.
bool TweenManager::WrapRun(std::uint32_t run, double dt) {
  TweenData& t = Slot(active_[run]);
  if (t.loopType == LoopType::Incremental || (t.hooks & TweenData::kOnStepComplete) != 0) {
    return false;
  }
  TweenRun& r = runs_[run];
  const double position = r.position + dt;
  if (!(position > r.position) || position > FullDuration(t) - kTimeEpsilon) return false;
  const LoopPoint p = Split(t, position);
  if (p.end) return false;
  const int previousLoops = t.completedLoops;
  r.position = position;  // the record still holds the position while the setter runs
  t.completedLoops = p.loop;
  float fraction = static_cast<float>(p.local * t.invDuration);  // TryRun saw a duration
  if (t.loopType == LoopType::Yoyo && (p.loop & 1) != 0) fraction = 1.0f - fraction;
  const float e = EvaluateEase(t.ease, fraction, t.overshoot);
  WriteRun(r, static_cast<float>(LerpExact(t.fromScalar, t.toScalar, e) +
                                 (t.toScalar - t.fromScalar) * 0.0f));
  // The setter may have settled it, or more; from here on as TweenerGoto goes on.
  FireLoopCallbacks(t, previousLoops, false, Mode::Update);
  if (t.alive && t.complete && t.autoKill) KillInternal(t, true);
  if (t.run != run) {
    TryRun(run);
  } else if (!EnterLoop(runs_[run], t)) {
    Settle(run);
  }
  return true;
}

// Hands the position back to the slot: from here on the slot is the tween.
void TweenManager::Settle(std::uint32_t run) {
  TweenRun& r = runs_[run];
  TweenData& t = Slot(active_[run]);
  if ((r.state & TweenRun::kOn) != 0) t.position = r.position;
  t.run = kNone;
  r.state = 0;
}

// Sets the record up for the loop the tween is in, at the record's position;
// false when that loop is not for the tight loop.
bool TweenManager::EnterLoop(TweenRun& r, const TweenData& t) {
  // Later incremental loops add an offset: those stay on the general path.
  const int loop = t.completedLoops;
  if (t.loopType == LoopType::Incremental && loop != 0) return false;
  // The same sums as Split and Apply make, so that both paths agree exactly.
  const double loopStart = loop * t.duration;
  const double duration = t.duration;
  if (!std::isfinite(loopStart) || !std::isfinite(duration) || !(r.position >= loopStart)) {
    return false;
  }
  // Split's test for staying in the loop, which only ever fails further on;
  // with the tween's own end (Step's clamp) it makes the one limit.
  double limit = LastInside(loopStart + duration - kTimeEpsilon, [&](double position) {
    return (position - loopStart) + kTimeEpsilon < duration;
  });
  if (t.loops >= 0) limit = std::min(limit, FullDuration(t) - kTimeEpsilon);
  if (!(limit > r.position)) return false;  // NaN included
  r.loopStart = loopStart;
  r.limit = limit;
  r.state = static_cast<std::uint8_t>(r.state & ~TweenRun::kBackwards);
  if (t.loopType == LoopType::Yoyo && (loop & 1) != 0) r.state |= TweenRun::kBackwards;
  return true;
}

// After a general step: a tween that has become plain and running moves to the
// tight loop, and one left paused or complete waits in its record.
void TweenManager::TryRun(std::uint32_t run) {
  TweenData& t = Slot(active_[run]);
  if (t.run != kNone || !t.alive || t.parent != kNone) return;
  TweenRun& r = runs_[run];
  const std::uint8_t late = t.updateType == UpdateType::Late ? TweenRun::kLate : 0;
  if (!t.playing || t.complete) {
    // All Step does for it is checking the target and the link.
    StoreWatch(r, t);
    r.state = TweenRun::kDormant | late;
    t.run = run;
    return;
  }
  if (t.kind != TweenKind::Float || !t.delayComplete || !t.startupDone || !t.started ||
      !t.applied || t.hasTarget || t.hasLink || HasCallback<&TweenData::onUpdate>(t) ||
      !(t.duration > 0.0) || !IsFloat(t.fromScalar) || !IsFloat(t.toScalar)) {
    return;
  }
  std::uint8_t state = TweenRun::kOn | late;
  if (t.floatTarget != nullptr) {
    std::memcpy(r.out, &t.floatTarget, sizeof(t.floatTarget));
    state |= TweenRun::kFloatTarget;
  } else {
    const SmallFunction<void(float)>& setter = t.setter.As<void(float)>();
    r.write = setter.GetInvoker();
    const std::size_t size = setter.PlainCopySize();
    if (size > 0 && size <= sizeof(r.out)) {
      // The whole word: a fixed-size copy needs no call, and the storage is larger.
      std::memcpy(r.out, setter.Storage(), sizeof(r.out));
      state |= TweenRun::kOwnCopy;
    } else {
      unsigned char* callable = setter.Storage();
      std::memcpy(r.out, &callable, sizeof(callable));
    }
  }
  if (t.ignoreTimeScale) state |= TweenRun::kUnscaled;
  if (t.loopType == LoopType::Incremental) state |= TweenRun::kIncremental;
  r.state = state;
  r.position = t.position;
  if (!EnterLoop(r, t)) {
    r.state = 0;
    return;
  }
  r.invDuration = t.invDuration;
  r.from = static_cast<float>(t.fromScalar);
  r.to = static_cast<float>(t.toScalar);
  r.overshoot = t.overshoot;
  r.ease = t.ease == Ease::Unset ? Ease::OutQuad : t.ease;  // the same curve
  t.run = run;
}

void TweenManager::Advance(UpdateType type, float deltaTime, float unscaledDeltaTime) {
  if (depth_ > 0) return;  // never from inside a tween callback
  if (type == UpdateType::Late && lateCount_ == 0) return;
  {
    Busy busy(*this);
    const std::uint8_t late = type == UpdateType::Late ? TweenRun::kLate : 0;
    const double dts[2] = {deltaTime, unscaledDeltaTime};  // by the kUnscaled bit
    // Tweens created during the pass are appended and wait for the next one.
    const auto count = static_cast<std::uint32_t>(active_.size());
    for (std::uint32_t i = 0; i < count; ++i) {
      {
        TweenRun& r = runs_[i];
        if ((r.state & (TweenRun::kOn | TweenRun::kLate)) == (TweenRun::kOn | late)) [[likely]] {
          const double dt = dts[(r.state / TweenRun::kUnscaled) & 1];
          if (StepRun(r, dt)) continue;
          if (WrapRun(i, dt)) {
            TryRun(i);
            continue;
          }
          Settle(i);
        } else if (r.state != 0) {
          if ((r.state & TweenRun::kLate) != late) continue;
          if ((r.state & TweenRun::kDormant) != 0 && WatchAlive(r)) continue;
          Settle(i);
        }
      }
      // Slots are scattered over the chunks in creation order: ask for the
      // ones a few steps ahead while this one is worked on.
      if (i + kPrefetchAhead < count && runs_[i + kPrefetchAhead].state == 0) {
        __builtin_prefetch(&Slot(active_[i + kPrefetchAhead]));
      }
      TweenData& t = Slot(active_[i]);
      if (!t.alive || t.parent != kNone || t.updateType != type) continue;
      Step(t, t.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
      TryRun(i);  // runs_ may have moved: a callback may have grown the pool
    }
  }
  if (firstDirty_ != kNone) {
    Compact();
    Flush();
  }
}

void TweenManager::Step(TweenData& t, double dt) {
  if (!TargetsAlive(t)) {
    KillInternal(t, true);
    return;
  }
  if (!t.playing || t.complete) return;
  if (!t.delayComplete) {
    t.elapsedDelay += dt;
    if (t.elapsedDelay + kTimeEpsilon < t.delay) return;
    dt = std::max(0.0, t.elapsedDelay - t.delay);  // the rest of the frame plays
    t.elapsedDelay = t.delay;
    t.delayComplete = true;
  }
  if (!t.startupDone && !Startup(t)) {
    KillInternal(t, true);
    return;
  }
  if (!t.started) {
    t.started = true;
    const std::uint32_t epoch = t.epoch;
    Fire<&TweenData::onStart>(t);
    if (!t.alive || t.epoch != epoch || !t.playing) return;
  }
  const double full = FullDuration(t);
  double position = t.position + dt;
  if (position > full - kTimeEpsilon) position = full;
  GotoTop(t, position, Mode::Update);
}

// Reads the start values; false when the target is gone.
bool TweenManager::Startup(TweenData& t) {
  switch (t.kind) {
    case TweenKind::Float:
      t.fromScalar = t.floatTarget != nullptr ? *t.floatTarget : t.getter.As<float()>()();
      if (t.relative) t.toScalar += t.fromScalar;
      break;
    case TweenKind::Int:
      t.fromScalar = t.getter.As<int()>()();
      if (t.relative) t.toScalar += t.fromScalar;
      break;
    case TweenKind::Vector2: {
      const Vector2 v = t.getter.As<Vector2()>()();
      t.from = Vector4{v, 0.0f, 0.0f};
      if (t.relative) t.to += t.from;
      break;
    }
    case TweenKind::Vector3:
      t.from = Vector4{t.getter.As<Vector3()>()(), 0.0f};
      if (t.relative) t.to += t.from;
      break;
    case TweenKind::Color:
      t.from = t.getter.As<Color()>()().ToVector4();
      if (t.relative) t.to += t.from;
      break;
    case TweenKind::Transform:
    case TweenKind::Punch:
    case TweenKind::Shake: {
      auto* object = static_cast<SceneObject*>(t.target.Get());
      if (object == nullptr) return false;
      const Vector3 from = ReadProperty(object->GetTransform(), t.property);
      t.from = Vector4{from, 0.0f};
      if (t.kind != TweenKind::Transform) break;
      if (t.relative) {
        t.to += t.from;
      } else if (t.property == TweenProperty::LocalEuler && t.rotateMode == RotateMode::Fast) {
        t.to = Vector4{from + ShortestEulerChange(from, Vector3{t.to}), 0.0f};
      }
      break;
    }
    case TweenKind::GraphicColor:
    case TweenKind::GraphicFade: {
      auto* graphic = static_cast<Graphic*>(t.target.Get());
      if (graphic == nullptr) return false;
      t.from = graphic->GetColor().ToVector4();
      t.fromScalar = t.from.a;
      if (t.relative) {
        t.to += t.from;
        t.toScalar += t.fromScalar;
      }
      break;
    }
    case TweenKind::Sequence: {
      // Children run in timeline order; ties keep the order they were added in.
      std::uint32_t sorted = kNone;
      std::uint32_t sortedLast = kNone;
      for (std::uint32_t c = t.firstChild; c != kNone;) {
        TweenData& child = Slot(c);
        const std::uint32_t next = child.nextSibling;
        std::uint32_t after = sortedLast;
        while (after != kNone && Slot(after).seqStart > child.seqStart)
          after = Slot(after).prevSibling;
        child.prevSibling = after;
        child.nextSibling = after == kNone ? sorted : Slot(after).nextSibling;
        if (after == kNone) {
          sorted = c;
        } else {
          Slot(after).nextSibling = c;
        }
        if (child.nextSibling == kNone) {
          sortedLast = c;
        } else {
          Slot(child.nextSibling).prevSibling = c;
        }
        c = next;
      }
      t.firstChild = sorted;
      t.lastChild = sortedLast;
      break;
    }
    case TweenKind::Callback:
      break;
  }
  if (!t.alive) return false;  // a getter killed it
  if (t.speedBased && t.parent == kNone) {
    double distance = 0.0;
    switch (t.kind) {
      case TweenKind::Float:
      case TweenKind::Int:
      case TweenKind::GraphicFade:
        distance = std::fabs(t.toScalar - t.fromScalar);
        break;
      case TweenKind::Vector2:
      case TweenKind::Vector3:
      case TweenKind::Color:
      case TweenKind::Transform:
      case TweenKind::GraphicColor:
        distance = glm::length(t.to - t.from);
        break;
      default:
        distance = t.duration;  // no distance to speak of: the speed reads as seconds
        break;
    }
    t.duration = t.duration > 0.0 ? distance / t.duration : 0.0;
  }
  t.invDuration = t.duration > 0.0 ? 1.0 / t.duration : 0.0;
  t.startupDone = true;
  return true;
}

void TweenManager::GotoTop(TweenData& t, double position, Mode mode) {
  const bool outerLost = targetLost_;
  targetLost_ = false;
  Goto(t, position, mode);
  const bool lost = targetLost_;
  targetLost_ = outerLost;
  if (!t.alive) return;
  if (lost) {
    KillInternal(t, true);
  } else if (t.complete && t.autoKill && mode != Mode::Silent) {
    KillInternal(t, true);
  }
}

void TweenManager::Goto(TweenData& t, double position, Mode mode) {
  if (t.kind == TweenKind::Sequence) {
    SequenceGoto(t, position, mode);
  } else {
    TweenerGoto(t, position, mode);
  }
}

void TweenManager::GotoChild(TweenData& child, double position, Mode mode) {
  if (!TargetsAlive(child) || (!child.startupDone && !Startup(child))) {
    targetLost_ = true;
    return;
  }
  if (mode != Mode::Silent && !child.started) {
    child.started = true;
    Fire<&TweenData::onStart>(child);
    if (!child.alive) return;
  }
  Goto(child, position, mode);
}

void TweenManager::TweenerGoto(TweenData& t, double position, Mode mode) {
  if (t.applied && position == t.position) return;
  const int previousLoops = t.completedLoops;
  const bool wasComplete = t.complete;
  t.position = position;
  const LoopPoint p = Split(t, position);
  t.completedLoops = p.end ? std::max(t.loops, 1) : p.loop;
  t.complete = p.end;
  float fraction = p.end || t.duration <= 0.0 ? 1.0f : static_cast<float>(p.local * t.invDuration);
  if (t.loopType == LoopType::Yoyo && (p.loop & 1) != 0) fraction = 1.0f - fraction;
  Apply(t, fraction, t.loopType == LoopType::Incremental ? p.loop : 0);
  if (targetLost_) return;
  t.applied = true;
  FireLoopCallbacks(t, previousLoops, wasComplete, mode);
}

void TweenManager::FireLoopCallbacks(TweenData& t, int previousLoops, bool wasComplete, Mode mode) {
  if (mode == Mode::Silent) return;
  const bool completing = t.complete && !wasComplete;
  const bool updates = HasCallback<&TweenData::onUpdate>(t);
  if (!updates && t.completedLoops == previousLoops && !completing) return;
  const std::uint32_t epoch = t.epoch;
  auto stillOn = [&] { return t.alive && t.epoch == epoch; };
  Fire<&TweenData::onUpdate>(t);
  for (int loop = previousLoops; loop < t.completedLoops && stillOn(); ++loop) {
    Fire<&TweenData::onStepComplete>(t);
  }
  if (stillOn() && completing) Fire<&TweenData::onComplete>(t);
}

void TweenManager::SequenceGoto(TweenData& s, double position, Mode mode) {
  if (s.applied && position == s.position) return;
  const double previous = s.position;
  const bool wasComplete = s.complete;
  const std::uint32_t epoch = s.epoch;
  auto stillOn = [&] { return s.alive && s.epoch == epoch && !targetLost_; };
  LoopPoint a = Split(s, previous);
  const LoopPoint b = Split(s, position);
  s.position = position;
  s.completedLoops = b.end ? std::max(s.loops, 1) : b.loop;
  s.complete = b.end;
  bool inclusive = !s.applied;  // callbacks at the very start still owed

  if (position < previous && a.loop != b.loop) {
    // Back across loops: rewind to the start, then play forward to the target.
    Cycle(s, Mapped(s, a), 0.0, Mode::Silent, false);
    a = {0, 0.0, false};
    inclusive = true;
  }
  if (stillOn() && a.loop == b.loop) {
    Cycle(s, Mapped(s, a), Mapped(s, b), mode, inclusive);
  } else if (stillOn()) {
    Cycle(s, Mapped(s, a), Mapped(s, {a.loop, s.duration, false}), mode, inclusive);
    for (int loop = a.loop + 1; loop <= b.loop && stillOn(); ++loop) {
      if (mode != Mode::Silent) {
        Fire<&TweenData::onStepComplete>(s);
        if (!stillOn()) return;
      }
      const double local = loop == b.loop ? b.local : s.duration;
      if (s.loopType == LoopType::Yoyo) {
        Cycle(s, Mapped(s, {loop, 0.0, false}), Mapped(s, {loop, local, false}), mode, true);
      } else {
        Cycle(s, s.duration, 0.0, Mode::Silent, false);
        if (stillOn()) Cycle(s, 0.0, local, mode, true);
      }
    }
  }
  if (!stillOn()) return;
  // Moved back to the start: the next forward move fires the start callbacks again.
  s.applied = position > 0.0 || previous <= 0.0;
  if (mode == Mode::Silent) return;
  Fire<&TweenData::onUpdate>(s);
  if (!stillOn() || !s.complete || wasComplete) return;
  Fire<&TweenData::onStepComplete>(s);
  if (stillOn()) Fire<&TweenData::onComplete>(s);
}

// Moves a sequence's children from timeline time `from` to `to` within one loop:
// forwards in timeline order, backwards in reverse order. `inclusive` also fires
// callbacks placed exactly at `from`.
void TweenManager::Cycle(TweenData& s, double from, double to, Mode mode, bool inclusive) {
  if (from == to && !inclusive) return;
  const std::uint32_t epoch = s.epoch;
  auto stillOn = [&] { return s.alive && s.epoch == epoch && !targetLost_; };
  if (to >= from) {
    for (std::uint32_t c = s.firstChild; c != kNone && stillOn();) {
      TweenData& child = Slot(c);
      c = child.nextSibling;
      const double start = child.seqStart;
      const double end = child.seqEnd;
      // Children are in timeline order since the sequence started: none from
      // here on begins by `to`.
      if (start > to) break;
      if (child.kind == TweenKind::Callback) {
        if (mode == Mode::Update && (start > from || (inclusive && start == from)) && start <= to) {
          Fire<&TweenData::onComplete>(child);
        }
        continue;
      }
      if ((start > 0.0 && end <= from) || (start <= 0.0 && end < from)) continue;
      const double local =
          to + kTimeEpsilon >= end ? FullDuration(child) : std::max(0.0, to - start);
      GotoChild(child, local, mode);
    }
  } else {
    for (std::uint32_t c = s.lastChild; c != kNone && stillOn();) {
      TweenData& child = Slot(c);
      c = child.prevSibling;
      if (child.kind == TweenKind::Callback || !child.startupDone) continue;
      if (child.seqEnd < to || child.seqStart > from) continue;
      GotoChild(child, std::max(0.0, to - child.seqStart), mode);
    }
  }
}

void TweenManager::Apply(TweenData& t, float fraction, int increments) {
  const float e = EvaluateEase(t.ease, fraction, t.overshoot);
  const auto inc = static_cast<float>(increments);
  if (t.hasTarget && t.target.Get() == nullptr) {
    targetLost_ = true;
    return;
  }
  switch (t.kind) {
    case TweenKind::Float: {
      const double v = LerpExact(t.fromScalar, t.toScalar, e) + (t.toScalar - t.fromScalar) * inc;
      WriteFloat(t, static_cast<float>(v));
      break;
    }
    case TweenKind::Int: {
      const double v = LerpExact(t.fromScalar, t.toScalar, e) + (t.toScalar - t.fromScalar) * inc;
      t.setter.As<void(int)>()(static_cast<int>(std::lround(v)));
      break;
    }
    case TweenKind::Vector2: {
      const Vector4 v = LerpExact(t.from, t.to, e) + (t.to - t.from) * inc;
      t.setter.As<void(Vector2)>()(Vector2{v.x, v.y});
      break;
    }
    case TweenKind::Vector3: {
      const Vector4 v = LerpExact(t.from, t.to, e) + (t.to - t.from) * inc;
      t.setter.As<void(Vector3)>()(Vector3{v});
      break;
    }
    case TweenKind::Color: {
      const Vector4 v = LerpExact(t.from, t.to, e) + (t.to - t.from) * inc;
      t.setter.As<void(Color)>()(Color{v.r, v.g, v.b, v.a});
      break;
    }
    case TweenKind::Transform: {
      const Vector4 v = LerpExact(t.from, t.to, e) + (t.to - t.from) * inc;
      auto* object = static_cast<SceneObject*>(t.target.Get());
      WriteProperty(object->GetTransform(), t.property, Snapped(Vector3{v}, t.snapping));
      break;
    }
    case TweenKind::Punch:
    case TweenKind::Shake: {
      auto* object = static_cast<SceneObject*>(t.target.Get());
      const Vector3 v = Vector3{t.from} + LegOffset(t, fraction);
      WriteProperty(object->GetTransform(), t.property, Snapped(v, t.snapping));
      break;
    }
    case TweenKind::GraphicColor: {
      const Vector4 v = LerpExact(t.from, t.to, e) + (t.to - t.from) * inc;
      static_cast<Graphic*>(t.target.Get())->SetColor(Color{v.r, v.g, v.b, v.a});
      break;
    }
    case TweenKind::GraphicFade: {
      auto* graphic = static_cast<Graphic*>(t.target.Get());
      Color c = graphic->GetColor();
      c.a = static_cast<float>(LerpExact(t.fromScalar, t.toScalar, e) +
                               (t.toScalar - t.fromScalar) * inc);
      graphic->SetColor(c);
      break;
    }
    case TweenKind::Sequence:
    case TweenKind::Callback:
      break;
  }
}

// --- Handle operations ----------------------------------------------------------------------

void TweenManager::Play(const Tween& h, bool play) {
  if (TweenData* t = ResolveTopLevel(h)) t->playing = play;
}

void TweenManager::Restart(const Tween& h, bool includeDelay, float changeDelayTo, bool play) {
  Busy busy(*this);
  TweenData* t = ResolveTopLevel(h);
  if (t == nullptr) return;
  if (!TargetsAlive(*t)) {
    KillInternal(*t, true);
    return;
  }
  ++t->epoch;
  if (includeDelay) {
    if (changeDelayTo >= 0.0f) t->delay = changeDelayTo;
    t->elapsedDelay = 0.0;
    t->delayComplete = t->delay <= 0.0;
  } else {
    t->elapsedDelay = t->delay;
    t->delayComplete = true;
  }
  if (t->startupDone) {
    GotoTop(*t, 0.0, Mode::Silent);
    if (!t->alive) return;
  }
  t->complete = false;
  t->completedLoops = 0;
  if (t->kind == TweenKind::Sequence) t->applied = false;
  t->playing = play;
}

void TweenManager::Complete(const Tween& h) {
  Busy busy(*this);
  TweenData* t = ResolveTopLevel(h);
  if (t == nullptr || t->loops < 0) return;
  if (!TargetsAlive(*t)) {
    KillInternal(*t, true);
    return;
  }
  const std::uint32_t epoch = ++t->epoch;
  t->delayComplete = true;
  if (!t->startupDone && !Startup(*t)) {
    KillInternal(*t, true);
    return;
  }
  if (!t->started) {
    t->started = true;
    Fire<&TweenData::onStart>(*t);
    if (!t->alive || t->epoch != epoch) return;
  }
  GotoTop(*t, FullDuration(*t), Mode::Jump);
}

void TweenManager::Kill(const Tween& h, bool complete) {
  Busy busy(*this);
  if (complete) Complete(h);
  if (TweenData* t = ResolveTopLevel(h)) KillInternal(*t, true);
}

void TweenManager::Goto(const Tween& h, float position, bool andPlay) {
  Busy busy(*this);
  TweenData* t = ResolveTopLevel(h);
  if (t == nullptr) return;
  if (!TargetsAlive(*t)) {
    KillInternal(*t, true);
    return;
  }
  ++t->epoch;
  t->delayComplete = true;
  if (!t->startupDone && !Startup(*t)) {
    KillInternal(*t, true);
    return;
  }
  const double target = std::clamp(static_cast<double>(position), 0.0, FullDuration(*t));
  GotoTop(*t, target, Mode::Jump);
  if (t->alive) t->playing = andPlay;
}

void TweenManager::SetUpdate(const Tween& h, UpdateType type, bool ignoreTimeScale) {
  TweenData* t = ResolveTopLevel(h);
  if (t == nullptr) return;
  t->updateType = type;
  t->ignoreTimeScale = ignoreTimeScale;
  UpdateLateCount(*t);
}

bool TweenManager::Nest(TweenData& s, TweenData& c, double at, bool atFront) {
  if (&c == &s || c.parent != kNone || c.startupDone || c.started) return false;
  for (std::uint32_t p = s.parent; p != kNone; p = Slot(p).parent) {
    if (p == c.self) return false;
  }
  if (c.loops < 0) {
    Log::Warning("tween: endless loops inside a sequence play once");
    c.loops = 1;
  }
  c.speedBased = false;
  const double span = c.delay + FullDuration(c);
  if (atFront) {
    for (std::uint32_t i = s.firstChild; i != kNone; i = Slot(i).nextSibling) {
      Slot(i).seqStart += span;
      Slot(i).seqEnd += span;
    }
    s.duration += span;
    at = 0.0;
  }
  // The tween's delay becomes the gap before it.
  c.seqStart = at + c.delay;
  c.seqEnd = c.seqStart + FullDuration(c);
  c.delay = 0.0;
  c.elapsedDelay = 0.0;
  c.delayComplete = true;
  c.playing = true;
  s.duration = std::max(s.duration, c.seqEnd);
  s.lastInsert = c.seqStart;
  c.parent = s.self;
  if (atFront) {
    c.nextSibling = s.firstChild;
    if (s.firstChild != kNone) Slot(s.firstChild).prevSibling = c.self;
    s.firstChild = c.self;
    if (s.lastChild == kNone) s.lastChild = c.self;
  } else {
    c.prevSibling = s.lastChild;
    if (s.lastChild != kNone) Slot(s.lastChild).nextSibling = c.self;
    s.lastChild = c.self;
    if (s.firstChild == kNone) s.firstChild = c.self;
  }
  if (c.inList) MarkDirty(c);
  UpdateLateCount(c);
  return true;
}

void TweenManager::Insert(const Tween& sequence, double at, const Tween& child, bool atFront) {
  TweenData* s = Resolve(sequence);
  TweenData* c = Resolve(child);
  if (s == nullptr || c == nullptr) return;
  if (s->kind != TweenKind::Sequence || s->startupDone) {
    Log::Warning("tween: only a sequence that has not started yet takes tweens");
    return;
  }
  if (at < 0.0) at = 0.0;
  if (!Nest(*s, *c, at, atFront)) {
    Log::Warning("tween: a tween joins a sequence only before it starts and if it is in none");
  }
}

void TweenManager::InsertCallback(const Tween& sequence, double at,
                                  SmallFunction<void()> callback) {
  TweenData* s = Resolve(sequence);
  if (s == nullptr) return;
  if (s->kind != TweenKind::Sequence || s->startupDone) {
    Log::Warning("tween: only a sequence that has not started yet takes callbacks");
    return;
  }
  const std::uint32_t sequenceIndex = s->self;
  TweenData& c = Allocate(TweenKind::Callback);  // may add a chunk; slots stay put
  TweenData& seq = Slot(sequenceIndex);
  c.onComplete = std::move(callback);
  c.hooks |= TweenData::kOnComplete;
  c.seqStart = c.seqEnd = std::max(0.0, at);
  c.startupDone = true;
  c.parent = sequenceIndex;
  c.prevSibling = seq.lastChild;
  if (seq.lastChild != kNone) Slot(seq.lastChild).nextSibling = c.self;
  seq.lastChild = c.self;
  if (seq.firstChild == kNone) seq.firstChild = c.self;
  seq.duration = std::max(seq.duration, c.seqStart);
  MarkDirty(c);
}

void TweenManager::AddInterval(const Tween& sequence, double seconds, bool atFront) {
  TweenData* s = Resolve(sequence);
  if (s == nullptr || s->kind != TweenKind::Sequence || s->startupDone || seconds <= 0.0) return;
  if (atFront) {
    for (std::uint32_t i = s->firstChild; i != kNone; i = Slot(i).nextSibling) {
      Slot(i).seqStart += seconds;
      Slot(i).seqEnd += seconds;
    }
    s->lastInsert += seconds;
  }
  s->duration += seconds;
}

}  // namespace engine
