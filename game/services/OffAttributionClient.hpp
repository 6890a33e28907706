#pragma once
// The attribution client of a run without an endpoint or key: instances that
// connect nowhere, one debug line per connect.
#include "game/services/IAttributionClient.hpp"

namespace game {

class OffAttributionClient final : public IAttributionClient {
 public:
  std::shared_ptr<IAttributionInstance> GetInstance(std::string_view key) override;
};

}  // namespace game
