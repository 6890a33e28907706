#pragma once

namespace game {

// Anything the attack area or a laser can hit. Pickaxe strikes pass
// _isPickaxe = true; lasers pass false.
class IAttackable {
 public:
  virtual void Damage(int damage, bool _isPickaxe) = 0;

 protected:
  ~IAttackable() = default;
};

}  // namespace game
