/*
 * Turns calls on a Tween handle into work on the slot it refers to. A call looks up the manager by
 * id, then usually the slot; if either lookup gives null, queries answer false or zero and setup
 * calls just return the handle. Most setup methods write the slot's fields directly, while control
 * and sequence building, which affect more than one field or tween, are passed to the manager.
 * Setup returns a copy of the same handle, so chained calls keep addressing one tween.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <limits>

#include "engine/tween/TweenManager.hpp"

namespace engine {

const TweenFields TweenData::kFreshFields{};
const TweenShape TweenData::kFreshShape{};

TweenManager* Tween::Manager() const { return TweenManager::FromId(manager_); }

// For callers that write to the slot or read `position`. While a tween waits in a TweenRun, the
// slot's position is stale and the record works from its own copies of the ends and ease, so a
// plain lookup is not enough here.
TweenData* Tween::Data() const {
  TweenManager* m = Manager();
  return m != nullptr ? m->Resolve(*this) : nullptr;
}

// Enough for flags, loop counts and durations, which the slot still owns while a TweenRun drives
// the tween; reading `position` through it could give an old value.
const TweenData* Tween::Peek() const {
  const TweenManager* m = Manager();
  return m != nullptr ? m->Peek(*this) : nullptr;
}

// --- State ------------------------------------------------------------------------

bool Tween::IsActive() const { return Peek() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenData* t = Peek();
  return t != nullptr && t->playing && !t->complete;
}

bool Tween::IsComplete() const {
  const TweenData* t = Peek();
  return t != nullptr && t->complete;
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenData* t = Data();
  if (t == nullptr) return 0.0f;
  if (includeLoops) return static_cast<float>(t->position);
  // `position` counts over all loops, so Split is needed to get the time within the current one.
  return static_cast<float>(TweenManager::Split(*t, t->position).local);
}

float Tween::Duration(bool includeLoops) const {
  const TweenData* t = Peek();
  if (t == nullptr) return 0.0f;
  return static_cast<float>(includeLoops ? TweenManager::FullDuration(*t) : t->duration);
}

int Tween::CompletedLoops() const {
  const TweenData* t = Peek();
  return t != nullptr ? t->completedLoops : 0;
}

// --- Setup ------------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) const {
  // Leaves `overshoot` alone, so a value given earlier through the other overload still applies to
  // the new ease.
  if (TweenData* t = Data(); t != nullptr && t->kind != TweenKind::Sequence) t->ease = ease;
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (TweenData* t = Data(); t != nullptr && t->kind != TweenKind::Sequence) {
    t->ease = ease;
    t->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  TweenData* t = Data();
  // Once the tween has started or belongs to a sequence, its delay has already been used, so a new
  // one is ignored.
  if (t == nullptr || t->parent != TweenData::kNone || t->started) return *this;
  t->delay = std::max(0.0f, seconds);
  // Compares with the delay already waited: after 0.3 s, a new delay of 0.2 counts as over at
  // once, while 0.5 leaves 0.2 s to wait.
  t->delayComplete = t->elapsedDelay >= t->delay;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  TweenData* t = Data();
  if (t == nullptr || t->parent != TweenData::kNone) return *this;
  // Any negative count becomes -1 (forever) and 0 becomes 1, so -5 gives -1 and 3 stays 3.
  t->loops = loops < 0 ? -1 : std::max(loops, 1);
  t->loopType = type;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (TweenData* t = Data(); t != nullptr && !t->startupDone) t->relative = relative;
  return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
  TweenData* t = Data();
  if (t != nullptr && !t->startupDone && t->parent == TweenData::kNone) t->speedBased = speedBased;
  return *this;
}

Tween Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) const {
  if (TweenManager* m = Manager()) m->SetUpdate(*this, type, ignoreTimeScale);
  return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
  // Passes the current update type back in, so only the time scale choice changes.
  if (const TweenData* t = Data()) SetUpdate(t->updateType, ignoreTimeScale);
  return *this;
}

Tween Tween::SetLink(SceneObject* object) const {
  if (TweenData* t = Data()) {
    t->link.Reset(object);
    // A null object removes the link, and the flag has to follow.
    t->hasLink = object != nullptr;
  }
  return *this;
}

Tween Tween::SetTarget(Object* target) const {
  TweenData* t = Data();
  if (t == nullptr) return *this;
  // Tweens of a transform or a graphic write through their target: it is fixed.
  switch (t->kind) {
    // These kinds write through accessors or a float's address, or only drive children, so their
    // target can change without redirecting the output.
    case TweenKind::Float:
    case TweenKind::Int:
    case TweenKind::Vector2:
    case TweenKind::Vector3:
    case TweenKind::Color:
    case TweenKind::Sequence:
      t->target.Reset(target);
      t->hasTarget = target != nullptr;
      break;
    default:
      break;
  }
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (TweenData* t = Data()) t->autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  if (TweenData* t = Data()) {
    t->onStart = std::move(callback);
    // The bit only says that a callback may be set: an empty one sets it too, and HasCallback then
    // tests the callable itself. Without the bit, the callback would be neither found by
    // HasCallback nor dropped by DropCallables.
    t->hooks |= TweenData::kOnStart;
  }
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  if (TweenData* t = Data()) {
    t->onUpdate = std::move(callback);
    t->hooks |= TweenData::kOnUpdate;
  }
  return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
  if (TweenData* t = Data()) {
    t->onStepComplete = std::move(callback);
    t->hooks |= TweenData::kOnStepComplete;
  }
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (TweenData* t = Data()) {
    t->onComplete = std::move(callback);
    t->hooks |= TweenData::kOnComplete;
  }
  return *this;
}

Tween Tween::OnKill(Callback callback) const {
  if (TweenData* t = Data()) {
    t->onKill = std::move(callback);
    t->hooks |= TweenData::kOnKill;
  }
  return *this;
}

// --- Control ------------------------------------------------------------------------

void Tween::Play() const {
  if (TweenManager* m = Manager()) m->Play(*this, true);
}

void Tween::Pause() const {
  if (TweenManager* m = Manager()) m->Play(*this, false);
}

void Tween::Restart(bool includeDelay, float changeDelayTo) const {
  if (TweenManager* m = Manager()) m->Restart(*this, includeDelay, changeDelayTo, true);
}

void Tween::Rewind(bool includeDelay) const {
  // Shares the manager's Restart; -1 keeps the current delay and the final false leaves the tween
  // paused.
  if (TweenManager* m = Manager()) m->Restart(*this, includeDelay, -1.0f, false);
}

void Tween::Complete() const {
  if (TweenManager* m = Manager()) m->Complete(*this);
}

void Tween::Kill(bool complete) const {
  if (TweenManager* m = Manager()) m->Kill(*this, complete);
}

void Tween::Goto(float position, bool andPlay) const {
  if (TweenManager* m = Manager()) m->Goto(*this, position, andPlay);
}

// --- Sequences ------------------------------------------------------------------------

Tween Tween::Append(Tween tween) const {
  // Appending is inserting at the sequence's current end. Manager() needs no null check, because
  // Data() has just found the slot through it.
  if (const TweenData* t = Data()) Manager()->Insert(*this, t->duration, tween, false);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (TweenManager* m = Manager()) m->AddInterval(*this, seconds, false);
  return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
  if (const TweenData* t = Data())
    Manager()->InsertCallback(*this, t->duration, std::move(callback));
  return *this;
}

Tween Tween::Prepend(Tween tween) const {
  // Differs from Insert at 0 only in the final flag, which marks a prepend.
  if (TweenManager* m = Manager()) m->Insert(*this, 0.0, tween, true);
  return *this;
}

Tween Tween::PrependInterval(float seconds) const {
  if (TweenManager* m = Manager()) m->AddInterval(*this, seconds, true);
  return *this;
}

Tween Tween::Join(Tween tween) const {
  // With no delays, after appending tweens of 2 s and 1 s, `lastInsert` is 2, so the joined tween
  // starts beside the second one; Append would place it at 3.
  if (const TweenData* t = Data()) Manager()->Insert(*this, t->lastInsert, tween, false);
  return *this;
}

Tween Tween::Insert(float atPosition, Tween tween) const {
  if (TweenManager* m = Manager()) m->Insert(*this, atPosition, tween, false);
  return *this;
}

Tween Tween::InsertCallback(float atPosition, Callback callback) const {
  if (TweenManager* m = Manager()) m->InsertCallback(*this, atPosition, std::move(callback));
  return *this;
}

}  // namespace engine
