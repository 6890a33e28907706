#pragma once
// What an ore block and a treasure chest share: hit points, the hit with its
// pickaxe swing, crack and squash, and the burst that hands the loot to the
// flying icons and, a second later, to the counters. BlockCont and
// TresureChestCont derive from it and stay distinct component types.
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "game/field/BlockData.hpp"
#include "game/field/HitFlash.hpp"
#include "game/field/IAttackable.hpp"

namespace game {

class BlockBase : public engine::Component, public IAttackable {
 public:
  static constexpr float duration_damageAnim = 0.1f;  // seconds per squash half

  game::BlockType blockType = game::BlockType::Stone;
  engine::Handle<HitFlash> hitFlash;
  engine::Handle<engine::SceneObject> main;  // the visible body
  engine::Handle<engine::ParticleSystem> eff_damage;
  engine::Handle<engine::ParticleSystem> eff_destroy;
  int itemIndex = 0;
  int itemCount = 3;
  int HP_Max = 3;
  int HP = 3;
  engine::Tween seq_damage;
  engine::Vector3 scale_damage{0.85f, 1.15f, 0.85f};

  game::BlockType BlockType() const { return blockType; }
  bool isAlive() const { return HP > 0; }
  // Small and unique for the run, kept across reuse: how traces name this block.
  int BlockId() const { return blockId_; }

  // Takes hit points and loot from the block table.
  void InitialSet(const BlockData& _so);
  // (Re)spawns: full hit points, undamaged look, pop-in from nothing.
  void Init();
  // Takes the hit now and shows it 250 ms later, when the swing lands.
  void Damage(int damage, bool _isPickaxe) override;

 protected:
  BlockBase();

 private:
  engine::Task DamageRoutine(int damage, bool _isPickaxe);
  void Burst();
  void TweenAnim_Damage();

  // Blocks made with no current world (never in the game itself).
  static inline int nextBlockId_ = 0;
  int blockId_;
  // Bumped by Init: work started for an earlier life leaves the new one alone.
  int life_ = 0;
  engine::Tween popIn_;
};

}  // namespace game
