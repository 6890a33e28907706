/*
 * Jumps the object to a start point, then tweens it back to the position it held just before the
 * jump. Awake and OnEnable test OnEachEnable in opposite ways, so only one of them starts the
 * flight.
 */
#include "zubkit/toolkit/AutoMove_ComeHere.hpp"

#include <optional>

#include "engine/core/Transform.hpp"

namespace Zubkit {

void AutoMove_ComeHere::Awake() {
  if (!OnEachEnable) StartMove();
}

void AutoMove_ComeHere::OnEnable() {
  if (!OnEachEnable) return;
  if (ResetOnEachEnable) {
    engine::Transform& transform = GetTransform();
    if (SavePosition) {
      AutoMoves::WritePosition(transform, IsLocal, *SavePosition);
    } else {
      SavePosition = AutoMoves::ReadPosition(transform, IsLocal);
    }
  }
  StartMove();
}

void AutoMove_ComeHere::OnDisable() {
  // Lands the flight, so the object is home while it is away.
  if (OnEachEnable && t.IsActive()) t.Complete();
}

void AutoMove_ComeHere::StartMove() {
  // Never two flights fighting over one transform.
  t.Kill();
  engine::Transform& transform = GetTransform();
  // Must be read before the jump below, or the tween would end at the start point.
  const engine::Vector3 home = AutoMoves::ReadPosition(transform, IsLocal);

  const std::optional<engine::Vector3> from =
      AutoMoves::PointOf(*this, "AutoMove_ComeHere", StartTransform, StartPosition,
                         "no StartTransform to start from", warnedNoStart_);
  if (!from || !AutoMoves::CanMove(*this, "AutoMove_ComeHere", warnedNoSpeed_)) return;
  engine::Vector3 start = *from;
  // Home (2, 0, 0) with an entered offset of (0, -3, 0) starts at (2, -3, 0).
  if (SetRelative()) start += home;

  AutoMoves::WritePosition(transform, IsLocal, start);
  t = AutoMoves::PlayMove(*this, transform, home);
}

}  // namespace Zubkit
