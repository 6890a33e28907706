#include "zubkit/toolkit/AutoPositionOnDisable.hpp"

#include "zubkit/toolkit/AutoMoves.hpp"

namespace Zubkit {

void AutoPositionOnDisable::OnEnable() {
  SavePosition = AutoMoves::ReadPosition(GetTransform(), IsLocal);
}

void AutoPositionOnDisable::OnDisable() {
  AutoMoves::WritePosition(GetTransform(), IsLocal, SavePosition);
}

}  // namespace Zubkit
