#include "zubkit/toolkit/AutoMove_ComeHere.hpp"

#include "engine/core/Log.hpp"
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
  const engine::Vector3 home = AutoMoves::ReadPosition(transform, IsLocal);

  engine::Vector3 start = StartPosition;
  if (PositionMode == AutoMoves::Position::Transformの数値を使う) {
    const engine::SceneObject* from = StartTransform.Get();
    if (from == nullptr) {
      if (!warnedNoStart_) {
        engine::Log::Warning("AutoMove_ComeHere on '", GetSceneObject().Name(),
                             "': no StartTransform to start from; it stays where it is");
        warnedNoStart_ = true;
      }
      return;
    }
    start = AutoMoves::ReadPosition(from->GetTransform(), IsLocal);
  }
  if (!AutoMoves::CanMove(Duration, SetSpeedBased)) {
    if (!warnedNoSpeed_) {
      engine::Log::Warning("AutoMove_ComeHere on '", GetSceneObject().Name(), "': a ",
                           SetSpeedBased ? "speed" : "duration", " of ", Duration,
                           " cannot move it; it stays where it is");
      warnedNoSpeed_ = true;
    }
    return;
  }
  if (SetRelative()) start += home;

  AutoMoves::WritePosition(transform, IsLocal, start);
  t = AutoMoves::PlayMove(*this, transform, home);
}

}  // namespace Zubkit
