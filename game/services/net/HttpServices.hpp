#pragma once
// Puts the HTTP clients into a world's ServiceClients for each service the
// settings enable (the others stay off), and hands it the attribution keys the
// scenes give their AttributionManager. Unsent requests wait in
// <dataFolder>/analytics-outbox.json and attribution-outbox.json.
#include "engine/core/World.hpp"
#include "game/services/ServiceSettings.hpp"

namespace game {

class HttpServices {
 public:
  static void Install(engine::World& world, const ServiceSettings& settings);
};

}  // namespace game
