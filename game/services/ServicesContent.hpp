#pragma once
// The analytics and attribution objects of a game scene, as the editor would
// lay them out: "AnalyticsManager" with its login binding, and
// "AttributionManager" with the keys the app configured.
#include "engine/core/World.hpp"

namespace game {

class ServicesContent {
 public:
  static void Build(engine::World& world);
};

}  // namespace game
