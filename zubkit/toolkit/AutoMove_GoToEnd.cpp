#include "zubkit/toolkit/AutoMove_GoToEnd.hpp"

#include <optional>

#include "engine/core/Transform.hpp"

namespace Zubkit {

void AutoMove_GoToEnd::Awake() {
  if (!OnEachEnable) StartMove();
}

void AutoMove_GoToEnd::OnEnable() {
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

void AutoMove_GoToEnd::OnDisable() {
  if (!t.IsActive()) return;
  t.Complete();
  // An endless trip has no end to jump to: it stops where it is.
  t.Kill();
}

void AutoMove_GoToEnd::StartMove() {
  // Never two trips fighting over one transform.
  t.Kill();
  const std::optional<engine::Vector3> end =
      AutoMoves::PointOf(*this, "AutoMove_GoToEnd", EndTransform, EndPosition,
                         "no EndTransform to go to", warnedNoEnd_);
  if (!end || !AutoMoves::CanMove(*this, "AutoMove_GoToEnd", warnedNoSpeed_)) return;

  t = AutoMoves::PlayMove(*this, GetTransform(), *end);
  if (SetRelative()) t.SetRelative();
  if (LoopNum != 0) t.SetLoops(LoopNum);
}

}  // namespace Zubkit
