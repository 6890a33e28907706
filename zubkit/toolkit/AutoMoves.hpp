#pragma once
// The choices the tweened movers offer (AutoMove_ComeHere, AutoMove_GoToEnd),
// the position read and write in the chosen space that every self-moving
// toolkit component shares, and the tween setup both movers share.
#include <cmath>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/Tweens.hpp"

namespace Zubkit::AutoMoves {

// Where a mover's start or end point comes from.
enum class Position {
  Transformの数値を使う = 0,  // the position of a chosen scene object's transform
  入力した数値を使う = 1,     // the entered vector
};

// How a mover's point is meant.
enum class Relative {
  この数値で上書きする = 0,  // an absolute position
  この数値を加算する = 1,    // an offset from where the object is
};

// Local (parent) space or world space.
inline engine::Vector3 ReadPosition(const engine::Transform& transform, bool isLocal) {
  return isLocal ? transform.LocalPosition() : transform.Position();
}

inline void WritePosition(engine::Transform& transform, bool isLocal,
                          const engine::Vector3& position) {
  if (isLocal) {
    transform.SetLocalPosition(position);
  } else {
    transform.SetPosition(position);
  }
}

// False for a duration that would make a speed-based move meaningless (no speed,
// a negative one) or any duration that is not a number.
inline bool CanMove(float duration, bool speedBased) {
  return std::isfinite(duration) && (!speedBased || duration > 0.0f);
}

// A mover's start or end point: the chosen object's position, or the entered
// vector. None while the chosen object is missing, with one warning per mover.
template <class Mover>
std::optional<engine::Vector3> PointOf(const Mover& mover, const char* typeName,
                                       const engine::Handle<engine::SceneObject>& chosen,
                                       const engine::Vector3& entered, const char* missing,
                                       bool& warned) {
  if (mover.PositionMode != Position::Transformの数値を使う) return entered;
  if (const engine::SceneObject* from = chosen.Get()) {
    return ReadPosition(from->GetTransform(), mover.IsLocal);
  }
  if (!warned) {
    engine::Log::Warning(typeName, " on '", mover.GetSceneObject().Name(), "': ", missing,
                         "; it stays where it is");
    warned = true;
  }
  return std::nullopt;
}

// CanMove for a mover's own fields, with one warning per mover when it cannot.
template <class Mover>
bool CanMove(const Mover& mover, const char* typeName, bool& warned) {
  if (CanMove(mover.Duration, mover.SetSpeedBased)) return true;
  if (!warned) {
    engine::Log::Warning(typeName, " on '", mover.GetSceneObject().Name(), "': a ",
                         mover.SetSpeedBased ? "speed" : "duration", " of ", mover.Duration,
                         " cannot move it; it stays where it is");
    warned = true;
  }
  return false;
}

// A move tween of `transform` to `end` set up from a mover's fields: ease, delay
// (only if > 0), speed, update type and time-scale independence. Relative and
// loops are the caller's, since only one mover has them.
template <class Mover>
engine::Tween PlayMove(const Mover& mover, engine::Transform& transform,
                       const engine::Vector3& end) {
  engine::Tween tween = mover.IsLocal ? engine::Tweens::LocalMove(transform, end, mover.Duration)
                                      : engine::Tweens::Move(transform, end, mover.Duration);
  if (mover.Ease) tween.SetEase(*mover.Ease);
  if (mover.DelaySec > 0.0f) tween.SetDelay(mover.DelaySec);
  if (mover.SetSpeedBased) tween.SetSpeedBased();
  tween.SetUpdate(mover.UpdateType, mover.IsIndependentUpdate);
  return tween;
}

}  // namespace Zubkit::AutoMoves
