#pragma once
// The pickaxe parameters the upgrade panel shows as bars. Numbered speed
// first, although a pickaxe row stores power before speed.
namespace game {

enum class UpgradeParamType { Speed = 0, Power = 1, AreaSize = 2 };

}  // namespace game
