#pragma once
// The models of the mine, built in code. Every block model stands on y = 0 and
// fits a footprint of about 0.75 x 0.75 so blocks of any kind read at the same
// scale; the kinds differ in silhouette and colour, not only in tint, so a
// player can tell them apart at a glance on a small screen.
#include <memory>

#include "engine/render/Mesh.hpp"

namespace game {

class MineMeshes {
 public:
  // Plain grey rock: a low lump of three stones.
  static std::shared_ptr<engine::Mesh> Stone();
  // Rock with gold flecks and two small gold points.
  static std::shared_ptr<engine::Mesh> StoneGold();
  // A heap of gold nuggets.
  static std::shared_ptr<engine::Mesh> Gold();
  // Dark rock with a spray of red crystals.
  static std::shared_ptr<engine::Mesh> RedOre();
  // Slate with tall blue crystals.
  static std::shared_ptr<engine::Mesh> BlueOre();
  // Mossy rock with a cluster of green crystals.
  static std::shared_ptr<engine::Mesh> GreenOre();
  // A wooden chest with gold bands and a lock.
  static std::shared_ptr<engine::Mesh> Chest();

  // Pickaxes along +Y from the grip at the origin, head at about y = 0.85.
  static std::shared_ptr<engine::Mesh> WoodPickaxe();
  static std::shared_ptr<engine::Mesh> IronPickaxe();
  static std::shared_ptr<engine::Mesh> CrystalPickaxe();

  // The cave floor's surroundings: a rim of boulders around a w x d tile.
  static std::shared_ptr<engine::Mesh> FieldRim(float width, float depth);
  // Loose pebbles over the floor and a few crystal clusters along its edges:
  // scenery only, nothing to strike.
  static std::shared_ptr<engine::Mesh> FieldPebbles(float width, float depth);
  static std::shared_ptr<engine::Mesh> WallCrystals(float width, float depth);
  // A flat unit square in the XZ plane facing +Y with a frame border (the attack area).
  static std::shared_ptr<engine::Mesh> AreaSquare();
};

}  // namespace game
