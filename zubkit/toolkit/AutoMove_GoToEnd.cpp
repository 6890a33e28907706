#include "zubkit/toolkit/AutoMove_GoToEnd.hpp"

#include "engine/core/Log.hpp"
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
  engine::Vector3 end = EndPosition;
  if (PositionMode == AutoMoves::Position::Transformの数値を使う) {
    const engine::SceneObject* to = EndTransform.Get();
    if (to == nullptr) {
      if (!warnedNoEnd_) {
        engine::Log::Warning("AutoMove_GoToEnd on '", GetSceneObject().Name(),
                             "': no EndTransform to go to; it stays where it is");
        warnedNoEnd_ = true;
      }
      return;
    }
    end = AutoMoves::ReadPosition(to->GetTransform(), IsLocal);
  }
  if (!AutoMoves::CanMove(Duration, SetSpeedBased)) {
    if (!warnedNoSpeed_) {
      engine::Log::Warning("AutoMove_GoToEnd on '", GetSceneObject().Name(), "': a ",
                           SetSpeedBased ? "speed" : "duration", " of ", Duration,
                           " cannot move it; it stays where it is");
      warnedNoSpeed_ = true;
    }
    return;
  }

  t = AutoMoves::PlayMove(*this, GetTransform(), end);
  if (SetRelative()) t.SetRelative();
  if (LoopNum != 0) t.SetLoops(LoopNum);
}

}  // namespace Zubkit
