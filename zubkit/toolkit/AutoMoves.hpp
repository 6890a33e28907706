#pragma once
// The choices the tweened movers offer (AutoMove_ComeHere, AutoMove_GoToEnd),
// the position read and write in the chosen space that every self-moving
// toolkit component shares, and the tween setup both movers share.
#include <cmath>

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
