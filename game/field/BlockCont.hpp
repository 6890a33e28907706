#pragma once
// One ore block of the field (and the chest that the block field places).
#include "game/field/BlockBase.hpp"

namespace game {

class BlockCont final : public BlockBase {};

}  // namespace game
