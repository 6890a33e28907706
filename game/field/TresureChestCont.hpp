#pragma once
// A chest placed in the scene: struck like any block through IAttackable, but
// not a BlockCont, so the block field never lists it and lasers never aim at it.
#include "game/field/BlockBase.hpp"

namespace game {

class TresureChestCont final : public BlockBase {};

}  // namespace game
